// Planes on the boundary of the admissible set of a section model: the uniform planes
// and the planes that pivot about a point (level, strain) while touching another limit.
#pragma once

#include "project/CxLine.h"

#include <optional>

class CSectionAnalyzer;

// Uniform planes: the most compressed or the most stretched admissible one.
enum class UniformKind { Highest, Lowest };
// Pivot planes: the steepest (positive bending) or the flattest (negative bending).
enum class PivotKind { Steepest, Flattest };

// The strain limit a boundary plane turns about: the level of an entry of the model's
// strain limits and the entry's minimum or maximum strain, which the plane reaches there.
struct PlanePivot {
    double level = 0.0;
    double strain = 0.0;
    bool minimum = false; // the entry's minimum, else its maximum
};

struct PivotedPlane {
    CxLine plane;
    PlanePivot pivot;
};

// The first plane of slope 0 at an entry's maximum (Highest) or minimum (Lowest) that
// respects every limit.
std::optional<CxLine> UniformPlane(const CSectionAnalyzer& model, UniformKind kind);
// The same with the entry whose limit it is.
std::optional<PivotedPlane> UniformPlaneWithPivot(const CSectionAnalyzer& model, UniformKind kind);

// Among the admissible planes through (level, strain) that reach another entry's limit,
// the one with the greatest (Steepest) or smallest (Flattest) slope. None when an entry
// at that very level refuses the strain or no such plane is admissible.
std::optional<CxLine> PivotPlane(const CSectionAnalyzer& model, PivotKind kind, double level, double strain);
// The same with the limit it reaches, about which it turns as the strain at level moves.
std::optional<PivotedPlane> PivotPlaneWithPivot(const CSectionAnalyzer& model, PivotKind kind, double level,
                                               double strain);

// The steepest (or flattest) of the pivot planes about every entry's minimum (or maximum).
std::optional<CxLine> BestPivotPlane(const CSectionAnalyzer& model, PivotKind kind);
