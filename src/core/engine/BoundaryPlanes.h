// Planes on the boundary of the admissible set of a section model: the uniform planes
// and the planes that pivot about a point (level, strain) while touching another limit.
#pragma once

#include "CxLine.h"

#include <optional>

class CSectionAnalyzer;

// Uniform planes: the most compressed or the most stretched admissible one.
enum class UniformKind { Highest, Lowest };
// Pivot planes: the steepest (positive bending) or the flattest (negative bending).
enum class PivotKind { Steepest, Flattest };

// The first plane of slope 0 at an entry's maximum (Highest) or minimum (Lowest) that
// respects every limit.
std::optional<CxLine> UniformPlane(const CSectionAnalyzer& model, UniformKind kind);

// Among the admissible planes through (level, strain) that reach another entry's limit,
// the one with the greatest (Steepest) or smallest (Flattest) slope. None when an entry
// at that very level refuses the strain or no such plane is admissible.
std::optional<CxLine> PivotPlane(const CSectionAnalyzer& model, PivotKind kind, double level, double strain);

// The steepest (or flattest) of the pivot planes about every entry's minimum (or maximum).
std::optional<CxLine> BestPivotPlane(const CSectionAnalyzer& model, PivotKind kind);
