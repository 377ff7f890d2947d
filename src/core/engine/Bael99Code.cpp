// BAEL 91 rév. 99: see Bael99Code.h. The formulas are those of MaterialLaws.h.
#include "Bael99Code.h"

#include "MaterialLaws.h"
#include "project/CProjectData.h"

namespace {

// Windows-1252, as every text of the core.
constexpr const char* kUltimate = "BAEL 91 r\xE9v. 99, A.4.3";
constexpr const char* kShear = "BAEL 91 r\xE9v. 99, A.5.1";
constexpr const char* kApproval = "Avis Technique du syst\xE8me";

} // namespace

std::string Bael99Code::Name() const { return "AT & BAEL (99)"; }

double Bael99Code::TensileStrength(const CProjectData& p) const { return Material::TensileStrength(p.fc); }

double Bael99Code::ServiceConcreteLimit(const CProjectData& p) const { return Material::ServiceConcreteLimit(p.fc); }

double Bael99Code::ServiceSteelLimit(const CProjectData& p) const
{
    return Material::SteelServiceLimit(p.Fissuration, p.TypeArmatures, p.fe, p.ftj);
}

double Bael99Code::ServiceConcreteModulus(const CProjectData&) const
{
    return Material::ServiceConcreteModulus(CProjectData::Es);
}

CodeValue Bael99Code::FabricServiceLimit(const CProjectData& p) const { return {-p.SystemeSigmaElsMax, kApproval}; }

PartialFactors Bael99Code::Factors(Situation situation) const
{
    if (situation == Situation::Fundamental)
        return {{Material::kGammaBFundamental, kUltimate}, {Material::kGammaSFundamental, kUltimate}};
    return {{Material::kGammaBAccidental, kUltimate}, {Material::kGammaSAccidental, kUltimate}};
}

UltimateConcreteLaw Bael99Code::ConcreteLaw(const CProjectData& p, Situation situation) const
{
    const double fbu = Material::UltimateConcreteStrength(p.fc, p.DureeChargement, Factors(situation).concrete.value);
    return {fbu, Material::kParabolaEndStrain, Material::kConcreteCrushingStrain, 2.0};
}

CodeValue Bael99Code::SteelRuptureStrain(const CProjectData&) const { return {Material::kSteelRuptureStrain, kUltimate}; }

// The elastic-plastic steel: a horizontal branch.
SteelHardening Bael99Code::SteelBranch(const CProjectData&) const { return {1.0, 0.0}; }

// The approval lets the fabric break at its rupture strain, counted from that of the
// concrete, and divides its area by its partial factor.
FabricUltimateLaw Bael99Code::FabricUltimate(const CProjectData& p, const FabricLayerShape&) const
{
    return {{p.SystemeCoefAf, kApproval}, {p.EpsFk, kApproval}, false};
}

// The approval's bond check: the interface stress.
bool Bael99Code::ChecksInterfaceStress(const CProjectData&) const { return true; }

CodeValue Bael99Code::ShearSteelFactor(const CProjectData&) const { return {Material::kGammaSFundamental, kShear}; }

const DesignCode& Bael99()
{
    static const Bael99Code code;
    return code;
}
