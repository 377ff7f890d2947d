// Boundary planes of the admissible set.
#include "BoundaryPlanes.h"

#include "CSectionAnalyzer.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace {

bool AdmissibleExcept(const CStrainLimitList& limits, const CxLine& plane, int skipped)
{
    for (int j = 0; j < limits.Count(); ++j)
        if (j != skipped && !limits.Admits(j, plane))
            return false;
    return true;
}

// Whether candidate replaces best: strictly steeper, or strictly flatter.
bool IsSteeper(PivotKind kind, const CxLine& candidate, const CxLine& best)
{
    return kind == PivotKind::Steepest ? candidate.b > best.b : candidate.b < best.b;
}

bool IsBetter(PivotKind kind, const CxLine& candidate, const std::optional<CxLine>& best)
{
    return !best || IsSteeper(kind, candidate, *best);
}

// Positive bending pivots down to a minimum below and up to a maximum above.
bool TowardsMinimum(PivotKind kind, double level, double z)
{
    return kind == PivotKind::Steepest ? level > z : level < z;
}

// The limit of entry i that a plane pivoting at level reaches.
double TargetStrain(const CStrainLimitList& limits, PivotKind kind, double level, int i)
{
    return TowardsMinimum(kind, level, limits.Level(i)) ? limits.MinStrain(i) : limits.MaxStrain(i);
}

// Keeps the candidates ordered from the best slope down; a candidate goes after those as
// good as it, so that the earlier entry stays first among equal slopes. A slope that is
// not a number (from inputs the plausibility check refuses) goes last.
void InsertInOrder(PivotKind kind, std::vector<CSectionAnalyzer::PivotCandidate>& candidates,
                   const CSectionAnalyzer::PivotCandidate& candidate)
{
    auto place = candidates.end();
    if (!std::isnan(candidate.plane.b))
        while (place != candidates.begin() && (std::isnan(std::prev(place)->plane.b)
                                               || IsSteeper(kind, candidate.plane, std::prev(place)->plane)))
            --place;
    candidates.insert(place, candidate);
}

bool EntriesAtLevelAdmit(const CStrainLimitList& limits, double level, double strain)
{
    for (int i = 0; i < limits.Count(); ++i) {
        if (limits.Level(i) != level)
            continue;
        if (strain < limits.MinStrain(i) - CStrainLimitList::kTolerance
            || strain > limits.MaxStrain(i) + CStrainLimitList::kTolerance)
            return false;
    }
    return true;
}

} // namespace

std::optional<CxLine> UniformPlane(const CSectionAnalyzer& model, UniformKind kind)
{
    const std::optional<PivotedPlane> pivoted = UniformPlaneWithPivot(model, kind);
    return pivoted ? std::optional<CxLine>(pivoted->plane) : std::nullopt;
}

std::optional<PivotedPlane> UniformPlaneWithPivot(const CSectionAnalyzer& model, UniformKind kind)
{
    const CStrainLimitList& limits = model.Limits();
    const bool minimum = kind == UniformKind::Lowest;
    for (int i = 0; i < limits.Count(); ++i) {
        const double strain = minimum ? limits.MinStrain(i) : limits.MaxStrain(i);
        const CxLine plane(strain, 0.0);
        if (limits.IsAdmissible(plane))
            return PivotedPlane{plane, {limits.Level(i), strain, minimum}};
    }
    return std::nullopt;
}

std::optional<CxLine> PivotPlane(const CSectionAnalyzer& model, PivotKind kind, double level, double strain)
{
    const std::optional<PivotedPlane> pivoted = PivotPlaneWithPivot(model, kind, level, strain);
    return pivoted ? std::optional<CxLine>(pivoted->plane) : std::nullopt;
}

// The candidates are ordered from the best slope down, the earlier entry first among
// equal slopes; the first admissible one is the plane, so that only a few are tested
// against every limit.
std::optional<PivotedPlane> PivotPlaneWithPivot(const CSectionAnalyzer& model, PivotKind kind, double level,
                                               double strain)
{
    const CStrainLimitList& limits = model.Limits();
    if (!EntriesAtLevelAdmit(limits, level, strain))
        return std::nullopt;
    std::vector<CSectionAnalyzer::PivotCandidate>& candidates = model.Scratch().pivotCandidates;
    candidates.clear();
    for (int i = 0; i < limits.Count(); ++i) {
        const double z = limits.Level(i);
        if (z == level)
            continue;
        CSectionAnalyzer::PivotCandidate candidate;
        candidate.plane.ThroughPoints(level, strain, z, TargetStrain(limits, kind, level, i));
        candidate.entry = i;
        InsertInOrder(kind, candidates, candidate);
    }
    for (const CSectionAnalyzer::PivotCandidate& candidate : candidates) {
        if (AdmissibleExcept(limits, candidate.plane, candidate.entry)) {
            const int i = candidate.entry;
            return PivotedPlane{candidate.plane, {limits.Level(i), TargetStrain(limits, kind, level, i),
                                                 TowardsMinimum(kind, level, limits.Level(i))}};
        }
    }
    return std::nullopt;
}

std::optional<CxLine> BestPivotPlane(const CSectionAnalyzer& model, PivotKind kind)
{
    const CStrainLimitList& limits = model.Limits();
    std::optional<CxLine> best;
    for (int i = 0; i < limits.Count(); ++i) {
        const double strain = kind == PivotKind::Steepest ? limits.MinStrain(i) : limits.MaxStrain(i);
        const std::optional<CxLine> plane = PivotPlane(model, kind, limits.Level(i), strain);
        if (plane && IsBetter(kind, *plane, best))
            best = plane;
    }
    return best;
}
