// The ultimate-state search for the least fabric: along the boundary of the admissible
// strain planes, the plane whose equilibrium needs the smallest fabric areas at the
// chosen level (layer 0) and at the opposite face (layer 1), or at the chosen level
// alone. The areas are effective areas (area / CoefAf), those of the model's fabric
// layers.
#pragma once

class CSectionAnalyzer;
class CxFlcSolution;
class CxLine;

// Tolerance of the search on the areas (m²) and on the bisections: fine enough that the
// area found falls short of what the verification accepts by a hair only (the check
// confirms it and raises it), at the cost of a few more planes per edge.
constexpr double kSearchTolerance = 1e-9;
// Objective of a search that met no admissible plane it could balance.
constexpr double kNoObjective = 1e300;

// The two fabric areas that put the plane in equilibrium with (N, M), written to
// AreaLayer[0] and [1] of solution with the plane's concrete and layer values. False, and
// the areas left as they were, when a fabric layer carries no stress on this plane.
bool AreaSolve(const CSectionAnalyzer& model, double zp, double N, double M, CxFlcSolution& solution,
               CxLine plane);

// The boundary plane needing the least fabric. False when a boundary plane is missing.
// When no boundary plane can be balanced with areas that are not negative the areas
// stay 0 and the objective kNoObjective; with N = 0 and M = 0 it succeeds at once.
bool FindFabricArea(const CSectionAnalyzer& model, double zp, double N, double M, CxFlcSolution& solution,
                    double tolerance);

// The boundary plane needing the least fabric at layer 0, layer 1 held at zero: on each
// edge the planes whose moment about layer 0 balances the loads (found by bisection to
// momentTolerance, in MN.m), layer 0 then taking the rest of N in tension; an area below
// tolerance (m²) is none. False when a boundary plane is missing or a bisection does not
// converge; the objective stays kNoObjective when no such plane stretches layer 0 with an
// area that is not negative.
bool FindFabricAreaAtLevel(const CSectionAnalyzer& model, double zp, double N, double M, CxFlcSolution& solution,
                           double tolerance, double momentTolerance);
