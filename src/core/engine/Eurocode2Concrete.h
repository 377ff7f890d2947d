// The concrete of EN 1992-1-1 at the ultimate state (3.1.7, table 3.1): the strains and
// the exponent of the parabola-rectangle law by fck, and its rising branch as polynomial
// pieces for the engine's laws.
#pragma once

#include "CxPolynome.h"

#include <vector>

// fcm = fck + 8 (MPa).
double Ec2MeanStrength(double fck);
// fctm = 0.30 fck^(2/3) up to C50/60, 2.12 ln(1 + fcm/10) above (MPa).
double Ec2TensileStrength(double fck);
// Ecm = 22 (fcm/10)^0.3 GPa, in MPa.
double Ec2SecantModulus(double fck);

struct ConcreteStrains {
    double endStrain = 0.0;      // εc2
    double crushingStrain = 0.0; // εcu2
    double exponent = 0.0;       // n
};

// Table 3.1 by its formulas (not its rounded figures): 2 ‰, 3.5 ‰ and 2 up to fck 50 MPa;
// above, εc2 = 2.0 + 0.085 (fck − 50)^0.53 ‰, εcu2 = 2.6 + 35 ((90 − fck)/100)^4 ‰ and
// n = 1.4 + 23.4 ((90 − fck)/100)^4.
ConcreteStrains Ec2ConcreteStrains(double fck);

// σ = strength [1 − (1 − ε/εc2)^n] for 0 ≤ ε ≤ εc2, as pieces between ascending knots
// from 0 to εc2: the exact parabola for n = 2; otherwise cubic pieces that match the
// law's value and slope at knots closer together toward εc2, where the curvature of an
// exponent below 2 grows. With kRisingBranchPieces pieces the stress is within 2e-4 of
// the strength and the resultant and its moment within 2e-5 of the law's, for n from 1.4.
struct RisingBranch {
    std::vector<double> knots;       // pieces.size() + 1
    std::vector<CxPolynome> pieces;
};
constexpr int kRisingBranchPieces = 8;
RisingBranch ParabolaRisingBranch(double strength, double endStrain, double exponent);
