// The values each input field of the project record accepts: the input pages refuse a
// value outside its range, and the plausibility check refuses a record that holds one
// (a project file or the command line can bring any value).
#pragma once

#include <cstddef>
#include <string>

struct InputRange {
    double minimum;
    double maximum;
};

namespace InputRanges {

// b, h, bs, hs, bi, hi, bn (m): a section needs a size.
constexpr InputRange kSectionDimension{0.001, 100.0};
// As1..As4 (m²), zAs1..zAs4 (m), AtSt (m²/m).
constexpr InputRange kSteel{0.0, 100.0};
// Alphas, Alphaf (rad): a little above pi, so that a typed 180 degrees passes whatever
// the rounding of the angle unit.
constexpr InputRange kAngle{0.0, 3.1416926535897933};
// fc, fe (MPa).
constexpr InputRange kStrength{0.0, 1000.0};
// gG1 .. gQ3.
constexpr InputRange kFactor{0.0, 100.0};
// nAfs1 .. nAfi3, nAft.
constexpr InputRange kPlies{0.0, 5.0};
// bAfs1 .. bAfi3, eAfs2, eAfi2, bAft, sAft (m).
constexpr InputRange kFabricDimension{0.0, 100.0};
// AlphaE: the modular ratio of the service state.
constexpr InputRange kModularRatio{1.0, 50.0};
// EpsFk: a fabric's characteristic rupture strain.
constexpr InputRange kFabricRuptureStrain{0.001, 0.05};
// EpsFdd: a debonding strain given by the approval; 0 lets the formula give it.
constexpr InputRange kDebondingStrain{0.0, 0.05};
// GammaF, GammaFd, FC: partial and confidence factors are at least 1.
constexpr InputRange kPartialFactor{1.0, 3.0};
// EtaA: an environmental conversion factor reduces.
constexpr InputRange kConversionFactor{0.5, 1.0};
// Kq: 1 for concentrated loads up to 1.25 for distributed ones.
constexpr InputRange kLoadShapeFactor{1.0, 1.25};
// SystemeEf (MPa): from glass fabrics (some 20 GPa) to high-modulus carbon laminates.
constexpr InputRange kSystemModulus{1000.0, 1000000.0};
// SystemeEpaisseur (m): a ply of a hundredth of a millimetre up to a laminate of 10 mm.
constexpr InputRange kSystemThickness{0.00001, 0.01};
// SystemeSigmaElsMax (MPa).
constexpr InputRange kSystemServiceStress{1.0, 5000.0};
// SystemeTauMax (MPa).
constexpr InputRange kSystemInterfaceStress{0.1, 20.0};
// SystemeAncrage (m).
constexpr InputRange kSystemAnchorage{0.01, 2.0};
// Alphas under Eurocode 2 (rad): links between 45° and 90° to the beam's axis, EN 1992-1-1
// 9.2.2(1), with the same allowance for rounding as kAngle.
constexpr InputRange kEurocodeLinkAngle{0.78539816339744828 - 1e-6, 1.5707963267948966 + 1e-6};
// fc under Eurocode 2: the classes C12 to C90 of its table 3.1.
constexpr InputRange kEurocodeConcrete{12.0, 90.0};

} // namespace InputRanges

// A numeric input field with a limited range: its name in the record and its unit group.
struct RangedField {
    const char* name;
    InputRange range;
    int unitGroup; // -1: a plain number
};

// The range of a field of that name, or nullptr when the field takes any finite value
// (loads, zp, zAf) or is not a numeric input.
const RangedField* FindRangedField(const std::string& name);

// The most characters an identification text takes (the names are long enough for a title,
// the codes and the engineer's name short), or 0 for a field that is not one.
std::size_t TextLengthLimit(const std::string& name);
