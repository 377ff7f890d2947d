// Shear under Eurocode 2 (EN 1992-1-1 6.2 with NF EN 1992-1-1/NA): the resistance of the
// member without shear reinforcement (6.2.2), the variable-angle truss of the links (6.2.3)
// and, on the same truss, the share of the bonded fabric as the FRP guides write it
// (fib 14, CNR-DT 200: VRd,f = (Af/sf) zf ffed (cot θ + cot β) sin β).
//
// The formulas are pure functions in MN, m and MPa, so that an example can be checked at its
// own θ; CheckEc2Shear applies them to a record.
#pragma once

#include "DesignCode.h"

#include <optional>

class CProjectData;
struct EluResult;

// The numbers of 6.2, each with its source.
struct Ec2ShearValues {
    CodeValue concreteCoefficient; // CRd,c γc = 0.18
    CodeValue normalStressFactor;  // k1 = 0.15
    CodeValue minimumCoefficient;  // 0.035 of vmin = 0.035 k^1.5 fck^0.5
    CodeValue largestSizeFactor;   // k ≤ 2
    CodeValue largestSteelRatio;   // ρl ≤ 0.02
    CodeValue largestNormalStress; // σcp ≤ 0.2 fcd: the ratio to fcd
    CodeValue leverArmRatio;       // z = 0.9 d
    CodeValue leastCotTheta;       // 1 ≤ cot θ
    CodeValue greatestCotTheta;    // cot θ ≤ 2.5
};
const Ec2ShearValues& Ec2Shear();

// k = 1 + √(200 / d), d in mm, at most 2.
double Ec2SizeFactor(double effectiveDepth);
// ρl = Asl / (bw d), at most 0.02.
double Ec2SteelRatio(double tensionSteelArea, double webWidth, double effectiveDepth);
// σcp = NEd / Ac (compression positive, MPa), at most 0.2 fcd; tension is kept as it is.
double Ec2ShearNormalStress(double meanNormalStress, double fcd);
// vmin = 0.035 k^1.5 fck^0.5 (MPa).
double Ec2MinimumShearStress(double sizeFactor, double fck);

// A member without shear reinforcement; ρl and σcp as 6.2.2 uses them (within their caps).
struct Ec2ConcreteShear {
    double webWidth = 0.0;       // bw (m)
    double effectiveDepth = 0.0; // d (m)
    double steelRatio = 0.0;     // ρl
    double normalStress = 0.0;   // σcp (MPa)
    double fck = 0.0;
    double gammaC = 0.0;
};
// VRd,c = [CRd,c k (100 ρl fck)^(1/3) + k1 σcp] bw d, at least (vmin + k1 σcp) bw d (MN).
double Ec2ConcreteShearResistance(const Ec2ConcreteShear& member);

// ν1 = 0.6 (1 − fck / 250), the strength reduction of concrete cracked in shear.
CodeValue Ec2StrutStrengthReduction(double fck);
// αcw by the mean compressive stress NEd / Ac (not capped: its steps run to fcd), 1 without
// compression.
CodeValue Ec2CompressionFactor(double meanNormalStress, double fcd);

// The struts of the truss.
struct Ec2Strut {
    double webWidth = 0.0;          // bw (m)
    double leverArm = 0.0;          // z (m)
    double strengthReduction = 0.0; // ν1
    double fcd = 0.0;
    double compressionFactor = 1.0; // αcw
    double linkAngle = 0.0;         // α (rad)
};
// VRd,max = αcw bw z ν1 fcd (cot θ + cot α) / (1 + cot² θ) (MN).
double Ec2StrutResistance(const Ec2Strut& strut, double cotTheta);
// The largest cot θ within [1, 2.5] at which the struts carry VEd (the truss then needs the
// least reinforcement); none when the struts crush at every angle. Solved in closed form.
std::optional<double> Ec2StrutCotTheta(const Ec2Strut& strut, double shearForce);

// What a section per length of 1 m²/m at an angle to the axis, stressed to stress, carries
// across the truss: z stress (cot θ + cot angle) sin angle (MN per m²/m). VRd,s is Asw/s
// times that of the links, VRd,f is Af/sf times that of the fabric, and the links needed at
// θ are VEd over that of the links.
double Ec2TrussResistancePerSection(double leverArm, double stress, double cotTheta, double angle);

// The longitudinal tension steel of the shear check: d from the more compressed fibre (the
// top for a moment about zp of zero or more, which compresses the upper fibre) to the
// centroid of the steel layers in the other half of the height (a layer at mid-height is in
// neither), and their area. Without any, d is taken as 0.9 h and the area is 0.
struct Ec2TensionSteel {
    double effectiveDepth = 0.0;
    double area = 0.0;
};
Ec2TensionSteel Ec2TensionSteelOf(const CProjectData& project, double moment);

// The design strength of the fabric, Ef ηa εfk / γf: a closed wrap breaks, it does not
// debond.
double Ec2FabricDesignStrength(const CProjectData& project);

// The shear check of the fundamental record under Eurocode 2 (see ShearCheck.h).
void CheckEc2Shear(CProjectData& project);
// Whether the check found the struts crushed: it then keeps cot θ = 1 with VRd,max there,
// below VEd. A truss at cot θ = 1 that holds has VRd,max ≥ VEd there, as the angle was
// chosen by that very comparison.
bool Ec2StrutsCrush(const EluResult& record);
