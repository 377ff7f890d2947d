// The walk around the boundary of the admissible strain planes of a section model, as
// a sequence of edges. An edge is a family of pivot planes: PivotPlane(kind, pivot level,
// t) for the strain t at the pivot level going from start to end. The walk is cut at
// every layer level crossed by the zero strain (±1e-10 on each side), where the fabric
// and concrete laws have kinks.
//
// Stages: positive bending pivoting at the top, then at the bottom fibre; negative
// bending pivoting at the bottom, then at the top fibre.
#pragma once

#include "BoundaryPlanes.h"

#include <functional>

class CSectionAnalyzer;
class CxFlcSolution;

struct BoundaryEdge {
    PivotKind kind = PivotKind::Steepest;
    double pivotLevel = 0.0;
    double start = 0.0;
    double end = 0.0;
};

// Receives each edge in turn; returns false to abandon the walk.
using EdgeVisitor = std::function<bool(const BoundaryEdge&)>;

// False when a uniform or pivot plane of the walk is missing or a visitor gave up.
bool WalkBoundary(const CSectionAnalyzer& model, const EdgeVisitor& visit);

// Evaluates the concrete and the layers of the edge's plane at the pivot strain t into
// the solution; false when that plane is missing.
bool EvaluateEdgePlane(const CSectionAnalyzer& model, const BoundaryEdge& edge, double t, CxFlcSolution& solution);
