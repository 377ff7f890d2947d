// The fabric determination of an ultimate state.
#include "UltimateDetermination.h"

#include "CSectionAnalyzer.h"
#include "DesignCode.h"
#include "DeterminationCheck.h"
#include "FabricSearch.h"
#include "MomentRange.h"
#include "NewtonSolver.h"
#include "UltimateCheck.h"
#include "project/CProjectData.h"

#include <cmath>
#include <optional>

namespace {

// Areas below this are no fabric.
constexpr double kNoArea = 1e-10;
// A design strain that follows the thickness is taken again from the area found until it
// changes by less than this; the confirmation's raises cover the rest.
constexpr double kLawTolerance = 1e-3;
constexpr int kLawPasses = 40;
// The moment (MN.m) to which a search glued on the strain at bonding balances its planes:
// a thousandth of a kN.m, a millionth of the moments at stake. Its laws take several
// searches, and the check confirms their area in any case.
constexpr double kBondedSearchTolerance = 1e-6;
// The largest area a scan of the check's areas tries (m²), as the service search.
constexpr double kMaxUltimateArea = 1.0;

// The fabric at zAf and at the opposite face, their areas unknown, glued on the strain at
// bonding of their levels.
CSectionAnalyzer SearchModel(CProjectData& p, LimitState state, const FabricUltimateLaw& law, const CxLine& bonding,
                             double oppositeFace)
{
    // The opposite face only tells whether fabric would be needed there too, which is not
    // an answer: stretched as far as the steel may, it limits the planes no more than the
    // section does (its own design strain, small on a thick layer, would).
    FabricUltimateLaw opposite = law;
    opposite.designStrain = DesignCodeOf(p).SteelRuptureStrain(p);
    CSectionAnalyzer model;
    model.AddFabricUnknown(p.zAf, 0.0, law, bonding.Value(p.zAf), p.SystemeEf);
    model.AddFabricUnknown(oppositeFace, 0.0, opposite, bonding.Value(oppositeFace), p.SystemeEf);
    model.BuildForState(p, state, ModelPurpose::Determination);
    return model;
}

// As the verification's ultimate check: M strictly inside the moment range under N, and
// the equilibrium plane within every strain limit (Newton may also converge on a plane
// beyond them). The range comes first: it is the cheaper answer when the section fails,
// where Newton only stops at its iteration limit. The solution then holds that plane.
bool PassesWithoutFabric(const CSectionAnalyzer& bare, double zp, double N, double M, CxFlcSolution& solution)
{
    const MomentRangeResult range = MomentRange(bare, zp, N, kRangeTolerance);
    return range.status == RangeStatus::Ok && IsInside(range, M) && SolveElu(bare, zp, N, M, solution)
           && bare.Limits().IsAdmissible(solution.StrainPlane);
}

// The least fabric at zAf (layer 0) with, when it must, fabric at the opposite face
// (layer 1), which is beyond what is asked: then the least at zAf alone. A fabric glued
// on a strain is sought at zAf alone from the start: against both layers, the area of one
// runs off to infinity where its stress changes sign inside an edge of the walk, and the
// answer is the least at zAf alone all the same.
DeterminationStatus SearchFabric(const CSectionAnalyzer& model, double zp, double N, double M,
                                 const FabricUltimateLaw& law, CxFlcSolution& solution)
{
    if (law.fromBondingStrain) {
        if (!FindFabricAreaAtLevel(model, zp, N, M, solution, kSearchTolerance, kBondedSearchTolerance))
            return kNoSolution;
        if (solution.Objective == kNoObjective)
            return kNoAdmissiblePlane;
    } else {
        if (!FindFabricArea(model, zp, N, M, solution, kSearchTolerance))
            return kNoSolution;
        if (solution.Objective == kNoObjective)
            return kNoAdmissiblePlane;
        if (solution.AreaLayer[1] > kNoArea
            && (!FindFabricAreaAtLevel(model, zp, N, M, solution, kSearchTolerance, kSearchTolerance)
                || solution.Objective == kNoObjective))
            return kNoSolution;
    }
    if (solution.AreaLayer[0] < kNoArea)
        return kNoFabricNeeded;
    solution.AreaLayer[0] *= law.areaFactor.value;
    return kAreaFound;
}

// The least fabric at zAf with the law of the area it finds: a design strain that follows
// the thickness is taken again from the area found until it holds. The search starts from
// the law in fabric (that of one ply), which then holds the law of the last search.
DeterminationStatus SearchWithItsOwnLaw(CProjectData& p, LimitState state, double N, double M, double oppositeFace,
                                        UltimateFabric& fabric, CxFlcSolution& solution)
{
    double lawArea = OnePlyArea(p);
    DeterminationStatus status = kNoSolution;
    double lastLawArea = 0.0;
    double lastFound = 0.0;
    for (int pass = 0; pass < kLawPasses; ++pass) {
        const FabricUltimateLaw law = fabric.laws.front();
        status = SearchFabric(SearchModel(p, state, law, fabric.bondingPlane, oppositeFace), p.zp, N, M, law,
                              solution);
        if (status != kAreaFound || !law.followsThickness)
            break;
        // A thicker layer debonds sooner, a thinner one later: the law of the area found,
        // until it holds.
        const double found = solution.AreaLayer[0];
        std::optional<UltimateFabric> foundFabric = UltimateFabricOf(WithFabricAtLevel(p, found), fabric.bondingPlane);
        const double change = foundFabric->laws.front().designStrain.value - law.designStrain.value;
        if (std::abs(change) <= law.designStrain.value * kLawTolerance)
            break;
        // The area found goes nearly as a power of the area whose law it took (as √ of it
        // while debonding governs): the fixed point of the power through the last two
        // passes, a secant in logarithms; from the first pass, the power ½.
        const double power = pass == 0 ? 0.5 : std::log(found / lastFound) / std::log(lawArea / lastLawArea);
        const double next = std::exp((std::log(found) - power * std::log(lawArea)) / (1.0 - power));
        lastLawArea = lawArea;
        lastFound = found;
        const bool predict = power < 1.0 && std::isfinite(next) && next > 0.0;
        lawArea = predict ? next : found;
        fabric = predict ? *UltimateFabricOf(WithFabricAtLevel(p, lawArea), fabric.bondingPlane) : *foundFabric;
    }
    return status;
}

// An empty fabric layer at the opposite face, second, where the record lists it. The law
// of the layer at zAf, shifted by the difference of the strains at bonding, is its law.
void InsertOppositeFace(CxFlcSolution& s, double level, double zAf, const CxLine& bonding,
                        const CxPolynomeCurve& fabricLaw)
{
    const double strain = s.StrainPlane.Value(level);
    s.zLayer.insert(s.zLayer.begin() + 1, level);
    s.AreaLayer.insert(s.AreaLayer.begin() + 1, 0.0);
    s.EpsLayer.insert(s.EpsLayer.begin() + 1, strain);
    s.SigLayer.insert(s.SigLayer.begin() + 1,
                      fabricLaw.Value(strain - bonding.Value(level) + bonding.Value(zAf)));
}

// The area found at zAf as the verification's bending check judges it, raised when that
// refuses it; the solution then holds the check's plane of the area confirmed. A design
// strain that follows the thickness may leave the first area that passes anywhere above
// the area found (from, when the search found none): the check's own areas are scanned,
// and an area reached so is lowered to where passing starts. The area found, its law
// held, that passes as it stands is the least.
DeterminationStatus Confirm(const CProjectData& p, Combination combination, double N, double M, double oppositeFace,
                            const CxLine& bonding, bool scan, double from, CxFlcSolution& solution)
{
    std::optional<FabricJudge> judge = FabricJudge::Ultimate(p, combination, N, M, bonding);
    if (!judge)
        return kNoSolution;
    CxFlcSolution plane;
    std::optional<double> area = from > 0.0 ? ConfirmArea(*judge, from, plane) : std::nullopt;
    if (!area && scan)
        area = FirstPassingArea(*judge, from > 0.0 ? from : OnePlyArea(p), kMaxUltimateArea, plane);
    if (!area)
        return kNoSolution;
    if (scan && !(from > 0.0 && *area == from))
        area = LeastPassingArea(*judge, *area, plane);
    PutFabricFirst(plane, *area);
    InsertOppositeFace(plane, oppositeFace, p.zAf, bonding, judge->FabricLaw());
    // The record keeps what the search's best plane needed.
    plane.Objective = solution.Objective;
    solution = std::move(plane);
    return kAreaFound;
}

} // namespace

DeterminationStatus DetermineUltimate(CProjectData& p, Combination combination, double N, double M,
                                      const std::optional<CxLine>& bonding, CxFlcSolution& solution)
{
    const LimitState state = combination == Combination::Fundamental ? LimitState::Fundamental : LimitState::Accidental;
    solution.bInvalid = 1;
    CSectionAnalyzer bare;
    bare.BuildForState(p, state, ModelPurpose::Determination);
    if (PassesWithoutFabric(bare, p.zp, N, M, solution))
        return kNoFabricNeeded;

    const double oppositeFace = p.zAf < p.h / 2.0 ? p.h : 0.0;
    // The law of one ply first: the thinnest layer debonds last.
    std::optional<UltimateFabric> fabric = UltimateFabricOf(WithFabricAtLevel(p, OnePlyArea(p)), bonding);
    if (!fabric) {
        solution.bInvalid = 1;
        return kNoSolution;
    }
    DeterminationStatus status = SearchWithItsOwnLaw(p, state, N, M, oppositeFace, *fabric, solution);
    const bool scan = fabric->laws.front().followsThickness;
    if (status == kAreaFound || (scan && status != kNoFabricNeeded))
        status = Confirm(p, combination, N, M, oppositeFace, fabric->bondingPlane, scan,
                         status == kAreaFound ? solution.AreaLayer[0] : 0.0, solution);
    if (status != kNoFabricNeeded && status != kAreaFound)
        solution.bInvalid = 1;
    return status;
}
