// Eurocode 2 with the French National Annex (NF EN 1992-1-1/NA), the fabric treated as the
// current guides do (CNR-DT 200 R1/2013, fib 14): its strain counted from the strain at
// bonding, limited by rupture and by debonding. The record's parameters (steel class and
// branch, αe, k1, the fabric's factors) are read at every call.
#pragma once

#include "DesignCode.h"

class Eurocode2Code final : public DesignCode {
public:
    std::string Name() const override;
    double TensileStrength(const CProjectData& p) const override;
    double ServiceConcreteLimit(const CProjectData& p) const override;
    double ServiceSteelLimit(const CProjectData& p) const override;
    double ServiceConcreteModulus(const CProjectData& p) const override;
    CodeValue FabricServiceLimit(const CProjectData& p) const override;
    PartialFactors Factors(Situation situation) const override;
    UltimateConcreteLaw ConcreteLaw(const CProjectData& p, Situation situation) const override;
    CodeValue SteelRuptureStrain(const CProjectData& p) const override;
    SteelHardening SteelBranch(const CProjectData& p) const override;
    FabricUltimateLaw FabricUltimate(const CProjectData& p, const FabricLayerShape& layer) const override;
    bool ChecksInterfaceStress(const CProjectData& p) const override;
    CodeValue ShearSteelFactor(const CProjectData& p) const override;
};

const DesignCode& Eurocode2();

// The values of EN 1992-1-1 that the National Annex keeps and the code applies, named here
// so that the note states the figures the calculation used.
// αcc of 3.1.6(1).
constexpr double kEc2AlphaCc = 1.0;
// k1 and k3 of 7.2(2) and 7.2(5).
constexpr double kEc2ConcreteServiceFactor = 0.6;
constexpr double kEc2SteelServiceFactor = 0.8;
// εud = 0.9 εuk of 3.2.7(2).
constexpr double kEc2DesignToCharacteristicStrain = 0.9;
// kG,2 of CNR-DT 200 R1/2013 (mm), and the least bf/b taken in kb.
constexpr double kEc2DebondingFractureFactor = 0.10;
constexpr double kEc2LeastWidthRatio = 0.25;

// The parts of the fabric's design strain εfd = min(ηa εfk / γf, εfdd).
struct FabricDesignStrains {
    double rupture = 0.0;   // ηa εfk / γf
    double debonding = 0.0; // εfdd: given, or ffdd,2 / Ef
    bool debondingGiven = false;
};
FabricDesignStrains Ec2FabricDesignStrains(const CProjectData& p, const FabricLayerShape& layer);
// The fabric's design strain at rupture, ηa εfk / γf.
double Ec2FabricRuptureStrain(const CProjectData& p);

// The intermediate-crack debonding stress of CNR-DT 200 R1/2013 (4.1.4, eq. 4.6–4.8 with
// kG,2 = 0.10 mm), in N and mm: ffdd,2 = (kq / γf,d) √(2 Ef kb kG,2 √(fcm fctm) / (tf FC)),
// kb = √((2 − bf/b) / (1 + bf/b)) ≥ 1 with bf/b taken ≥ 0.25.
// kb = √((2 − bf/b) / (1 + bf/b)) ≥ 1, bf/b taken between kEc2LeastWidthRatio and 1.
double Ec2DebondingWidthFactor(double widthRatio);
double Ec2DebondingStress(double Ef, double thicknessMm, double widthRatio, double fck, double kq, double gammaFd,
                          double confidenceFactor);
