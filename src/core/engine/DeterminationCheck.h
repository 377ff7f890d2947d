// How the determination confirms the fabric area it found: the record with one face layer
// of that area at zAf, judged as the verification's check of the state judges it (the
// check's own model, moment range and Newton solver), and raised while that judgement
// fails. The checks add the fabric after the steel; the determination's records list it
// first.
#pragma once

#include "CSectionAnalyzer.h"
#include "LoadCombinations.h"
#include "project/CProjectData.h"

#include <optional>

class CProjectData;
class CxFlcSolution;

// The record with one face layer of the given area at zAf, as wide as its face (none for
// a zero area), as the checks read it.
CProjectData WithFabricAtLevel(CProjectData project, double area);
// The width of the face at zAf, which that layer covers.
double FabricFaceWidth(const CProjectData& project);
// The area of one ply across that face: the least fabric there is.
double OnePlyArea(const CProjectData& project);

// What the moment range under N says of M with a fabric area.
struct RangeJudgement {
    bool obtained = false;
    bool inside = false; // strictly, as the checks require
    double margin = 0.0; // the distance from M to the nearer end, negative outside
};

// The check of one state with the face layer at zAf, its area varying.
class FabricJudge {
public:
    // Phase 2 of the service check, the fabric glued on the phase-1 plane; the phase-1
    // plane must be the one the check finds.
    static FabricJudge Service(const CProjectData& project, const CxFlcSolution& phase1, double sigmaAfMax,
                               double N, double M);
    // The bending part of the ultimate check of the combination; none when the fabric's law
    // cannot be set (its strain at bonding unknown).
    static std::optional<FabricJudge> Ultimate(const CProjectData& project, Combination combination, double N,
                                               double M, const std::optional<CxLine>& bonding = std::nullopt);

    RangeJudgement JudgeRange(double area);
    // The moment range obtained, M strictly inside it and the plane solved, into solution.
    bool Passes(double area, CxFlcSolution& solution);
    // The fabric layer's law, the same at any level of the face.
    const CxPolynomeCurve& FabricLaw() const { return m_model.Layers().back().law; }

private:
    using Solver = bool (*)(const CSectionAnalyzer&, double, double, double, CxFlcSolution&);

    FabricJudge(CSectionAnalyzer model, double zp, double N, double M, double partialFactor, Solver solve);
    void SetArea(double area);

    // A law whose design strain follows the fabric's thickness is built anew for each area
    // from this record and combination.
    struct Rebuild {
        CProjectData project;
        Combination combination;
        CxLine bonding;
        double builtArea; // the area m_model holds
    };
    std::optional<Rebuild> m_rebuild;
    CSectionAnalyzer m_model;
    double m_zp;
    double m_N;
    double m_M;
    double m_partialFactor; // the check's model holds the area divided by it
    Solver m_solve;
    double m_insideArea = -1.0; // the last area whose range held M, not walked again
};

// The area found when the judge passes it, else the first that passes of the area raised
// by relative steps doubling from a hair to a few percent. The solution holds the check's
// plane of the area returned; none, and the solution invalid, when no step passes.
std::optional<double> ConfirmArea(FabricJudge& judge, double found, CxFlcSolution& solution);

// The least area from `from` up to `limit` that the judge passes: steps of a few percent
// until one passes, then bisection back to where passing starts. For a fabric whose design
// strain falls as it thickens, the resistance need not grow with the area, and the area
// the search finds may be far from the first that passes. None, and the solution invalid,
// when no step passes.
std::optional<double> FirstPassingArea(FabricJudge& judge, double from, double limit, CxFlcSolution& solution);
// An area that passes, lowered to where passing starts when a few percent less passes
// too: a search that took the law of a thicker layer than it found may ask for more than
// the check needs. The solution holds the check's plane of the area returned when it
// changed, and is left as it was otherwise.
double LeastPassingArea(FabricJudge& judge, double passing, CxFlcSolution& solution);

// The check's solution as the determination's records list it: the fabric layer (the
// check's last) first, with the area given.
void PutFabricFirst(CxFlcSolution& solution, double area);
