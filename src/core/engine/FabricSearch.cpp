// Ultimate-state search for the least fabric.
#include "FabricSearch.h"

#include "BoundaryWalk.h"
#include "CSectionAnalyzer.h"
#include "project/CxFlcSolution.h"
#include "EdgeRoots.h"
#include "PlaneEvaluation.h"

#include <algorithm>
#include <cmath>

namespace {

// Halvings allowed to every bisection of the edge optimiser: far more than a double's
// precision needs, so that a bisection that cannot meet its tolerance still stops.
constexpr int kMaxHalvings = 200;
// Step of the finite-difference slope, as a fraction of the interval.
constexpr double kSlopeStep = 0.01;

// The layers after the two fabric layers.
constexpr std::size_t kFirstSteel = 2;

// Normal force and moment about zp.
struct Resultant {
    double force = 0.0;
    double moment = 0.0;
};

// What the steel carries on the evaluated plane of a solution.
Resultant SteelResultant(const CSectionAnalyzer& model, const CxFlcSolution& s, double zp)
{
    const auto& layers = model.Layers();
    Resultant steel;
    for (std::size_t j = kFirstSteel; j < layers.size(); ++j) {
        steel.force += s.SigLayer[j] * layers[j].area;
        steel.moment += (layers[j].level - zp) * s.SigLayer[j] * layers[j].area;
    }
    return steel;
}

// A point u in [0, 1] of an edge, with the areas and the plane there: the plane and the
// areas determine the whole solution, which is evaluated again for the point kept, so
// that the many points of a search copy no layer arrays.
struct EdgePoint {
    double u = 0.0;
    double a0 = 0.0;
    double a1 = 0.0;
    CxLine plane;

    double Objective() const { return std::abs(a0) + std::abs(a1); }
};

using AreaOf = double EdgePoint::*;

// The part of an edge where a function is not negative, as its two ends.
struct Span {
    EdgePoint low;
    EdgePoint high;
};

// What both searches hold: the model, the loads, the tolerance, the best plane so far and
// a scratch solution for the planes they evaluate.
class EdgeSearch {
public:
    EdgeSearch(const CSectionAnalyzer& model, double zp, double N, double M, double tolerance, CxFlcSolution& best)
        : m_model(model), m_zp(zp), m_N(N), m_M(M), m_tolerance(tolerance), m_best(best)
    {
        m_scratch.Reset(static_cast<int>(model.Layers().size()));
    }

protected:
    const CSectionAnalyzer& m_model;
    double m_zp;
    double m_N;
    double m_M;
    double m_tolerance;
    CxFlcSolution& m_best;
    CxFlcSolution m_scratch;
};

class EdgeOptimiser : private EdgeSearch {
public:
    using EdgeSearch::EdgeSearch;

    // False when a pivot plane of the edge is missing.
    bool Optimise(const BoundaryEdge& edge)
    {
        m_edge = edge;
        EdgePoint start;
        EdgePoint end;
        if (!Evaluate(0.0, start) || !Evaluate(1.0, end))
            return false;
        if ((start.a0 < 0.0 && end.a0 < 0.0) || (start.a1 < 0.0 && end.a1 < 0.0))
            return true;
        Span first;
        Span second;
        if (!NonNegativePart(start, end, &EdgePoint::a0, first) || !NonNegativePart(start, end, &EdgePoint::a1, second))
            return false;
        const EdgePoint& low = first.low.u >= second.low.u ? first.low : second.low;
        const EdgePoint& high = first.high.u <= second.high.u ? first.high : second.high;
        if (high.u < low.u)
            return true;
        EdgePoint candidate;
        if (!Minimise(low, high, candidate))
            return false;
        Offer(candidate);
        return true;
    }

private:
    bool Evaluate(double u, EdgePoint& point)
    {
        const double t = m_edge.start + (m_edge.end - m_edge.start) * u;
        const std::optional<CxLine> plane = PivotPlane(m_model, m_edge.kind, m_edge.pivotLevel, t);
        if (!plane)
            return false;
        // When a fabric layer is unstressed the areas of the previous plane stand.
        AreaSolve(m_model, m_zp, m_N, m_M, m_scratch, *plane);
        point.u = u;
        point.a0 = m_scratch.AreaLayer[0];
        point.a1 = m_scratch.AreaLayer[1];
        point.plane = *plane;
        return true;
    }

    // Where area >= 0 between two ends of which at least one is not negative; a sign
    // change is bracketed until the area is within the tolerance of 0 at both ends.
    bool NonNegativePart(const EdgePoint& start, const EdgePoint& end, AreaOf area, Span& span)
    {
        if (start.*area >= 0.0 && end.*area >= 0.0) {
            span = {start, end};
            return true;
        }
        EdgePoint negative = start.*area < 0.0 ? start : end;
        EdgePoint positive = start.*area < 0.0 ? end : start;
        for (int i = 0; i < kMaxHalvings; ++i) {
            if (std::abs(negative.*area) < m_tolerance && std::abs(positive.*area) < m_tolerance)
                break;
            EdgePoint middle;
            if (!Evaluate((negative.u + positive.u) / 2.0, middle))
                return false;
            (middle.*area >= 0.0 ? positive : negative) = middle;
        }
        span = start.*area < 0.0 ? Span{positive, end} : Span{start, positive};
        return true;
    }

    // Finite-difference slope of the objective at a point, looking forward or backward.
    bool Slope(const EdgePoint& point, double step, double& slope)
    {
        EdgePoint neighbour;
        if (!Evaluate(point.u + step, neighbour))
            return false;
        slope = (neighbour.Objective() - point.Objective()) / step;
        return true;
    }

    bool Settled(const EdgePoint& low, const EdgePoint& high) const
    {
        for (double a : {low.a0, low.a1, high.a0, high.a1})
            if (a <= -m_tolerance)
                return false;
        return std::abs(low.Objective() - high.Objective()) < m_tolerance;
    }

    // Least |A0| + |A1| on [low, high]: when the end slopes show a turning point inside,
    // bisect on the sign of the slope; otherwise take the better end.
    bool Minimise(EdgePoint low, EdgePoint high, EdgePoint& candidate)
    {
        double step = kSlopeStep * (high.u - low.u);
        double lowSlope = 0.0;
        double highSlope = 0.0;
        if (!Slope(low, step, lowSlope) || !Slope(high, -step, highSlope))
            return false;
        candidate = low.Objective() < high.Objective() ? low : high;
        if (lowSlope == 0.0 || highSlope == 0.0 || (lowSlope > 0.0) == (highSlope > 0.0))
            return true;
        for (int i = 0; i < kMaxHalvings && lowSlope != 0.0 && highSlope != 0.0 && !Settled(low, high); ++i) {
            EdgePoint middle;
            double middleSlope = 0.0;
            if (!Evaluate((low.u + high.u) / 2.0, middle) || !Slope(middle, step, middleSlope))
                return false;
            if ((middleSlope > 0.0) == (lowSlope > 0.0)) {
                low = middle;
                lowSlope = middleSlope;
            } else {
                high = middle;
                highSlope = middleSlope;
            }
            step = kSlopeStep * (high.u - low.u);
            candidate = middle;
        }
        return true;
    }

    void Offer(EdgePoint& candidate)
    {
        for (double* a : {&candidate.a0, &candidate.a1})
            if (std::abs(*a) < m_tolerance)
                *a = 0.0;
        const double objective = candidate.a0 + candidate.a1;
        if (objective < m_best.Objective) {
            m_best = SolutionAt(candidate);
            m_best.AreaLayer[0] = candidate.a0;
            m_best.AreaLayer[1] = candidate.a1;
            m_best.Objective = objective;
        }
    }

    // The solution of a point as its evaluation left it: an unstressed fabric layer kept
    // the areas the point has.
    const CxFlcSolution& SolutionAt(const EdgePoint& point)
    {
        m_kept = m_scratch;
        m_kept.AreaLayer[0] = point.a0;
        m_kept.AreaLayer[1] = point.a1;
        AreaSolve(m_model, m_zp, m_N, m_M, m_kept, point.plane);
        return m_kept;
    }

    BoundaryEdge m_edge;
    CxFlcSolution m_kept; // sized like the scratch at the first point kept
};

// With layer 1 held at zero, a plane is balanced by layer 0 alone when the moment about
// layer 0 of the concrete and the steel equals that of the loads; layer 0 then carries
// the rest of N. On each edge those planes are the roots of the moment residual.
class AtLevelSearch : private EdgeSearch {
public:
    AtLevelSearch(const CSectionAnalyzer& model, double zp, double N, double M, double tolerance,
                  double momentTolerance, CxFlcSolution& best)
        : EdgeSearch(model, zp, N, M, tolerance, best), m_momentTolerance(momentTolerance)
    {
    }

    // False when a pivot plane of the edge is missing or a bisection does not converge.
    bool Search(const BoundaryEdge& edge)
    {
        return FindEdgeRoots(
            edge, m_model.EdgeSubdivisions(), m_momentTolerance, [&](double t) { return MomentResidual(edge, t); },
            [&] { Offer(); });
    }

private:
    std::optional<double> MomentResidual(const BoundaryEdge& edge, double t)
    {
        if (!EvaluateEdgePlane(m_model, edge, t, m_scratch))
            return std::nullopt;
        const Resultant steel = SteelResultant(m_model, m_scratch, m_zp);
        const double fabricLever = m_model.Layers()[0].level - m_zp;
        m_fabricForce = m_N - m_scratch.Fbc - steel.force;
        return (m_scratch.zbc - m_zp) * m_scratch.Fbc + steel.moment + fabricLever * m_fabricForce - m_M;
    }

    // The root is the last plane evaluated. Glued fabric carries no compression.
    void Offer()
    {
        const double stress = m_scratch.SigLayer[0];
        if (!(stress < 0.0))
            return;
        double area = m_fabricForce / stress;
        if (std::abs(area) < m_tolerance)
            area = 0.0;
        // Also refuses an area that is not a number.
        if (!(area >= 0.0 && area < m_best.Objective))
            return;
        m_best = m_scratch;
        m_best.AreaLayer[0] = area;
        m_best.AreaLayer[1] = 0.0;
        m_best.Objective = area;
    }

    double m_momentTolerance;
    double m_fabricForce = 0.0; // the force left to layer 0 by the last plane evaluated
};

// The steel areas, the loads and the fibre values of the best plane of a search.
void Complete(const CSectionAnalyzer& model, double N, double M, CxFlcSolution& solution)
{
    const auto& layers = model.Layers();
    for (std::size_t j = kFirstSteel; j < layers.size(); ++j)
        solution.AreaLayer[j] = layers[j].area;
    solution.N = N;
    solution.M = M;
    FillSolution(model, solution);
}

} // namespace

bool AreaSolve(const CSectionAnalyzer& model, double zp, double N, double M, CxFlcSolution& s, CxLine plane)
{
    EvaluateConcrete(model, plane, s);
    EvaluateLayers(model, plane, s);
    const auto& layers = model.Layers();
    const Resultant steel = SteelResultant(model, s, zp); // S and T
    const double sigma0 = s.SigLayer[0];
    const double sigma1 = s.SigLayer[1];
    if (sigma0 == 0.0 || sigma1 == 0.0)
        return false;
    const double z0 = layers[0].level;
    const double z1 = layers[1].level;
    // Moments about each fabric layer give the force of the other one.
    s.AreaLayer[0] =
        ((M - steel.moment) - (N - steel.force) * (z1 - zp) - (s.zbc - z1) * s.Fbc) / (sigma0 * (z0 - z1));
    s.AreaLayer[1] =
        ((M - steel.moment) - (N - steel.force) * (z0 - zp) - (s.zbc - z0) * s.Fbc) / (sigma1 * (z1 - z0));
    return true;
}

bool FindFabricArea(const CSectionAnalyzer& model, double zp, double N, double M, CxFlcSolution& solution,
                    double tolerance)
{
    const auto& layers = model.Layers();
    solution.Reset(static_cast<int>(layers.size()));
    if (layers.size() < 2)
        return false;
    if (N == 0.0 && M == 0.0)
        return true;
    solution.Objective = kNoObjective;
    EdgeOptimiser optimiser(model, zp, N, M, tolerance, solution);
    if (!WalkBoundary(model, [&](const BoundaryEdge& edge) { return optimiser.Optimise(edge); }))
        return false;
    Complete(model, N, M, solution);
    return true;
}

bool FindFabricAreaAtLevel(const CSectionAnalyzer& model, double zp, double N, double M, CxFlcSolution& solution,
                           double tolerance, double momentTolerance)
{
    solution.Reset(static_cast<int>(model.Layers().size()));
    if (model.Layers().size() < kFirstSteel)
        return false;
    solution.Objective = kNoObjective;
    AtLevelSearch search(model, zp, N, M, tolerance, momentTolerance, solution);
    if (!WalkBoundary(model, [&](const BoundaryEdge& edge) { return search.Search(edge); }))
        return false;
    Complete(model, N, M, solution);
    return true;
}
