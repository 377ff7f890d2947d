// Material functions of the limit-state rules.
#include "MaterialLaws.h"

#include <algorithm>
#include <cmath>

namespace Material {

// For example, fc 25 gives 0.6 + 1.5 = 2.1 MPa.
double TensileStrength(double fc) { return 0.6 + 0.06 * fc; }

double ServiceConcreteLimit(double fc) { return 0.6 * fc; }

double ServiceConcreteModulus(double Es) { return Es / 15.0; }

double BondCoefficient(std::uint8_t typeArmatures)
{
    switch (typeArmatures) {
    case 0: return 1.0;
    case 1: return 1.6;
    case 2: return 1.3;
    // An unknown code gives η 0, which turns the √(η ftj) bound of SteelServiceLimit to zero.
    default: return 0.0;
    }
}

double DurationCoefficient(std::uint8_t dureeChargement)
{
    switch (dureeChargement) {
    case 0: return 0.85;
    case 1: return 0.9;
    case 2: return 1.0;
    default: return 0.0;
    }
}

double SteelServiceLimit(std::uint8_t fissuration, std::uint8_t typeArmatures, double fe, double ftj)
{
    const double eta = BondCoefficient(typeArmatures);
    switch (fissuration) {
    // Example at level 1: fe 500, η 1.6 and ftj 2.1 give 110 √3.36 ≈ 201.6, below 333.3, so the
    // limit is -201.6.
    case 0: return -fe;
    case 1: return -std::min(2.0 / 3.0 * fe, 110.0 * std::sqrt(eta * ftj));
    case 2: return -std::min(0.5 * fe, 90.0 * std::sqrt(eta * ftj));
    default: return 0.0;
    }
}

double UltimateConcreteStrength(double fc, std::uint8_t dureeChargement, double gammaB)
{
    // Example: fc 25, duration class 2 (θ 1.0) and γb 1.5 give 0.85 × 25 / 1.5 ≈ 14.17 MPa.
    return 0.85 * fc / (DurationCoefficient(dureeChargement) * gammaB);
}

} // namespace Material
