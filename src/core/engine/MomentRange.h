// The moments a section model can carry under a normal force: the smallest and the
// largest moment about zp of the boundary planes whose normal force equals N.
#pragma once

#include "BoundaryWalk.h"

class CSectionAnalyzer;

enum class RangeStatus {
    Ok = 0,
    WalkFailed = 1,  // no boundary plane where one was needed, or a root not bracketed in time
    NoPlane = 2,     // no boundary plane carries N: N lies beyond the section's capacity
};

// A boundary plane that carries N: the edge of the walk it lies on, its strain at the
// edge's fibre, and the plane.
struct BoundaryRoot {
    BoundaryEdge edge;
    double strain = 0.0;
    CxLine plane;
};

struct MomentRangeResult {
    double Mmin = 1e300;
    double Mmax = -1e300;
    RangeStatus status = RangeStatus::Ok;
    BoundaryRoot minRoot; // the plane that carries Mmin
    BoundaryRoot maxRoot; // the plane that carries Mmax
};

// Tolerance on the normal force that every check uses, in MN.
constexpr double kRangeTolerance = 1e-6;

// Walks the boundary, finds on each edge the planes carrying N by bisection (stopping
// when the residuals of the bracket differ by at most tolerance, failing after 500
// evaluations) and keeps the extreme moments.
MomentRangeResult MomentRange(const CSectionAnalyzer& model, double zp, double N, double tolerance);

// Whether M lies strictly inside the range.
inline bool IsInside(const MomentRangeResult& range, double M) { return range.Mmin < M && M < range.Mmax; }
