// Moment range of a section model under a normal force.
#include "MomentRange.h"

#include "BoundaryWalk.h"
#include "CSectionAnalyzer.h"
#include "project/CxFlcSolution.h"
#include "EdgeRoots.h"
#include "PlaneEvaluation.h"

namespace {

// Finds the planes of each edge whose normal force residual R = N - carried force
// vanishes, and keeps their moments.
class RootFinder {
public:
    RootFinder(const CSectionAnalyzer& model, double zp, double N, double tolerance)
        : m_model(model), m_zp(zp), m_N(N), m_tolerance(tolerance), m_scratch(model.Scratch().boundaryPlane) {}

    // False when a plane is missing or a bisection does not converge.
    bool ScanEdge(const BoundaryEdge& edge, MomentRangeResult& range)
    {
        return FindEdgeRoots(
            edge, m_model.EdgeSubdivisions(), m_tolerance, [&](double t) { return Residual(edge, t); },
            [&] {
                if (m_moment < range.Mmin) {
                    range.Mmin = m_moment;
                    range.minRoot = Root(edge);
                }
                if (m_moment > range.Mmax) {
                    range.Mmax = m_moment;
                    range.maxRoot = Root(edge);
                }
            });
    }

private:
    // R of the edge's plane at t; its moment and strain are kept for the root.
    std::optional<double> Residual(const BoundaryEdge& edge, double t)
    {
        if (!EvaluateEdgePlane(m_model, edge, t, m_scratch))
            return std::nullopt;
        m_strain = t;
        m_moment = CarriedMoment(m_model, m_scratch, m_zp);
        return m_N - CarriedForce(m_model, m_scratch);
    }

    // The last plane evaluated, which is the root's.
    BoundaryRoot Root(const BoundaryEdge& edge) const { return {edge, m_strain, m_scratch.StrainPlane}; }

    const CSectionAnalyzer& m_model;
    double m_zp;
    double m_N;
    double m_tolerance;
    CxFlcSolution& m_scratch; // the model's, sized for its layers
    double m_moment = 0.0;
    double m_strain = 0.0;
};

} // namespace

MomentRangeResult MomentRange(const CSectionAnalyzer& model, double zp, double N, double tolerance)
{
    MomentRangeResult range;
    RootFinder finder(model, zp, N, tolerance);
    const bool walked = WalkBoundary(model, [&](const BoundaryEdge& edge) { return finder.ScanEdge(edge, range); });
    if (!walked)
        range.status = RangeStatus::WalkFailed;
    else if (range.Mmin == 1e300)
        range.status = RangeStatus::NoPlane;
    return range;
}
