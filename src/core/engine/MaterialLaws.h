// Material functions of the limit-state rules: strengths, moduli and limits derived
// from the project inputs. All in MPa; tensile limits are negative (compression positive).
#pragma once

#include <cstdint>

namespace Material {

constexpr double kConcreteCrushingStrain = 0.0035;  // εbu
constexpr double kParabolaEndStrain = 0.002;        // end of the parabola of the concrete law
constexpr double kGammaBFundamental = 1.5;
constexpr double kGammaBAccidental = 1.15;
constexpr double kGammaSFundamental = 1.15;
constexpr double kGammaSAccidental = 1.0;
constexpr double kSteelRuptureStrain = 0.01;

// ftj = 0.6 + 0.06 fc.
double TensileStrength(double fc);
// σbc = 0.6 fc.
double ServiceConcreteLimit(double fc);
// Eb = Es / 15.
double ServiceConcreteModulus(double Es);
// η by bar type: 1.0 plain, 1.6 high bond, 1.3 high bond below 6 mm; 0 otherwise.
double BondCoefficient(std::uint8_t typeArmatures);
// θ by load duration class: 0.85, 0.9, 1.0; 0 otherwise.
double DurationCoefficient(std::uint8_t dureeChargement);
// Steel service limit (negative) by cracking level: -fe, -min(2/3 fe, 110 √(η ftj)),
// -min(0.5 fe, 90 √(η ftj)); 0 for any other level.
double SteelServiceLimit(std::uint8_t fissuration, std::uint8_t typeArmatures, double fe, double ftj);
// fbu = 0.85 fc / (θ γb).
double UltimateConcreteStrength(double fc, std::uint8_t dureeChargement, double gammaB);

} // namespace Material
