// The concrete of EN 1992-1-1: see Eurocode2Concrete.h.
#include "Eurocode2Concrete.h"

#include <cmath>

namespace {

// Table 3.1 keeps the values of normal strength up to this class.
constexpr double kNormalStrengthLimit = 50.0;

// The factor shrinks fast with fck: fck 70 gives 0.2⁴ = 0.0016.
double HighStrengthFactor(double fck) { return std::pow((90.0 - fck) / 100.0, 4.0); }

} // namespace

double Ec2MeanStrength(double fck) { return fck + 8.0; }

double Ec2TensileStrength(double fck)
{
    // Up to fck 50 the power law applies, so fck 30 gives 0.30 × 30^(2/3) ≈ 2.90 MPa.
    if (fck <= kNormalStrengthLimit)
        return 0.30 * std::pow(fck, 2.0 / 3.0);
    // Above fck 50 the log form applies, so fck 60 gives fcm 68 and 2.12 ln 7.8 ≈ 4.35 MPa.
    return 2.12 * std::log(1.0 + Ec2MeanStrength(fck) / 10.0);
}

// fck 30 gives fcm 38 and 22000 × 3.8^0.3 ≈ 32800 MPa.
double Ec2SecantModulus(double fck) { return 22000.0 * std::pow(Ec2MeanStrength(fck) / 10.0, 0.3); }

ConcreteStrains Ec2ConcreteStrains(double fck)
{
    if (fck <= kNormalStrengthLimit)
        return {0.002, 0.0035, 2.0};
    const double factor = HighStrengthFactor(fck);
    // For fck 70: εc2 = (2 + 0.085 × 20^0.53) ‰ ≈ 2.42 ‰, εcu2 = 2.6 + 35 × 0.0016 ≈ 2.66 ‰, and n
    // ≈ 1.44.
    return {(2.0 + 0.085 * std::pow(fck - kNormalStrengthLimit, 0.53)) / 1000.0, (2.6 + 35.0 * factor) / 1000.0,
            1.4 + 23.4 * factor};
}

RisingBranch ParabolaRisingBranch(double strength, double endStrain, double exponent)
{
    // Ec2ConcreteStrains returns exactly 2.0 up to fck 50, so this exact comparison picks the
    // single parabola there.
    if (exponent == 2.0)
        return {{0.0, endStrain}, {CxPolynome::Parabola(0.0, 0.0, endStrain, strength, 0.0)}};
    const auto stress = [&](double u) { return strength * (1.0 - std::pow(1.0 - u, exponent)); };
    const auto slope = [&](double u) { return strength * exponent * std::pow(1.0 - u, exponent - 1.0) / endStrain; };
    RisingBranch branch;
    for (int i = 0; i <= kRisingBranchPieces; ++i) {
        const double rest = 1.0 - static_cast<double>(i) / kRisingBranchPieces;
        // The knots sit at (1 − rest²) εc2 and crowd toward εc2: with 8 pieces the first spans
        // 0.234 εc2 and the last only 0.0156 εc2.
        branch.knots.push_back((1.0 - rest * rest) * endStrain);
    }
    for (int i = 0; i < kRisingBranchPieces; ++i) {
        const double a = branch.knots[static_cast<std::size_t>(i)];
        const double b = branch.knots[static_cast<std::size_t>(i) + 1];
        // Each cubic matches the law's stress and slope at both of its knots, so the pieces join
        // smoothly.
        branch.pieces.push_back(CxPolynome::Hermite(a, stress(a / endStrain), slope(a / endStrain), b,
                                                    stress(b / endStrain), slope(b / endStrain)));
    }
    return branch;
}
