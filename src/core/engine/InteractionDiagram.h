// The N-M interaction diagram of an ultimate check: for the section after strengthening,
// and before it when the record checks both states, the closed boundary of the normal
// forces and moments (about zp) that an admissible strain plane carries, each point with
// the plane that carries it; and the combination's load with the check's verdict.
//
// The boundary runs from the full-tension capacity (the uniformly stretched plane) to the
// full-compression capacity (the uniformly compressed plane); at each level of N between
// them its points are the moment range of that N, exactly as the check computes it. The
// levels are refined where the boundary bends, until no chord departs from the true
// boundary by more than 0.2 % of the diagram's extent.
#pragma once

#include "BoundaryPlanes.h"
#include "LoadCombinations.h"

#include <vector>

class CProjectData;
class CSectionAnalyzer;

// A point of the boundary and the boundary plane that carries it.
struct DiagramPoint {
    double N = 0.0;
    double M = 0.0;
    PlanePivot pivot;          // the strain limit the plane turns about
    double strainTop = 0.0;    // of the plane at the top fibre
    double strainBottom = 0.0; // and at the bottom fibre
};

// Closed: the tension end, the largest moments by increasing N, the compression end, then
// the smallest moments by decreasing N (the last point joins the first).
struct InteractionCurve {
    bool strengthened = true; // with the fabric; else the section before strengthening
    bool passed = false;      // the check's record in this state passed
    std::vector<DiagramPoint> points;
};

// The factored load of the combination.
struct LoadPoint {
    double N = 0.0;
    double M = 0.0;
    bool passed = false; // the check passed, in both states when both are checked
};

struct InteractionDiagram {
    Combination combination = Combination::Fundamental;
    std::vector<InteractionCurve> curves; // after strengthening, then before it; none for a refused record
    LoadPoint load;
};

// Departure allowed between a chord of the boundary and the boundary, as a fraction of the
// extents of N and M: the distance is measured with N in units of the capacity span and M
// in units of the moment span.
constexpr double kDiagramTolerance = 0.002;
// The most levels of N refined between the two ends of one boundary.
constexpr int kMaxDiagramLevels = 120;

// The closed boundary of a model (see InteractionCurve), with a level at each N of
// requiredLevels that lies strictly between the capacities. Empty when the model has no
// uniform plane or its capacities do not bound a range.
std::vector<DiagramPoint> InteractionBoundary(const CSectionAnalyzer& model, double zp,
                                              const std::vector<double>& requiredLevels);

// The diagram of a record after a verification run (see Verification.h): the models are
// built as the ultimate check builds them, and the boundaries pass through the moment
// range of the combination's own N. A record the calculation refuses gives no curve.
InteractionDiagram ComputeInteractionDiagram(const CProjectData& project, Combination combination);
