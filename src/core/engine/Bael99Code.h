// BAEL 91 rév. 99 with the bonded fabric's technical approval: the code this program was
// first built for, and the one a record without another choice is checked under.
#pragma once

#include "DesignCode.h"

class Bael99Code final : public DesignCode {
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

const DesignCode& Bael99();
