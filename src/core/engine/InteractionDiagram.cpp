// The N-M interaction diagram of an ultimate check.
#include "InteractionDiagram.h"

#include "CSectionAnalyzer.h"
#include "CheckVerdict.h"
#include "project/CxFlcSolution.h"
#include "InputCheck.h"
#include "MomentRange.h"
#include "PlaneEvaluation.h"
#include "UltimateCheck.h"
#include "project/CProjectData.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

namespace {

// Equal intervals of N computed before any refinement, so that a bend between two seeds
// whose midpoint happens to lie on the chord is still seen.
constexpr int kSeedIntervals = 16;

// A level of N with its smallest and largest moments; both are the same point at an end.
struct Level {
    // low carries the smallest moment at this N and high the largest. N() reads only low, so both
    // points must be built at the same N, as LevelAt and EndLevel do.
    DiagramPoint low;
    DiagramPoint high;
    double N() const { return low.N; }
};

// The two uniform planes give the ends of the boundary, seeds and required levels fill the span
// between them, Refine adds midpoints where a chord bends, and ClosedBoundary joins the two sides
// into one loop.
class BoundaryTracer {
public:
    BoundaryTracer(const CSectionAnalyzer& model, double zp) : m_model(model), m_zp(zp) {}

    std::vector<DiagramPoint> Trace(const std::vector<double>& requiredLevels)
    {
        const std::optional<PivotedPlane> stretched = UniformPlaneWithPivot(m_model, UniformKind::Lowest);
        const std::optional<PivotedPlane> compressed = UniformPlaneWithPivot(m_model, UniformKind::Highest);
        // Without either uniform plane there is no end to trace from, so the boundary is empty.
        if (!stretched || !compressed)
            return {};
        const Level tension = EndLevel(*stretched);
        const Level compression = EndLevel(*compressed);
        // The negated comparison also rejects a NaN force. The span must be finite and positive
        // because SetSpans takes it as the unit of N that Departure divides by.
        if (!(tension.N() < compression.N()) || !std::isfinite(compression.N() - tension.N()))
            return {};
        std::vector<Level> levels{tension, compression};
        // A level whose moment range cannot be had is dropped, and the trace goes on without it.
        for (double N : SeedLevels(tension.N(), compression.N(), requiredLevels))
            if (const std::optional<Level> level = LevelAt(N))
                levels.push_back(*level);
        // The seeds were appended after both ends; SetSpans reads the first and last level and
        // Refine pairs neighbours, so both need the levels in order of N.
        std::sort(levels.begin(), levels.end(), [](const Level& a, const Level& b) { return a.N() < b.N(); });
        SetSpans(levels);
        Refine(levels);
        // Refine appends its midpoints at the end, so the levels are sorted again before the two
        // sides are joined.
        std::sort(levels.begin(), levels.end(), [](const Level& a, const Level& b) { return a.N() < b.N(); });
        return ClosedBoundary(levels);
    }

private:
    static std::vector<double> SeedLevels(double lowest, double highest, const std::vector<double>& required)
    {
        std::vector<double> seeds;
        // k runs from 1 to 15, giving 15 interior levels. For example, lowest -2 and highest 14
        // give a step of 1 and seeds -1, 0, …, 13.
        for (int k = 1; k < kSeedIntervals; ++k)
            seeds.push_back(lowest + (highest - lowest) * k / kSeedIntervals);
        // Only required levels strictly inside are added, since an end level already stands at
        // each capacity.
        for (double N : required)
            if (lowest < N && N < highest)
                seeds.push_back(N);
        return seeds;
    }

    DiagramPoint PointOf(double N, double M, const CxLine& plane, const PlanePivot& pivot) const
    {
        return {N, M, pivot, plane.Value(m_model.Top()), plane.Value(m_model.Bottom())};
    }

    // The uniform plane is evaluated directly rather than through MomentRange, because at a
    // capacity the range shrinks to one point, which serves as both low and high.
    Level EndLevel(const PivotedPlane& uniform)
    {
        CxLine plane = uniform.plane;
        // EvaluateConcrete may replace a zero slope in the plane it is given, so it works on a
        // copy, and the point keeps uniform.plane unchanged.
        EvaluateConcrete(m_model, plane, m_scratch);
        EvaluateLayers(m_model, plane, m_scratch);
        const DiagramPoint end = PointOf(CarriedForce(m_model, m_scratch), CarriedMoment(m_model, m_scratch, m_zp),
                                         uniform.plane, uniform.pivot);
        return {end, end};
    }

    DiagramPoint RootPoint(double N, double M, const BoundaryRoot& root) const
    {
        // The pivot is found again from the root's edge and strain; when that fails, the point
        // gets a default PlanePivot.
        const std::optional<PivotedPlane> pivoted =
            PivotPlaneWithPivot(m_model, root.edge.kind, root.edge.pivotLevel, root.strain);
        return PointOf(N, M, root.plane, pivoted ? pivoted->pivot : PlanePivot{});
    }

    // None where the moment range cannot be had.
    std::optional<Level> LevelAt(double N) const
    {
        // The same tolerance the check uses, so the boundary at the check's own N matches the
        // check's moment range.
        const MomentRangeResult range = MomentRange(m_model, m_zp, N, kRangeTolerance);
        if (range.status != RangeStatus::Ok)
            return std::nullopt;
        return Level{RootPoint(N, range.Mmin, range.minRoot), RootPoint(N, range.Mmax, range.maxRoot)};
    }

    void SetSpans(const std::vector<Level>& levels)
    {
        // Both spans are the units Departure scales by. When every moment is equal, a moment span
        // of 1.0 avoids a division by zero.
        m_forceSpan = levels.back().N() - levels.front().N();
        double lowest = levels.front().low.M;
        double highest = levels.front().high.M;
        for (const Level& level : levels) {
            lowest = std::min(lowest, level.low.M);
            highest = std::max(highest, level.high.M);
        }
        m_momentSpan = highest > lowest ? highest - lowest : 1.0;
    }

    // Distance of a point from the line through a and b, N and M in units of their spans.
    double Departure(const DiagramPoint& a, const DiagramPoint& middle, const DiagramPoint& b) const
    {
        const double dx = (b.N - a.N) / m_forceSpan;
        const double dy = (b.M - a.M) / m_momentSpan;
        const double px = (middle.N - a.N) / m_forceSpan;
        const double py = (middle.M - a.M) / m_momentSpan;
        // The cross product divided by the chord length is the perpendicular distance. When a and
        // b coincide, the distance from a is used instead.
        const double chord = std::hypot(dx, dy);
        return chord > 0.0 ? std::abs(dx * py - dy * px) / chord : std::hypot(px, py);
    }

    bool Bends(const Level& a, const Level& middle, const Level& b) const
    {
        // A bend on either side of the boundary is enough to split the interval.
        return Departure(a.low, middle.low, b.low) > kDiagramTolerance
               || Departure(a.high, middle.high, b.high) > kDiagramTolerance;
    }

    // Halves the intervals where the boundary bends, widest first, within the budget.
    void Refine(std::vector<Level>& levels) const
    {
        // The FIFO queue halves every interval of one generation before any of the next. Each
        // split also adds one level, which counts against the budget.
        std::deque<std::pair<Level, Level>> intervals;
        for (std::size_t i = 0; i + 1 < levels.size(); ++i)
            intervals.emplace_back(levels[i], levels[i + 1]);
        // The two ends are not counted in the budget, hence the +2. With no required level the
        // trace starts with 17 levels and stops at 122.
        while (!intervals.empty() && static_cast<int>(levels.size()) < kMaxDiagramLevels + 2) {
            const auto [a, b] = intervals.front();
            intervals.pop_front();
            const std::optional<Level> middle = LevelAt((a.N() + b.N()) / 2.0);
            // A midpoint without a moment range leaves its interval unrefined.
            if (!middle)
                continue;
            levels.push_back(*middle);
            // Only bending halves are queued again; an interval that follows the boundary is
            // finished.
            if (Bends(a, *middle, b)) {
                intervals.emplace_back(a, *middle);
                intervals.emplace_back(*middle, b);
            }
        }
    }

    static std::vector<DiagramPoint> ClosedBoundary(const std::vector<Level>& levels)
    {
        // The highs in increasing N include both ends, since at an end low and high are the same
        // point.
        std::vector<DiagramPoint> points;
        for (const Level& level : levels)
            points.push_back(level.high);
        // The lows are then taken in decreasing N, skipping the last and the first level, whose
        // points are already in the loop. With four levels this gives h0 h1 h2 h3 l2 l1.
        for (auto level = levels.rbegin() + 1; level + 1 != levels.rend(); ++level)
            points.push_back(level->low);
        return points;
    }

    const CSectionAnalyzer& m_model;
    double m_zp;
    CxFlcSolution m_scratch;
    double m_forceSpan = 1.0;
    double m_momentSpan = 1.0;
};

// The record's own NElu is a required level, so the curve passes through the moment range the
// check found there, and passed comes from the record's bOk.
InteractionCurve CurveOf(const CProjectData& p, Combination combination, const EluResult& record, bool strengthened)
{
    // Without the fabric's law (its strain at bonding unknown) the check failed, and says why.
    const std::optional<CSectionAnalyzer> model = UltimateModel(p, combination, strengthened);
    // Without a model the curve is marked failed and has no points.
    if (!model)
        return {strengthened, false, {}};
    return {strengthened, record.bOk != 0, InteractionBoundary(*model, p.zp, {record.NElu})};
}

} // namespace

std::vector<DiagramPoint> InteractionBoundary(const CSectionAnalyzer& model, double zp,
                                              const std::vector<double>& requiredLevels)
{
    return BoundaryTracer(model, zp).Trace(requiredLevels);
}

InteractionDiagram ComputeInteractionDiagram(const CProjectData& p, Combination combination)
{
    InteractionDiagram diagram;
    diagram.combination = combination;
    // A refused record yields only its combination, with no curves and a default load.
    if (!FindInputProblems(p, CheckUse::Verification).empty())
        return diagram;
    const bool fundamental = combination == Combination::Fundamental;
    // The fundamental combination reads Elu, the accidental one EluA.
    const EluResult& after = fundamental ? p.Elu : p.EluA;
    diagram.load = {after.NElu, after.MElu, CheckPassed(p, fundamental ? Check::Fundamental : Check::Accidental)};
    diagram.curves.push_back(CurveOf(p, combination, after, true));
    // When SectionPosition is 1, a second curve of the section before strengthening is added from
    // the matching before-record.
    if (p.SectionPosition == 1)
        diagram.curves.push_back(CurveOf(p, combination, fundamental ? p.EluBefore : p.EluABefore, false));
    return diagram;
}
