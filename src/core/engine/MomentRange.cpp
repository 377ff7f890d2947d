// Moment range of a section model under a normal force.
#include "MomentRange.h"

#include "BoundaryWalk.h"
#include "CSectionAnalyzer.h"
#include "CxFlcSolution.h"
#include "PlaneEvaluation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kMaxBisectionEvaluations = 500;

// The normal force residual R = N - carried force of one pivot plane, and its moment.
struct Sample {
    double t = 0.0;
    double residual = 0.0;
    double moment = 0.0;
};

class RootFinder {
public:
    RootFinder(const CSectionAnalyzer& model, double zp, double N, double tolerance)
        : m_model(model), m_zp(zp), m_N(N), m_tolerance(tolerance) {}

    // Scans the edge at its samples and bisects every bracketed sign change; false when a
    // plane is missing or a bisection does not converge.
    bool ScanEdge(const BoundaryEdge& edge, MomentRangeResult& range)
    {
        const int intervals = m_model.EdgeSubdivisions() + 1;
        Sample previous;
        for (int k = 0; k <= intervals; ++k) {
            Sample current;
            if (!Evaluate(edge, edge.start + (edge.end - edge.start) * k / intervals, current))
                return false;
            if (k > 0 && current.residual * previous.residual <= 0.0) {
                double moment = 0.0;
                if (!Bisect(edge, previous, current, moment))
                    return false;
                range.Mmin = std::min(range.Mmin, moment);
                range.Mmax = std::max(range.Mmax, moment);
            }
            previous = current;
        }
        return true;
    }

private:
    bool Evaluate(const BoundaryEdge& edge, double t, Sample& sample)
    {
        std::optional<CxLine> plane = PivotPlane(m_model, edge.kind, edge.pivotLevel, t);
        if (!plane)
            return false;
        EvaluateConcrete(m_model, *plane, m_scratch);
        EvaluateLayers(m_model, *plane, m_scratch);
        sample = {t, m_N - CarriedForce(m_model, m_scratch), CarriedMoment(m_model, m_scratch, m_zp)};
        return true;
    }

    // Halves [a, b] keeping the sign change; the root's moment is the last plane evaluated.
    bool Bisect(const BoundaryEdge& edge, Sample a, Sample b, double& moment)
    {
        Sample last = b;
        for (int evaluations = 0; std::abs(a.residual - b.residual) > m_tolerance; ++evaluations) {
            if (evaluations == kMaxBisectionEvaluations || !Evaluate(edge, (a.t + b.t) / 2.0, last))
                return false;
            if (last.residual * a.residual > 0.0)
                a = last;
            else
                b = last;
        }
        moment = last.moment;
        return true;
    }

    const CSectionAnalyzer& m_model;
    double m_zp;
    double m_N;
    double m_tolerance;
    CxFlcSolution m_scratch;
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
