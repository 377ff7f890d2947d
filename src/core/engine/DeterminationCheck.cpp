// The confirmation of a determined fabric area by the verification's checks.
#include "DeterminationCheck.h"

#include "FabricLayout.h"
#include "MomentRange.h"
#include "NewtonSolver.h"
#include "ServiceCheck.h"
#include "UltimateCheck.h"
#include "project/CProjectData.h"

#include <algorithm>

namespace {

// Raises of an area the check refuses, relative to it: doubling from a hair, so that a
// shortfall of one percent is met in eight tries and the area confirmed exceeds the least
// that passes by no more than the shortfall again. An area found short by more than the
// last raise (about 5 %) is not trusted.
constexpr double kFirstRaise = 1e-4;
constexpr double kLargestRaise = 0.06;

// The steps of the scan for the first area that passes, and how close it comes back to
// where passing starts, relative to the area.
constexpr double kScanStep = 0.05;
constexpr double kScanPrecision = 1e-5;
// Below this area (m²) the scan down stops: no fabric is that thin.
constexpr double kLeastArea = 1e-8;

// The area the judge's model is built with; every judgement sets its own.
constexpr double kBuildArea = 1.0;

} // namespace

double FabricFaceWidth(const CProjectData& p)
{
    return FabricDimensionLimit(p, p.zAf < p.h / 2.0 ? FabricDimension::bAfi1 : FabricDimension::bAfs1);
}

double OnePlyArea(const CProjectData& p) { return FabricFaceWidth(p) * p.SystemeEpaisseur; }

CProjectData WithFabricAtLevel(CProjectData p, double area)
{
    p.FabricLayers.clear();
    if (area > 0.0) {
        FabricLayer layer;
        layer.area = area;
        layer.plies = 1;
        layer.width = FabricFaceWidth(p);
        layer.lower = layer.upper = layer.middle = p.zAf;
        layer.name = p.zAf < p.h / 2.0 ? "Afi1" : "Afs1";
        p.FabricLayers.push_back(layer);
    }
    return p;
}

FabricJudge::FabricJudge(CSectionAnalyzer model, double zp, double N, double M, double partialFactor, Solver solve)
    : m_model(std::move(model)), m_zp(zp), m_N(N), m_M(M), m_partialFactor(partialFactor), m_solve(solve)
{
}

FabricJudge FabricJudge::Service(const CProjectData& project, const CxFlcSolution& phase1, double sigmaAfMax,
                                 double N, double M)
{
    ElsResult record;
    record.Sol1 = phase1;
    record.SigmaAfMax = sigmaAfMax;
    return {ServiceModel(WithFabricAtLevel(project, kBuildArea), record, 2, true), project.zp, N, M, 1.0, SolveEls};
}

std::optional<FabricJudge> FabricJudge::Ultimate(const CProjectData& project, Combination combination, double N,
                                                 double M, const std::optional<CxLine>& bonding)
{
    const CProjectData built = WithFabricAtLevel(project, kBuildArea);
    const std::optional<UltimateFabric> fabric = UltimateFabricOf(built, bonding);
    if (!fabric)
        return std::nullopt;
    const FabricUltimateLaw law = fabric->laws.front();
    FabricJudge judge(*UltimateModel(built, combination, true, fabric->bondingPlane), project.zp, N, M,
                      law.areaFactor.value, SolveElu);
    if (law.followsThickness)
        judge.m_rebuild = Rebuild{project, combination, fabric->bondingPlane, kBuildArea};
    return judge;
}

// As the check's model holds the area of its layer: divided by the partial factor.
void FabricJudge::SetArea(double area)
{
    if (m_rebuild) {
        if (area != m_rebuild->builtArea)
            m_model = *UltimateModel(WithFabricAtLevel(m_rebuild->project, area), m_rebuild->combination, true,
                                     m_rebuild->bonding);
        m_rebuild->builtArea = area;
        return;
    }
    m_model.SetLayerArea(static_cast<int>(m_model.Layers().size()) - 1, area / m_partialFactor);
}

RangeJudgement FabricJudge::JudgeRange(double area)
{
    SetArea(area);
    const MomentRangeResult range = MomentRange(m_model, m_zp, m_N, kRangeTolerance);
    RangeJudgement judgement;
    judgement.obtained = range.status == RangeStatus::Ok;
    judgement.inside = judgement.obtained && IsInside(range, m_M);
    judgement.margin = std::min(m_M - range.Mmin, range.Mmax - m_M);
    if (judgement.inside)
        m_insideArea = area;
    return judgement;
}

bool FabricJudge::Passes(double area, CxFlcSolution& solution)
{
    if (area != m_insideArea && !JudgeRange(area).inside)
        return false;
    SetArea(area);
    return m_solve(m_model, m_zp, m_N, m_M, solution);
}

std::optional<double> ConfirmArea(FabricJudge& judge, double found, CxFlcSolution& solution)
{
    if (judge.Passes(found, solution))
        return found;
    for (double raise = kFirstRaise; raise <= kLargestRaise; raise *= 2.0) {
        const double area = found * (1.0 + raise);
        if (judge.Passes(area, solution))
            return area;
    }
    solution.bInvalid = 1;
    return std::nullopt;
}

namespace {

// Between an area that fails and one that passes, back to where passing starts; the
// solution holds the check's plane of the area returned.
double BisectToPassing(FabricJudge& judge, double failing, double passing, CxFlcSolution& solution)
{
    CxFlcSolution probe;
    while (passing - failing > kScanPrecision * passing) {
        const double middle = (failing + passing) / 2.0;
        (judge.Passes(middle, probe) ? passing : failing) = middle;
    }
    judge.Passes(passing, solution);
    return passing;
}

} // namespace

std::optional<double> FirstPassingArea(FabricJudge& judge, double from, double limit, CxFlcSolution& solution)
{
    double area = from;
    while (!judge.Passes(area, solution)) {
        if (area > limit) {
            solution.bInvalid = 1;
            return std::nullopt;
        }
        area *= 1.0 + kScanStep;
    }
    return area == from ? from : BisectToPassing(judge, area / (1.0 + kScanStep), area, solution);
}

double LeastPassingArea(FabricJudge& judge, double passing, CxFlcSolution& solution)
{
    CxFlcSolution probe;
    double area = passing;
    while (area > kLeastArea && judge.Passes(area * (1.0 - kScanStep), probe))
        area *= 1.0 - kScanStep;
    if (area == passing)
        return passing;
    return BisectToPassing(judge, area * (1.0 - kScanStep), area, solution);
}

void PutFabricFirst(CxFlcSolution& s, double area)
{
    for (std::vector<double>* values : {&s.zLayer, &s.AreaLayer, &s.EpsLayer, &s.SigLayer})
        std::rotate(values->begin(), values->end() - 1, values->end());
    s.AreaLayer[0] = area;
}
