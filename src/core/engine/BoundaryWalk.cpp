// Walk around the boundary of the admissible strain planes.
#include "BoundaryWalk.h"

#include "CSectionAnalyzer.h"
#include "PlaneEvaluation.h"

#include <vector>

namespace {

// Strain offset on each side of a layer level where the walk is cut.
constexpr double kSplit = 1e-10;

// The layer levels a stage cuts at: those above (or below) the zero-strain level of a
// plane, taken downward or upward; read in place, so that a walk allocates nothing.
struct CutLevels {
    const std::vector<double>& ascending;
    double zeroLevel;
    bool above;
    bool downward;
};

// One stage: edges pivoting at one fibre, cut at the given layer levels in order.
class Stage {
public:
    Stage(const CSectionAnalyzer& model, const EdgeVisitor& visit, PivotKind kind, double pivotLevel)
        : m_model(model), m_visit(visit), m_kind(kind), m_pivotLevel(pivotLevel) {}

    // Walks from start, cutting at each level, to end. False when a plane or a visitor fails.
    bool Run(double start, const CutLevels& cuts, double end)
    {
        double from = start;
        const std::vector<double>& levels = cuts.ascending;
        const std::size_t count = levels.size();
        for (std::size_t k = 0; k < count; ++k) {
            const double level = levels[cuts.downward ? count - 1 - k : k];
            if (cuts.above ? !(level > cuts.zeroLevel) : !(level < cuts.zeroLevel))
                continue;
            const std::optional<CxLine> before = PivotPlane(m_model, m_kind, level, -kSplit);
            if (!before || !Visit(from, before->Value(m_pivotLevel)))
                return false;
            const std::optional<CxLine> after = PivotPlane(m_model, m_kind, level, kSplit);
            if (!after)
                return false;
            from = after->Value(m_pivotLevel);
        }
        return Visit(from, end);
    }

private:
    bool Visit(double start, double end) { return m_visit({m_kind, m_pivotLevel, start, end}); }

    const CSectionAnalyzer& m_model;
    const EdgeVisitor& m_visit;
    PivotKind m_kind;
    double m_pivotLevel;
};

double ZeroLevel(const CxLine& plane) { return -plane.a / plane.b; }

bool WalkBending(const CSectionAnalyzer& model, const EdgeVisitor& visit, PivotKind kind)
{
    const std::optional<CxLine> stretched = UniformPlane(model, UniformKind::Lowest);
    const std::optional<CxLine> corner = BestPivotPlane(model, kind);
    const std::optional<CxLine> compressed = UniformPlane(model, UniformKind::Highest);
    if (!stretched || !corner || !compressed)
        return false;
    const double zb = model.Bottom();
    const double zt = model.Top();
    const double zeroLevel = ZeroLevel(*corner);
    const bool positive = kind == PivotKind::Steepest;
    // Positive bending goes down the levels from the top, negative bending up from the bottom.
    const double firstPivot = positive ? zt : zb;
    const double secondPivot = positive ? zb : zt;
    Stage first(model, visit, kind, firstPivot);
    if (!first.Run(stretched->Value(firstPivot), CutLevels{model.Levels(), zeroLevel, positive, positive},
                   corner->Value(firstPivot) - kSplit))
        return false;
    Stage second(model, visit, kind, secondPivot);
    return second.Run(corner->Value(secondPivot) + kSplit,
                      CutLevels{model.Levels(), zeroLevel, !positive, positive},
                      compressed->Value(secondPivot));
}

} // namespace

bool WalkBoundary(const CSectionAnalyzer& model, const EdgeVisitor& visit)
{
    return WalkBending(model, visit, PivotKind::Steepest) && WalkBending(model, visit, PivotKind::Flattest);
}

bool EvaluateEdgePlane(const CSectionAnalyzer& model, const BoundaryEdge& edge, double t, CxFlcSolution& solution)
{
    std::optional<CxLine> plane = PivotPlane(model, edge.kind, edge.pivotLevel, t);
    if (!plane)
        return false;
    EvaluateConcrete(model, *plane, solution);
    EvaluateLayers(model, *plane, solution);
    return true;
}
