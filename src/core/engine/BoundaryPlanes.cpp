// Boundary planes of the admissible set.
#include "BoundaryPlanes.h"

#include "CSectionAnalyzer.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Whether the plane respects every entry but the skipped one. The entry that refused the
// previous plane is tested first: the candidates of a pivot plane mostly fail on the same
// limit, so that most are refused at once, and which entry refuses does not change
// whether the plane is admissible.
bool AdmissibleExcept(const CStrainLimitList& limits, const CxLine& plane, int skipped, int& lastRefusal)
{
    if (lastRefusal != skipped && lastRefusal < limits.Count() && !limits.Admits(lastRefusal, plane))
        return false;
    for (int j = 0; j < limits.Count(); ++j) {
        if (j != skipped && !limits.Admits(j, plane)) {
            lastRefusal = j;
            return false;
        }
    }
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
    const auto better = [kind](double slope, double other) {
        return kind == PivotKind::Steepest ? slope > other : slope < other;
    };
    std::size_t place = candidates.size();
    candidates.push_back(candidate);
    if (std::isnan(candidate.slope))
        return;
    const auto worse = [&](const CSectionAnalyzer::PivotCandidate& other) {
        return std::isnan(other.slope) || better(candidate.slope, other.slope);
    };
    for (; place > 0 && worse(candidates[place - 1]); --place)
        candidates[place] = candidates[place - 1];
    candidates[place] = candidate;
}

// The slope limit an entry sets to the planes through a pivot, oriented so that a greater
// value is a better candidate (the steepest, or the flattest negated): a plane beyond it
// leaves the entry's limits by (oriented slope - slope) x reach at the entry's level.
struct SlopeLimit {
    double slope = std::numeric_limits<double>::infinity();
    int entry = -1;
    double level = 0.0; // the entry's
    double reach = 0.0; // from the pivot to the entry
};

double Oriented(PivotKind kind, double slope) { return kind == PivotKind::Steepest ? slope : -slope; }

// The two tightest slope limits of the entries away from the pivot (a candidate is not
// held to its own entry's limit, so the runner-up stands in for it).
struct TightestLimits {
    SlopeLimit first;
    SlopeLimit second;

    TightestLimits(const CStrainLimitList& limits, PivotKind kind, double level, double strain)
    {
        constexpr double tolerance = CStrainLimitList::kTolerance;
        for (int j = 0; j < limits.Count(); ++j) {
            const double d = limits.Level(j) - level;
            if (d == 0.0)
                continue;
            // The bound that the best candidates press against: the maximum where the
            // steepest plane rises towards (above the pivot), the minimum below; the
            // other way round for the flattest.
            const bool maximum = (kind == PivotKind::Steepest) == (d > 0.0);
            const double bound = maximum ? limits.MaxStrain(j) + tolerance : limits.MinStrain(j) - tolerance;
            Offer({Oriented(kind, (bound - strain) / d), j, limits.Level(j), std::abs(d)});
        }
    }

    // Whether the candidate surely leaves a limit other than its own entry's: by more than
    // any rounding of the admissibility test could hide, so that skipping it changes
    // nothing.
    bool SurelyRefuses(PivotKind kind, double level, double strain, const CSectionAnalyzer::PivotCandidate& c) const
    {
        const SlopeLimit& limit = c.entry == first.entry ? second : first;
        if (limit.entry < 0)
            return false;
        const double magnitude = std::abs(strain) + std::abs(c.slope) * (std::abs(level) + std::abs(limit.level));
        const double slack = 1e-12 + 1e-14 * magnitude;
        return (Oriented(kind, c.slope) - limit.slope) * limit.reach > slack;
    }

private:
    void Offer(const SlopeLimit& limit)
    {
        if (limit.slope < first.slope) {
            second = first;
            first = limit;
        } else if (limit.slope < second.slope) {
            second = limit;
        }
    }
};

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
    const TightestLimits tightest(limits, kind, level, strain);
    for (int i = 0; i < limits.Count(); ++i) {
        const double z = limits.Level(i);
        if (z == level)
            continue;
        CxLine plane;
        plane.ThroughPoints(level, strain, z, TargetStrain(limits, kind, level, i));
        const CSectionAnalyzer::PivotCandidate candidate{plane.a, plane.b, i};
        // Most candidates are too steep (or too flat) for another entry: they are left out
        // before any ordering.
        if (!tightest.SurelyRefuses(kind, level, strain, candidate))
            InsertInOrder(kind, candidates, candidate);
    }
    int lastRefusal = 0;
    for (const CSectionAnalyzer::PivotCandidate& candidate : candidates) {
        const CxLine plane(candidate.intercept, candidate.slope);
        const int i = candidate.entry;
        if (AdmissibleExcept(limits, plane, i, lastRefusal))
            return PivotedPlane{plane, {limits.Level(i), TargetStrain(limits, kind, level, i),
                                        TowardsMinimum(kind, level, limits.Level(i))}};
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
