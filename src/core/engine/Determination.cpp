// The fabric determination.
#include "Determination.h"

#include "CSectionAnalyzer.h"
#include "DerivedValues.h"
#include "DesignCode.h"
#include "DeterminationCheck.h"
#include "InputCheck.h"
#include "LoadCombinations.h"
#include "MomentRange.h"
#include "NewtonSolver.h"
#include "UltimateCheck.h"
#include "UltimateDetermination.h"
#include "project/CProjectData.h"

#include <algorithm>
#include <optional>

namespace {

// Largest service area tried (m²) and the width of the bracket at which its search stops.
constexpr double kMaxServiceArea = 1.0;
constexpr double kServiceAreaTolerance = 1e-8;
// Steps of the service area search: with a halving at least every third step, far more
// than a bracket of 1 m² needs to narrow to the tolerance.
constexpr int kMaxServiceSteps = 100;
// How far beyond the secant's least area the next try goes, relative to it, and how much
// that try may grow the area: by a quarter at least, so that the tries reach 1 m², and
// eight times at most, as the margin flattens where the concrete comes to govern.
constexpr double kOvershoot = 0.05;
constexpr double kLeastGrowth = 1.25;
constexpr double kMostGrowth = 8.0;

// One end of the bracket of the service area search: the area and the margin of M inside
// its moment range.
struct BracketEnd {
    double area;
    double margin;
};

// The next area to try: false position on the margins, kept half the tolerance inside the
// bracket so that each try narrows it; the middle when false position stalls.
double NextArea(const BracketEnd& fails, const BracketEnd& passes, bool stalled)
{
    const double middle = (fails.area + passes.area) / 2.0;
    const double area = passes.area - passes.margin * (passes.area - fails.area) / (passes.margin - fails.margin);
    const double room = kServiceAreaTolerance / 2.0;
    // Also refuses an area that is not a number.
    if (stalled || !(area > fails.area && area < passes.area))
        return middle;
    return std::clamp(area, fails.area + room, passes.area - room);
}

// Both ends of the bracket of the least area that carries M: a failing and a passing area.
struct Bracket {
    BracketEnd fails;
    BracketEnd passes;
};

// The try after a failing one: a little beyond the secant through the last two failing
// ends, where the margin reaches zero. While the fabric's share is small the margin grows
// nearly in proportion to the area, so the secant lands close to the least area.
double NextTryUp(const BracketEnd& previous, const BracketEnd& last)
{
    const double root = last.area - last.margin * (last.area - previous.area) / (last.margin - previous.margin);
    // Also takes a root that is not a number to the largest step.
    const double next = root > last.area ? root * (1.0 + kOvershoot) : kMostGrowth * last.area;
    return std::clamp(next, kLeastGrowth * last.area, kMostGrowth * last.area);
}

// From no fabric and a first try, up to an area that carries M. None when 1 m² does not,
// or when a moment range fails.
std::optional<Bracket> BracketLeastArea(FabricJudge& judge, BracketEnd none, double firstTry)
{
    BracketEnd fails = none;
    for (double area = std::min(firstTry, kMaxServiceArea);; ) {
        const RangeJudgement judgement = judge.JudgeRange(area);
        if (!judgement.obtained)
            return std::nullopt;
        const BracketEnd end{area, judgement.margin};
        if (judgement.inside)
            return Bracket{fails, end};
        if (area >= kMaxServiceArea)
            return std::nullopt;
        area = std::min(NextTryUp(fails, end), kMaxServiceArea);
        fails = end;
    }
}

// The least area that carries M, to the tolerance, between an area that fails and one that
// passes: false position (Illinois: the margin of an end kept twice in a row is halved),
// which needs far fewer moment ranges than halving the bracket, with a halving whenever two
// tries have not halved it. None when a moment range fails.
std::optional<double> LeastCarriedArea(FabricJudge& judge, BracketEnd fails, BracketEnd passes)
{
    double widths[2] = {2.0 * kMaxServiceArea, 2.0 * kMaxServiceArea}; // of the last two brackets
    int lastMoved = 0; // +1 when the passing end moved last, -1 the failing one
    for (int step = 0; passes.area - fails.area > kServiceAreaTolerance; ++step) {
        if (step == kMaxServiceSteps)
            return std::nullopt;
        const double width = passes.area - fails.area;
        const double area = NextArea(fails, passes, width > widths[0] / 2.0);
        widths[0] = widths[1];
        widths[1] = width;
        const RangeJudgement judgement = judge.JudgeRange(area);
        if (!judgement.obtained)
            return std::nullopt;
        const int moved = judgement.inside ? 1 : -1;
        if (moved == lastMoved)
            (judgement.inside ? fails : passes).margin /= 2.0;
        (judgement.inside ? passes : fails) = {area, judgement.margin};
        lastMoved = moved;
    }
    return passes.area;
}

class Determination {
public:
    explicit Determination(CProjectData& project) : m_p(project), m_r(project.Determination) {}

    void Run()
    {
        m_r.Af_max = -1.0;
        DeriveValues(m_p);
        if (!FindInputProblems(m_p, CheckUse::Determination).empty()) {
            Refuse();
            return;
        }
        m_r.SigmaAfMaxDet = DesignCodeOf(m_p).FabricServiceLimit(m_p).value;
        m_r.StatusDetEls = Service();
        m_r.StatusDetElu = Ultimate(Combination::Fundamental, m_r.NuDet, m_r.MuDet, m_r.SolDetElu);
        m_r.StatusDetEluA = Ultimate(Combination::Accidental, m_r.NuDetA, m_r.MuDetA, m_r.SolDetEluA);
    }

private:
    // No figure of an earlier run stays to be read as this record's.
    void Refuse()
    {
        m_r = DeterminationResult();
        m_r.StatusDetEls = m_r.StatusDetElu = m_r.StatusDetEluA = kInputRefused;
    }

    void RecordArea(double area) { m_r.Af_max = std::max(m_r.Af_max, area); }

    // Phase 1 is the service check's own: the same loads, model, range and solver, so that
    // its plane is the one on which the check glues the fabric.
    DeterminationStatus Service()
    {
        const ServiceLoads loads = CombineService(m_p);
        m_r.N1Det = loads.N1;
        m_r.M1Det = loads.M1;
        m_r.N2Det = loads.N2;
        m_r.M2Det = loads.M2;
        CSectionAnalyzer bare;
        bare.BuildForState(m_p, LimitState::Service, ModelPurpose::Determination);
        m_r.SolDetEls1.bInvalid = 1;
        m_r.SolDetEls2.bInvalid = 1;

        const MomentRangeResult range = MomentRange(bare, m_p.zp, m_r.N1Det, kRangeTolerance);
        m_r.M1minDet = range.Mmin;
        m_r.M1maxDet = range.Mmax;
        if (range.status != RangeStatus::Ok)
            return kPhase1RangeFailed;
        if (!IsInside(range, m_r.M1Det))
            return kPhase1OutOfRange;
        if (!SolveEls(bare, m_p.zp, m_r.N1Det, m_r.M1Det, m_r.SolDetEls1)) {
            m_r.SolDetEls1.bInvalid = 1;
            return kPhase1NotSolved;
        }
        // Under an unchanged normal force the bare range of all the loads is the phase-1 one.
        return ServicePhase2(m_r.N2Det == m_r.N1Det ? range : MomentRange(bare, m_p.zp, m_r.N2Det, kRangeTolerance));
    }

    // All the loads: on the bare section, as the check judges the record without fabric;
    // otherwise with fabric glued at zAf on the phase-1 strain, the least area that the
    // check's own phase-2 model carries, then confirmed.
    DeterminationStatus ServicePhase2(const MomentRangeResult& bare)
    {
        RefreshVerificationLimits();
        if (bare.status != RangeStatus::Ok)
            return kNoSolution;
        if (IsInside(bare, m_r.M2Det))
            return kNoFabricNeeded;
        FabricJudge judge = FabricJudge::Service(m_p, m_r.SolDetEls1, m_r.SigmaAfMaxDet, m_r.N2Det, m_r.M2Det);
        // The bare margin stands for that of no fabric at all, which fails as surely.
        const BracketEnd none{0.0, std::min(m_r.M2Det - bare.Mmin, bare.Mmax - m_r.M2Det)};
        const std::optional<Bracket> bracket = BracketLeastArea(judge, none, OnePlyArea(m_p));
        if (!bracket)
            return kNoSolution;
        const std::optional<double> least = LeastCarriedArea(judge, bracket->fails, bracket->passes);
        if (!least)
            return kNoSolution;
        const std::optional<double> area = ConfirmArea(judge, *least, m_r.SolDetEls2);
        if (!area)
            return kNoSolution;
        PutFabricFirst(m_r.SolDetEls2, *area);
        RecordArea(*area);
        return kAreaFound;
    }

    // A service build for the verification writes the limits of its records, which then
    // follow the record as the determination read it (ftj included).
    void RefreshVerificationLimits()
    {
        CSectionAnalyzer().BuildForState(m_p, LimitState::Service, ModelPurpose::Verification);
    }

    DeterminationStatus Ultimate(Combination combination, double& N, double& M, CxFlcSolution& solution)
    {
        const UltimateLoads loads = CombineUltimate(m_p, combination);
        N = loads.N;
        M = loads.M;
        // The service phase 1 is the strain at bonding, when it was solved.
        const std::optional<CxLine> bonding =
            m_r.SolDetEls1.IsValid() ? std::optional<CxLine>(m_r.SolDetEls1.StrainPlane) : std::nullopt;
        const DeterminationStatus status = DetermineUltimate(m_p, combination, N, M, bonding, solution);
        if (status == kAreaFound)
            RecordArea(solution.AreaLayer[0]);
        return status;
    }

    CProjectData& m_p;
    DeterminationResult& m_r;
};

} // namespace

void Determine(CProjectData& project)
{
    Determination(project).Run();
}
