// The ultimate-state search for the least fabric: along the boundary of the admissible
// strain planes, the plane whose equilibrium needs the smallest fabric areas at the
// chosen level (layer 0) and at the opposite face (layer 1). The areas are effective
// areas (area / CoefAf), those of the model's fabric layers.
#pragma once

class CSectionAnalyzer;
class CxFlcSolution;
class CxLine;

// Tolerance of the search on the areas (m²) and on the bisections.
constexpr double kSearchTolerance = 1e-6;

// True when N is 0 or the centre of pressure zp + M / N lies outside the section's height.
bool IsOutsideSection(const CSectionAnalyzer& model, double zp, double N, double M);

// The two fabric areas that put the plane in equilibrium with (N, M), written to
// AreaLayer[0] and [1] of solution with the plane's concrete and layer values. False, and
// the areas left as they were, when a fabric layer carries no stress on this plane.
bool AreaSolve(const CSectionAnalyzer& model, double zp, double N, double M, CxFlcSolution& solution,
               CxLine plane);

// The boundary plane needing the least fabric. False when a boundary plane is missing.
// When no boundary plane can be balanced with areas that are not negative (the section
// needs no fabric there) the areas stay 0; with N = 0 and M = 0 it succeeds at once.
bool FindFabricArea(const CSectionAnalyzer& model, double zp, double N, double M, CxFlcSolution& solution,
                    double tolerance);
