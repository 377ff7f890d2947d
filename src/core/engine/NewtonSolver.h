// The strain plane that carries exactly (N, M): Newton's method on the strains of the
// bottom and top fibres, x = (εb, εt), with a finite-difference Jacobian J:
//     x <- x - J⁻¹ r(x),   r = (N(x) - N, M(x) - M)
// until |r| <= 1e-4 in both components.
#pragma once

class CSectionAnalyzer;
class CxFlcSolution;

// Service laws: starts with the top fibre compressed for M >= 0, stretched otherwise;
// at most 199 updates.
bool SolveEls(const CSectionAnalyzer& model, double zp, double N, double M, CxFlcSolution& solution);
// Ultimate laws: starts with the top fibre compressed; each step limited to 1e-4 per
// fibre; at most 299 updates.
bool SolveElu(const CSectionAnalyzer& model, double zp, double N, double M, CxFlcSolution& solution);
