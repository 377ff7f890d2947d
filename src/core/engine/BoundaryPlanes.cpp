// Boundary planes of the admissible set.
#include "BoundaryPlanes.h"

#include "CSectionAnalyzer.h"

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

bool IsBetter(PivotKind kind, const CxLine& candidate, const std::optional<PivotedPlane>& best)
{
    return !best || IsSteeper(kind, candidate, best->plane);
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

std::optional<PivotedPlane> PivotPlaneWithPivot(const CSectionAnalyzer& model, PivotKind kind, double level,
                                               double strain)
{
    const CStrainLimitList& limits = model.Limits();
    if (!EntriesAtLevelAdmit(limits, level, strain))
        return std::nullopt;
    std::optional<PivotedPlane> best;
    for (int i = 0; i < limits.Count(); ++i) {
        const double z = limits.Level(i);
        if (z == level)
            continue;
        // Positive bending pivots down to a minimum below and up to a maximum above.
        const bool towardsMinimum = kind == PivotKind::Steepest ? level > z : level < z;
        const double limit = towardsMinimum ? limits.MinStrain(i) : limits.MaxStrain(i);
        CxLine candidate;
        candidate.ThroughPoints(level, strain, z, limit);
        if (AdmissibleExcept(limits, candidate, i) && IsBetter(kind, candidate, best))
            best = PivotedPlane{candidate, {z, limit, towardsMinimum}};
    }
    return best;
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
