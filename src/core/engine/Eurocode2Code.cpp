// Eurocode 2 (NF EN 1992-1-1/NA): see Eurocode2Code.h.
#include "Eurocode2Code.h"

#include "Eurocode2Concrete.h"
#include "MaterialLaws.h"
#include "project/CProjectData.h"

#include <algorithm>
#include <cmath>

namespace {

// Windows-1252, as every text of the core.
constexpr const char* kFactorsSource = "NF EN 1992-1-1/NA, 2.4.2.4 (tableau 2.1N)";
constexpr const char* kServiceSource = "NF EN 1992-1-1/NA, 7.2";
constexpr const char* kSteelSource = "NF EN 1992-1-1/NA, 3.2.7 et annexe C";
constexpr const char* kShearSource = "NF EN 1992-1-1/NA, 6.2.3";
constexpr const char* kApproval = "Avis Technique du syst\xE8me";
constexpr const char* kFabricRuptureSource = "CNR-DT 200 R1/2013, 3.4.1 : \xE9" "tat limite de rupture";
constexpr const char* kDebondingSource = "CNR-DT 200 R1/2013, 4.1.4 : d\xE9" "collement interm\xE9" "diaire";
constexpr const char* kGivenDebondingSource = "Avis Technique du syst\xE8me : d\xE9" "collement";
constexpr const char* kNoAreaFactor = "NF EN 1992-1-1/NA et CNR-DT 200 R1/2013";

// The horizontal branch has no strain limit: a bound far beyond any real strain keeps the
// engine's planes finite, and no check reaches it.
constexpr double kHorizontalBranchStrain = 0.2;
struct SteelClass {
    double characteristicStrain; // εuk
    double hardening;            // k = (ft/fy)k
};

// Classes A, B and C of annex C, table C.1.
constexpr SteelClass kSteelClasses[] = {{0.025, 1.05}, {0.05, 1.08}, {0.075, 1.15}};

// ClasseAcier is clamped to 2, so any larger index reads class C and the array is never read past
// its end; for example, 5 gives {0.075, 1.15}.
SteelClass ClassOf(const CProjectData& p) { return kSteelClasses[std::min<unsigned>(p.ClasseAcier, 2)]; }

} // namespace

std::string Eurocode2Code::Name() const { return "Eurocode 2 (NF EN 1992-1-1/NA)"; }

double Eurocode2Code::TensileStrength(const CProjectData& p) const { return Ec2TensileStrength(p.fc); }

// Without an exposure of classes XD, XF or XS the characteristic combination has no
// compression limit: the linear law then holds up to fck, and the check keeps that bound.
double Eurocode2Code::ServiceConcreteLimit(const CProjectData& p) const
{
    // With K1Applique set, the limit is k1 fck, so fc 30 gives 18 MPa; otherwise it is fc itself.
    return p.K1Applique ? kEc2ConcreteServiceFactor * p.fc : p.fc;
}

// The limit is returned negative, the sign of tension where compression is positive; fe 500 gives
// −400 MPa.
double Eurocode2Code::ServiceSteelLimit(const CProjectData& p) const { return -kEc2SteelServiceFactor * p.fe; }

// The service modulus comes from the ratio αe, so with AlphaE 15 it is Es / 15.
double Eurocode2Code::ServiceConcreteModulus(const CProjectData& p) const { return CProjectData::Es / p.AlphaE; }

CodeValue Eurocode2Code::FabricServiceLimit(const CProjectData& p) const
{
    // The system's approval gives the bound, negated like the steel limit.
    return {-p.SystemeSigmaElsMax, kApproval};
}

PartialFactors Eurocode2Code::Factors(Situation situation) const
{
    // Fundamental situations take γc 1.5 and γs 1.15; any other situation falls through to 1.2 and
    // 1.0.
    if (situation == Situation::Fundamental)
        return {{1.5, kFactorsSource}, {1.15, kFactorsSource}};
    return {{1.2, kFactorsSource}, {1.0, kFactorsSource}};
}

UltimateConcreteLaw Eurocode2Code::ConcreteLaw(const CProjectData& p, Situation situation) const
{
    const ConcreteStrains strains = Ec2ConcreteStrains(p.fc);
    // fcd = αcc fck / γc, so fc 30 in the fundamental situation gives 30 / 1.5 = 20 MPa.
    const double fcd = kEc2AlphaCc * p.fc / Factors(situation).concrete.value;
    return {fcd, strains.endStrain, strains.crushingStrain, strains.exponent};
}

CodeValue Eurocode2Code::SteelRuptureStrain(const CProjectData& p) const
{
    // With a horizontal branch the class is ignored and only the far bound is returned.
    if (p.PalierHorizontal)
        return {kHorizontalBranchStrain, kSteelSource};
    // εud = 0.9 εuk, so class B (index 1) gives 0.9 × 0.05 = 0.045.
    return {kEc2DesignToCharacteristicStrain * ClassOf(p).characteristicStrain, kSteelSource};
}

SteelHardening Eurocode2Code::SteelBranch(const CProjectData& p) const
{
    // A hardening ratio of 1 with zero strain leaves the branch flat, whatever the class.
    if (p.PalierHorizontal)
        return {1.0, 0.0};
    const SteelClass steel = ClassOf(p);
    return {steel.hardening, steel.characteristicStrain};
}

FabricUltimateLaw Eurocode2Code::FabricUltimate(const CProjectData& p, const FabricLayerShape& layer) const
{
    const FabricDesignStrains strains = Ec2FabricDesignStrains(p, layer);
    // On a tie, rupture wins, so the rupture source is named whenever its strain is not larger.
    const bool rupture = strains.rupture <= strains.debonding;
    const char* source = rupture ? kFabricRuptureSource : strains.debondingGiven ? kGivenDebondingSource
                                                                                   : kDebondingSource;
    // The strain is the smaller of the two; the last flag is true only when εfdd was computed
    // rather than given.
    return {{1.0, kNoAreaFactor}, {std::min(strains.rupture, strains.debonding), source}, true, !strains.debondingGiven};
}

// The debonding strain governs the bond; the approval's interface stress is an option.
bool Eurocode2Code::ChecksInterfaceStress(const CProjectData& p) const { return p.VerifInterface != 0; }

CodeValue Eurocode2Code::ShearSteelFactor(const CProjectData&) const { return {1.15, kShearSource}; }

const DesignCode& Eurocode2()
{
    // The function-local static is built once on the first call, and every caller shares that
    // single instance.
    static const Eurocode2Code code;
    return code;
}

FabricDesignStrains Ec2FabricDesignStrains(const CProjectData& p, const FabricLayerShape& layer)
{
    FabricDesignStrains strains;
    strains.rupture = Ec2FabricRuptureStrain(p);
    // Only a positive EpsFdd counts as given; zero or a negative value makes the strain computed
    // from the debonding stress.
    strains.debondingGiven = p.EpsFdd > 0.0;
    // The thickness goes from m to mm, as Ec2DebondingStress reads it, and dividing the stress by
    // Ef turns it into a strain.
    strains.debonding = strains.debondingGiven
                            ? p.EpsFdd
                            : Ec2DebondingStress(p.SystemeEf, layer.thickness * 1000.0, layer.widthRatio, p.fc,
                                                 p.Kq, p.GammaFd, p.FC)
                                  / p.SystemeEf;
    return strains;
}

// For example, ηa 0.95, εfk 0.015 and γf 1.1 give 0.01425 / 1.1 ≈ 0.01295.
double Ec2FabricRuptureStrain(const CProjectData& p) { return p.EtaA * p.EpsFk / p.GammaF; }

double Ec2DebondingStress(double Ef, double thicknessMm, double widthRatio, double fck, double kq, double gammaFd,
                          double confidenceFactor)
{
    const double kb = Ec2DebondingWidthFactor(widthRatio);
    // With fck 30: fcm is 38 and fctm ≈ 2.90, so √(38 × 2.90) ≈ 10.5 MPa.
    const double concrete = std::sqrt(Ec2MeanStrength(fck) * Ec2TensileStrength(fck));
    return kq / gammaFd
           * std::sqrt(2.0 * Ef * kb * kEc2DebondingFractureFactor * concrete / (thicknessMm * confidenceFactor));
}

double Ec2DebondingWidthFactor(double widthRatio)
{
    // bf/b is held within [0.25, 1], and the outer max keeps kb ≥ 1. At a ratio of 1 the root is
    // √0.5, raised to 1; at 0.25 it is √1.4 ≈ 1.18.
    const double ratio = std::min(std::max(widthRatio, kEc2LeastWidthRatio), 1.0);
    return std::max(1.0, std::sqrt((2.0 - ratio) / (1.0 + ratio)));
}
