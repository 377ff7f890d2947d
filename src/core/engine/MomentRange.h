// The moments a section model can carry under a normal force: the smallest and the
// largest moment about zp of the boundary planes whose normal force equals N.
#pragma once

class CSectionAnalyzer;

enum class RangeStatus {
    Ok = 0,
    WalkFailed = 1,  // no boundary plane where one was needed, or a root not bracketed in time
    NoPlane = 2,     // no boundary plane carries N: N lies beyond the section's capacity
};

struct MomentRangeResult {
    double Mmin = 1e300;
    double Mmax = -1e300;
    RangeStatus status = RangeStatus::Ok;
};

// Tolerance on the normal force that every check uses, in MN.
constexpr double kRangeTolerance = 1e-6;

// Walks the boundary, finds on each edge the planes carrying N by bisection (stopping
// when the residuals of the bracket differ by at most tolerance, failing after 500
// evaluations) and keeps the extreme moments.
MomentRangeResult MomentRange(const CSectionAnalyzer& model, double zp, double N, double tolerance);

// Whether M lies strictly inside the range.
inline bool IsInside(const MomentRangeResult& range, double M) { return range.Mmin < M && M < range.Mmax; }
