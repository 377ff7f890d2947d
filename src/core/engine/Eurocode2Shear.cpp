// Shear under Eurocode 2: see Eurocode2Shear.h.
#include "Eurocode2Shear.h"

#include "Eurocode2Code.h"
#include "ShearCheck.h"
#include "VerdictTexts.h"
#include "project/CProjectData.h"
#include "shell/Languages.h"

#include <algorithm>
#include <cmath>

namespace {

// Windows-1252, as every text of the core.
constexpr const char* kMemberSource = "NF EN 1992-1-1/NA, 6.2.2(1)";
constexpr const char* kMinimumSource = "EN 1992-1-1, 6.2.2(1) (6.3N), valeur recommand\xE9" "e";
constexpr const char* kCapsSource = "EN 1992-1-1, 6.2.2(1)";
constexpr const char* kLeverArmSource = "EN 1992-1-1, 6.2.3(1)";
constexpr const char* kStrutAngleSource = "NF EN 1992-1-1/NA, 6.2.3(2) (6.7N)";
constexpr const char* kReductionSource = "EN 1992-1-1, 6.2.3(3) (6.6N)";
constexpr const char* kCompressionSource = "NF EN 1992-1-1/NA, 6.2.3(3) (6.11aN)";

// k = 1 + √(200 / d) reads d in mm; (100 ρl fck)^(1/3) reads ρl in percent.
constexpr double kSizeFactorDepth = 200.0;
constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kPercent = 100.0;
// ν = 0.6 (1 − fck / 250) of 6.6N.
constexpr double kReductionFactor = 0.6;
constexpr double kReductionStrength = 250.0;
// The steps of αcw in σcp / fcd (6.11aN): 1 + σcp/fcd up to 0.25, 1.25 up to 0.5, then
// 2.5 (1 − σcp/fcd) down to 0 at fcd.
constexpr double kFirstCompressionStep = 0.25;
constexpr double kSecondCompressionStep = 0.5;
constexpr double kCompressionPlateau = 1.25;
constexpr double kCompressionSlope = 2.5;
// A section without longitudinal tension steel has no d of its own; 0.9 h stands for it,
// the usual depth of the steel that such a section would have, and ρl is 0.
constexpr double kDepthWithoutTensionSteel = 0.9;

} // namespace

const Ec2ShearValues& Ec2Shear()
{
    static const Ec2ShearValues values{{0.18, kMemberSource},    {0.15, kMemberSource},    {0.035, kMinimumSource},
                                       {2.0, kCapsSource},       {0.02, kCapsSource},      {0.2, kCapsSource},
                                       {0.9, kLeverArmSource},   {1.0, kStrutAngleSource}, {2.5, kStrutAngleSource}};
    return values;
}

double Ec2SizeFactor(double effectiveDepth)
{
    const double k = 1.0 + std::sqrt(kSizeFactorDepth / (effectiveDepth * kMillimetresPerMetre));
    return std::min(k, Ec2Shear().largestSizeFactor.value);
}

double Ec2SteelRatio(double tensionSteelArea, double webWidth, double effectiveDepth)
{
    return std::min(tensionSteelArea / (webWidth * effectiveDepth), Ec2Shear().largestSteelRatio.value);
}

double Ec2ShearNormalStress(double meanNormalStress, double fcd)
{
    return std::min(meanNormalStress, Ec2Shear().largestNormalStress.value * fcd);
}

double Ec2MinimumShearStress(double sizeFactor, double fck)
{
    return Ec2Shear().minimumCoefficient.value * std::pow(sizeFactor, 1.5) * std::sqrt(fck);
}

// Stresses in MPa times an area in m² give MN.
double Ec2ConcreteShearResistance(const Ec2ConcreteShear& m)
{
    const Ec2ShearValues& code = Ec2Shear();
    const double k = Ec2SizeFactor(m.effectiveDepth);
    const double cRdc = code.concreteCoefficient.value / m.gammaC;
    const double steel = cRdc * k * std::cbrt(kPercent * m.steelRatio * m.fck);
    const double concrete = std::max(steel, Ec2MinimumShearStress(k, m.fck));
    return (concrete + code.normalStressFactor.value * m.normalStress) * m.webWidth * m.effectiveDepth;
}

CodeValue Ec2StrutStrengthReduction(double fck)
{
    return {kReductionFactor * (1.0 - fck / kReductionStrength), kReductionSource};
}

// Beyond fcd the axial force alone crushes the concrete: αcw then falls below 0 and no
// strut is left.
CodeValue Ec2CompressionFactor(double meanNormalStress, double fcd)
{
    if (!(meanNormalStress > 0.0))
        return {1.0, kCompressionSource};
    const double ratio = meanNormalStress / fcd;
    if (ratio <= kFirstCompressionStep)
        return {1.0 + ratio, kCompressionSource};
    if (ratio <= kSecondCompressionStep)
        return {kCompressionPlateau, kCompressionSource};
    return {kCompressionSlope * (1.0 - ratio), kCompressionSource};
}

namespace {

// αcw bw z ν1 fcd: VRd,max without its angles.
double StrutCapacity(const Ec2Strut& s)
{
    return s.compressionFactor * s.webWidth * s.leverArm * s.strengthReduction * s.fcd;
}

double Cotangent(double angle) { return std::cos(angle) / std::sin(angle); }

} // namespace

double Ec2StrutResistance(const Ec2Strut& strut, double cotTheta)
{
    return StrutCapacity(strut) * (cotTheta + Cotangent(strut.linkAngle)) / (1.0 + cotTheta * cotTheta);
}

namespace {

// The cot θ within the bounds at which the struts resist most: the maximum of
// (c + cot α) / (1 + c²) lies at c = √(1 + cot² α) − cot α, at most 1 for links at 90° or
// less, so that their struts resist less and less from cot θ = 1 to 2.5.
double StrongestCotTheta(const Ec2Strut& strut)
{
    const Ec2ShearValues& code = Ec2Shear();
    const double cotAlpha = Cotangent(strut.linkAngle);
    const double peak = std::sqrt(1.0 + cotAlpha * cotAlpha) - cotAlpha;
    if (!(peak > code.leastCotTheta.value))
        return code.leastCotTheta.value;
    return std::min(peak, code.greatestCotTheta.value);
}

} // namespace

// Beyond the strongest angle the resistance falls, so that the struts carry VEd from there
// up to the upper root of VRd,max(c) = VEd, that is, with A = αcw bw z ν1 fcd and
// c = cot θ, of VEd c² − A c + VEd − A cot α = 0.
std::optional<double> Ec2StrutCotTheta(const Ec2Strut& strut, double shearForce)
{
    const double capacity = StrutCapacity(strut);
    const double strongest = StrongestCotTheta(strut);
    // Written so that a force or a capacity that is not a number finds no angle.
    if (!(capacity > 0.0 && Ec2StrutResistance(strut, strongest) >= shearForce))
        return std::nullopt;
    const double greatest = Ec2Shear().greatestCotTheta.value;
    if (Ec2StrutResistance(strut, greatest) >= shearForce)
        return greatest;
    // Only links leaning far back resist less than nothing at cot θ = 2.5.
    if (!(shearForce > 0.0))
        return strongest;
    const double discriminant =
        capacity * capacity - 4.0 * shearForce * (shearForce - capacity * Cotangent(strut.linkAngle));
    const double upper = (capacity + std::sqrt(std::max(discriminant, 0.0))) / (2.0 * shearForce);
    // Rounding may leave the root beyond the ends just tested.
    return std::min(std::max(upper, strongest), greatest);
}

bool Ec2StrutsCrush(const EluResult& record)
{
    return record.CotTheta == Ec2Shear().leastCotTheta.value && !(record.VRdmax >= std::abs(record.VElu));
}

// (cot θ + cot α) sin α, written cos α + sin α cot θ so that it holds for bars along the
// axis too.
double Ec2TrussResistancePerSection(double leverArm, double stress, double cotTheta, double angle)
{
    return leverArm * stress * (std::cos(angle) + std::sin(angle) * cotTheta);
}

// A positive moment about zp compresses the upper fibre (the engine's moments are the sum
// of (z − zp) F, compression positive).
Ec2TensionSteel Ec2TensionSteelOf(const CProjectData& p, double moment)
{
    const bool upperCompressed = moment >= 0.0;
    const double middle = p.h / 2.0;
    double area = 0.0;
    double firstMoment = 0.0;
    for (const SteelLayer& layer : p.SteelLayers) {
        if (upperCompressed ? layer.level < middle : layer.level > middle) {
            area += layer.area;
            firstMoment += layer.area * layer.level;
        }
    }
    if (!(area > 0.0))
        return {kDepthWithoutTensionSteel * p.h, 0.0};
    const double centroid = firstMoment / area;
    return {upperCompressed ? p.h - centroid : centroid, area};
}

double Ec2FabricDesignStrength(const CProjectData& p) { return p.SystemeEf * Ec2FabricRuptureStrain(p); }

namespace {

// The struts crush at every angle allowed: no reinforcement can help, the fabric is not
// asked for (Afsf stays "impossible").
void StrutsCrush(CProjectData& p)
{
    EluResult& r = p.Elu;
    r.VfReq = 0.0;
    r.VfLaid = 0.0;
    r.AfsfLaid = ShearFabricLaid(p);
    r.Afsf = -1.0;
    r.bNoFabricShear = 0.0;
    r.bShearOk = 0;
    p.bVerifOk = 0;
    r.VerifELUTMessage = GetText(Verdict::kShearStrutsCrush);
}

// The truss of 6.2.3 at the largest cot θ the struts allow; the concrete adds nothing to it.
void CheckTruss(CProjectData& p, double shearForce, double fcd)
{
    EluResult& r = p.Elu;
    const double fywd = p.fe / DesignCodeOf(p).ShearSteelFactor(p).value;
    const double meanStress = r.NElu / p.Asection;
    const Ec2Strut strut{p.bn,
                         r.zShear,
                         Ec2StrutStrengthReduction(p.fc).value,
                         fcd,
                         Ec2CompressionFactor(meanStress, fcd).value,
                         p.Alphas};
    const std::optional<double> cotTheta = Ec2StrutCotTheta(strut, shearForce);
    // Crushed struts are shown at the steepest angle allowed (see Ec2StrutsCrush).
    r.CotTheta = cotTheta.value_or(Ec2Shear().leastCotTheta.value);
    r.Beta_u = std::atan2(1.0, r.CotTheta);
    r.VRdmax = Ec2StrutResistance(strut, r.CotTheta);
    r.Vb = 0.0;
    r.Vs = p.AtSt * Ec2TrussResistancePerSection(r.zShear, fywd, r.CotTheta, p.Alphas);
    if (!cotTheta) {
        StrutsCrush(p);
        return;
    }
    SettleShearFabric(p, shearForce, Ec2TrussResistancePerSection(p.zf, p.SigmaFu, r.CotTheta, p.Alphaf));
}

} // namespace

void CheckEc2Shear(CProjectData& p)
{
    EluResult& r = p.Elu;
    // Shear resistance does not depend on the direction of V.
    const double shearForce = std::abs(r.VElu);
    const DesignCode& code = DesignCodeOf(p);
    const double fcd = code.ConcreteLaw(p, Situation::Fundamental).strength;
    const Ec2TensionSteel steel = Ec2TensionSteelOf(p, r.MElu);
    r.Tau_u = 0.0;
    r.k = 0.0;
    r.dShear = steel.effectiveDepth;
    r.zShear = Ec2Shear().leverArmRatio.value * r.dShear;
    r.RhoL = Ec2SteelRatio(steel.area, p.bn, r.dShear);
    r.SigmaCp = Ec2ShearNormalStress(r.NElu / p.Asection, fcd);
    r.Sigma_xu = r.SigmaCp;
    r.VRdc = Ec2ConcreteShearResistance(
        {p.bn, r.dShear, r.RhoL, r.SigmaCp, p.fc, code.Factors(Situation::Fundamental).concrete.value});
    r.VRdmax = 0.0;
    r.CotTheta = 0.0;
    r.Beta_u = 0.0;
    if (shearForce <= r.VRdc) {
        // No shear reinforcement needed: the concrete alone, no truss and no fabric counted.
        r.Vb = r.VRdc;
        r.Vs = 0.0;
        SettleShearFabric(p, shearForce, 0.0);
        return;
    }
    CheckTruss(p, shearForce, fcd);
}
