// The hypotheses of the note.
#include "HypothesisVariables.h"

#include "CTemplateProcessor.h"
#include "engine/MaterialLaws.h"
#include "engine/UltimateCheck.h"
#include "project/CProjectData.h"
#include "project/CUnitTable.h"
#include "project/NumberFormat.h"

namespace {

std::string WithUnit(int group, double value) { return UnitOf(group).Format(value, 0, true); }

// Coefficients print as the combination factors do.
std::string Coefficient(double value) { return FormatFinite("%.2lf", value); }

} // namespace

void AddHypothesisVariables(const CProjectData& p, CTemplateProcessor& table)
{
    using namespace Material;
    const double ftj = TensileStrength(p.fc);
    const auto add = [&table](const char* name, const std::string& value) { table.AddVariable(name, value); };
    add("Es", WithUnit(kStressGroup, CProjectData::Es));
    add("Eb", WithUnit(kStressGroup, ServiceConcreteModulus(CProjectData::Es)));
    add("ftj", WithUnit(kStressGroup, ftj));
    add("Theta", Coefficient(DurationCoefficient(p.DureeChargement)));
    add("Eta", Coefficient(BondCoefficient(p.TypeArmatures)));
    add("SigmabcLimit", WithUnit(kStressGroup, ServiceConcreteLimit(p.fc)));
    add("SigmaAsLimit", WithUnit(kStressGroup, SteelServiceLimit(p.Fissuration, p.TypeArmatures, p.fe, ftj)));
    add("fbu", WithUnit(kStressGroup, UltimateConcreteStrength(p.fc, p.DureeChargement, kGammaBFundamental)));
    add("fbuA", WithUnit(kStressGroup, UltimateConcreteStrength(p.fc, p.DureeChargement, kGammaBAccidental)));
    add("EpsB2", WithUnit(kStrainGroup, kParabolaEndStrain));
    add("EpsBu", WithUnit(kStrainGroup, kConcreteCrushingStrain));
    add("EpsSu", WithUnit(kStrainGroup, kSteelRuptureStrain));
    add("SigmaAfLimit", WithUnit(kStressGroup, kFabricServiceLimit));
    add("TauLimit", WithUnit(kStressGroup, kInterfaceStressLimit));
    add("AnchorageLength", WithUnit(kDistanceGroup, CProjectData::DistanceMin));
}
