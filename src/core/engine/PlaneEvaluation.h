// What a strain plane carries in a section model: the compressed concrete by exact
// integration of law(strain(z)) x width(z), and the force of every layer.
#pragma once

#include "CxMatrix.h"

class CSectionAnalyzer;
class CxFlcSolution;
class CxLine;

// Slope given to a flat compressed plane for the change of variable.
constexpr double kFlatSlope = 1e-10;
// A compressed zone shorter than this carries nothing.
constexpr double kMinCompressedHeight = 1e-10;

// Concrete part of a plane: Fbc, zbc, Epsbc, Sigbc, zNeutral, zThreshold and the stored
// plane. A flat compressed plane gets the slope kFlatSlope in the caller's copy, so that
// the change of variable from strain to level stays defined.
void EvaluateConcrete(const CSectionAnalyzer& model, CxLine& plane, CxFlcSolution& solution);

// Layer strains and stresses of the solution's plane.
void EvaluateLayers(const CSectionAnalyzer& model, const CxLine& plane, CxFlcSolution& solution);

// Normal force of the concrete and the layers, and their moment about zp, for a solution
// whose concrete and layers have been evaluated.
double CarriedForce(const CSectionAnalyzer& model, const CxFlcSolution& solution);
double CarriedMoment(const CSectionAnalyzer& model, const CxFlcSolution& solution, double zp);

// The plane through (bottom, strainBottom) and (top, strainTop), evaluated in full; stores
// N and M in the solution and returns the residual (N - targetN, M - targetM) as 2 x 1.
CxMatrix EvaluatePlane(const CSectionAnalyzer& model, double strainBottom, double strainTop, double zp,
                       double targetN, double targetM, CxFlcSolution& solution);

// Fibre strains and stresses, the compressed height and the layer levels of the
// solution's plane.
void FillSolution(const CSectionAnalyzer& model, CxFlcSolution& solution);
