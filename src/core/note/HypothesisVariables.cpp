// The hypotheses of the note.
#include "HypothesisVariables.h"

#include "CTemplateProcessor.h"
#include "engine/DesignCode.h"
#include "engine/MaterialLaws.h"
#include "engine/UltimateCheck.h"
#include "project/CProjectData.h"
#include "project/CUnitTable.h"
#include "project/NumberFormat.h"

namespace {

// Always asks for the unit's text, unlike the Eurocode 2 WithUnit, which asks only when the unit
// has one.
std::string WithUnit(int group, double value) { return UnitOf(group).Format(value, 0, true); }

// Coefficients print as the combination factors do.
std::string Coefficient(double value) { return FormatFinite("%.2lf", value); }

} // namespace

// Every figure comes from the design code or the Material laws, using the record's fields. ftj is
// computed once and reused for SigmaAsLimit; the fundamental law feeds fbu, EpsB2 and EpsBu.
void AddHypothesisVariables(const CProjectData& p, CTemplateProcessor& table)
{
    const DesignCode& code = DesignCodeOf(p);
    const double ftj = code.TensileStrength(p);
    const UltimateConcreteLaw fundamental = code.ConcreteLaw(p, Situation::Fundamental);
    // The result of AddVariable is ignored, so a name already in the table keeps its earlier
    // value.
    const auto add = [&table](const char* name, const std::string& value) { table.AddVariable(name, value); };
    add("Es", WithUnit(kStressGroup, CProjectData::Es));
    add("Eb", WithUnit(kStressGroup, code.ServiceConcreteModulus(p)));
    add("ftj", WithUnit(kStressGroup, ftj));
    // Theta and Eta print with two decimals through Coefficient.
    add("Theta", Coefficient(Material::DurationCoefficient(p.DureeChargement)));
    add("Eta", Coefficient(Material::BondCoefficient(p.TypeArmatures)));
    add("SigmabcLimit", WithUnit(kStressGroup, code.ServiceConcreteLimit(p)));
    add("SigmaAsLimit", WithUnit(kStressGroup, Material::SteelServiceLimit(p.Fissuration, p.TypeArmatures, p.fe, ftj)));
    add("fbu", WithUnit(kStressGroup, fundamental.strength));
    add("fbuA", WithUnit(kStressGroup, code.ConcreteLaw(p, Situation::Accidental).strength));
    add("EpsB2", WithUnit(kStrainGroup, fundamental.endStrain));
    add("EpsBu", WithUnit(kStrainGroup, fundamental.crushingStrain));
    add("EpsSu", WithUnit(kStrainGroup, code.SteelRuptureStrain(p).value));
    add("SigmaAfLimit", WithUnit(kStressGroup, code.FabricServiceLimit(p).value));
    add("TauLimit", WithUnit(kStressGroup, p.SystemeTauMax));
    add("AnchorageLength", WithUnit(kDistanceGroup, p.SystemeAncrage));
}
