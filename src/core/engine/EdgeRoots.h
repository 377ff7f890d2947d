// The roots, along one edge of the boundary walk, of a residual of the edge's planes:
// the edge is sampled at its ends (and at the model's subdivisions), and every sign
// change between two samples is bisected until the residuals at the ends of the bracket
// differ by at most a tolerance. The moment range finds so the planes that carry N; the
// determination, the planes balanced by the fabric at one level.
#pragma once

#include "BoundaryWalk.h"

#include <cmath>
#include <optional>

namespace EdgeRootsDetail {

constexpr int kMaxBisectionEvaluations = 500;

struct Sample {
    double t = 0.0;
    double residual = 0.0;
};

template <typename Residual>
bool Evaluate(Residual& residual, double t, Sample& sample)
{
    const std::optional<double> value = residual(t);
    if (!value)
        return false;
    sample = {t, *value};
    return true;
}

// Halves [a, b] keeping the sign change.
template <typename Residual>
bool Bisect(Residual& residual, double tolerance, Sample a, Sample b)
{
    for (int evaluations = 0; std::abs(a.residual - b.residual) > tolerance; ++evaluations) {
        Sample middle;
        if (evaluations == kMaxBisectionEvaluations || !Evaluate(residual, (a.t + b.t) / 2.0, middle))
            return false;
        (middle.residual * a.residual > 0.0 ? a : b) = middle;
    }
    return true;
}

} // namespace EdgeRootsDetail

// residual(t) evaluates the edge's plane at the pivot strain t and gives its residual as
// a std::optional<double>, empty when the plane is missing; the caller keeps what it
// needs of that plane. onRoot() is called once per root, the last plane evaluated being
// the root's. False when a plane is missing or a bisection needs more than 500
// evaluations.
template <typename Residual, typename RootVisitor>
bool FindEdgeRoots(const BoundaryEdge& edge, int subdivisions, double tolerance, Residual residual,
                   RootVisitor onRoot)
{
    using namespace EdgeRootsDetail;
    const int intervals = subdivisions + 1;
    Sample previous;
    for (int k = 0; k <= intervals; ++k) {
        Sample current;
        if (!Evaluate(residual, edge.start + (edge.end - edge.start) * k / intervals, current))
            return false;
        if (k > 0 && current.residual * previous.residual <= 0.0) {
            if (!Bisect(residual, tolerance, previous, current))
                return false;
            onRoot();
        }
        previous = current;
    }
    return true;
}
