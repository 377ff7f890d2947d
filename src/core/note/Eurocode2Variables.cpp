// The report variables of a note under Eurocode 2.
#include "Eurocode2Variables.h"

#include "CTemplateProcessor.h"
#include "engine/DesignCode.h"
#include "engine/Eurocode2Code.h"
#include "engine/Eurocode2Concrete.h"
#include "engine/UltimateCheck.h"
#include "project/CProjectData.h"
#include "project/CUnitTable.h"
#include "project/NumberFormat.h"
#include "shell/Languages.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

// Shown instead of the figures of a layer whose law the ultimate check did not set.
const std::string kDash = "-";
// Language texts of the limit that governs the fabric's design strain.
constexpr long kRuptureGovernsText = 761;
constexpr long kDebondingGovernsText = 762;
constexpr long kGivenDebondingGovernsText = 763;
// Used as the name of layer 1 when the record has no fabric layer.
constexpr long kNoFabricLayerText = 444;
constexpr const char* kSteelClasses[] = {"A", "B", "C"};

// The unit's text is requested only when the unit has one. HypothesisVariables' WithUnit always
// asks for it.
std::string WithUnit(int group, double value)
{
    const CxUnit& unit = UnitOf(group);
    return unit.Format(value, 0, !unit.Text().empty());
}

// Templates test these with conditions such as "bEpsFddGiven=1".
std::string Flag(bool set) { return set ? "1" : "0"; }

// Factors print with two decimals, as the combination factors do, unless a value typed
// needs more: a figure of the calculation is never shown rounded off.
std::string Factor(double value)
{
    // Two decimals when the value is a whole number of hundredths: 1.5 gives 150, so "1.50".
    // Otherwise %g is used: 1.125 gives 112.5, so "1.125", up to six significant digits.
    const double hundredths = value * 100.0;
    return std::abs(hundredths - std::round(hundredths)) < 1e-9 ? FormatFinite("%.2lf", value)
                                                                 : FormatFinite("%g", value);
}

// CNR-DT 200's debonding formula is written in N and mm: its lengths print in mm.
std::string Millimetres(double metres) { return FormatFinite("%.2lf", metres * 1000.0) + " mm"; }

// Gathers the project, the design code DesignCodeOf picks for it, and the table. Each Add section
// appends variables in a fixed order, so Names() follows the call order in AddEurocode2Variables.
class Eurocode2Report {
public:
    Eurocode2Report(const CProjectData& project, CTemplateProcessor& table)
        : m_project(project), m_code(DesignCodeOf(project)), m_table(table)
    {
    }

    void AddParameters()
    {
        const CProjectData& p = m_project;
        Add("Regulation", m_code.Name());
        // Clamped so the array is never read past its three entries.
        Add("ClasseAcier", kSteelClasses[p.ClasseAcier < 3 ? p.ClasseAcier : 2]);
        Add("PalierHorizontal", Flag(p.PalierHorizontal != 0));
        Add("AlphaE", FormatFinite("%g", p.AlphaE));
        Add("K1Applique", Flag(p.K1Applique != 0));
        Add("EpsFk", WithUnit(kStrainGroup, p.EpsFk));
        Add("GammaF", Factor(p.GammaF));
        Add("EtaA", Factor(p.EtaA));
        Add("GammaFd", Factor(p.GammaFd));
        Add("Kq", Factor(p.Kq));
        Add("FactorFC", Factor(p.FC));
        // A positive EpsFdd means the approval gives εfdd; zero or less means it is derived.
        Add("bEpsFddGiven", Flag(p.EpsFdd > 0.0));
        Add("EpsFdd", WithUnit(kStrainGroup, p.EpsFdd));
        Add("VerifInterface", Flag(m_code.ChecksInterfaceStress(p)));
    }

    void AddConcrete()
    {
        const CProjectData& p = m_project;
        // One fundamental law feeds fcd, EpsC2, EpsCu2 and ExponentN. The accidental law is used
        // only for its strength.
        const UltimateConcreteLaw fundamental = m_code.ConcreteLaw(p, Situation::Fundamental);
        Add("fcm", WithUnit(kStressGroup, Ec2MeanStrength(p.fc)));
        Add("fctm", WithUnit(kStressGroup, m_code.TensileStrength(p)));
        Add("AlphaCc", Factor(kEc2AlphaCc));
        Add("fcd", WithUnit(kStressGroup, fundamental.strength));
        Add("fcdA", WithUnit(kStressGroup, m_code.ConcreteLaw(p, Situation::Accidental).strength));
        Add("EpsC2", WithUnit(kStrainGroup, fundamental.endStrain));
        Add("EpsCu2", WithUnit(kStrainGroup, fundamental.crushingStrain));
        Add("ExponentN", FormatFinite("%.2lf", fundamental.exponent));
        Add("k1", Factor(kEc2ConcreteServiceFactor));
        Add("k1fck", WithUnit(kStressGroup, m_code.ServiceConcreteLimit(p)));
    }

    void AddSteel()
    {
        const CProjectData& p = m_project;
        // fyd = fe / γs for each situation: fe 500 with a factor of 1.15 prints 434.78 in MPa.
        for (const auto& [name, situation] : {std::pair<const char*, Situation>{"fyd", Situation::Fundamental},
                                              {"fydA", Situation::Accidental}})
            Add(name, WithUnit(kStressGroup, p.fe / m_code.Factors(situation).steel.value));
        const SteelHardening branch = m_code.SteelBranch(p);
        Add("kSteel", Factor(branch.ratio));
        Add("EpsUk", WithUnit(kStrainGroup, branch.characteristicStrain));
        Add("EpsUd", WithUnit(kStrainGroup, m_code.SteelRuptureStrain(p).value));
        Add("EpsUdRatio", Factor(kEc2DesignToCharacteristicStrain));
        Add("k3", Factor(kEc2SteelServiceFactor));
        // The service steel limit is printed with its sign reversed.
        Add("k3fyk", WithUnit(kStressGroup, -m_code.ServiceSteelLimit(p)));
    }

    void AddFabric()
    {
        const CProjectData& p = m_project;
        // The rupture part does not depend on the layer.
        const FabricDesignStrains any = Ec2FabricDesignStrains(p, {p.SystemeEpaisseur, 1.0});
        Add("EpsFdRupture", WithUnit(kStrainGroup, any.rupture));
        // Printed with a fixed " mm" after two decimals, not through the unit table.
        Add("kG2", FormatFinite("%.2lf mm", kEc2DebondingFractureFactor));
        Add("LeastWidthRatio", Factor(kEc2LeastWidthRatio));
        // Layers are numbered from 1 so that "=LayerName[]" lists them. The zero-based index is
        // passed on to match Elu.EpsFdElu.
        for (std::size_t i = 0; i < p.FabricLayers.size(); ++i)
            AddFabricLayer(static_cast<long>(i) + 1, p.FabricLayers[i], i);
        // With no layer, number 1 still exists with a placeholder name and one-space values. List
        // and single macros then expand instead of leaving error markers.
        if (p.FabricLayers.empty()) {
            Add("LayerName1", GetText(kNoFabricLayerText));
            for (const char* name : {"LayerTf1", "LayerBfB1", "LayerKb1", "LayerEpsFdd1", "LayerEps01", "LayerEpsFd1",
                                     "LayerGoverns1", "LayerFfd1"})
                Add(name, " ");
        }
    }

    // The record's shear under 6.2, as the shear check left it.
    void AddShear()
    {
        const CProjectData& p = m_project;
        const EluResult& r = p.Elu;
        Add("dV", WithUnit(kDistanceGroup, r.dShear));
        Add("zV", WithUnit(kDistanceGroup, r.zShear));
        Add("RhoL", FormatFinite("%.4lf", r.RhoL));
        Add("SigmaCp", WithUnit(kStressGroup, r.SigmaCp));
        Add("VRdc", WithUnit(kForceGroup, r.VRdc));
        Add("VRdmax", WithUnit(kForceGroup, r.VRdmax));
        Add("CotTheta", FormatFinite("%.3lf", r.CotTheta));
        // A CotTheta of 0 marks the case without a truss (concrete alone).
        Add("bConcreteAlone", Flag(r.CotTheta == 0.0));
        // The same shear factor feeds GammaSw and fywd, so the note's fywd is fe / GammaSw.
        const double gammaShear = m_code.ShearSteelFactor(p).value;
        Add("GammaSw", Factor(gammaShear));
        Add("fywd", WithUnit(kStressGroup, p.fe / gammaShear));
    }

private:
    // The result is ignored: a name already in the table keeps its earlier value.
    void Add(const std::string& name, const std::string& value) { m_table.AddVariable(name, value); }

    // Numbered("LayerTf", 2) gives "LayerTf2".
    std::string Numbered(const char* base, long number) const { return base + std::to_string(number); }

    // εfd and ε0 are those of the fundamental check; its record lacks them when the check
    // stopped before it set the fabric's law.
    void AddFabricLayer(long number, const FabricLayer& layer, std::size_t index)
    {
        const CProjectData& p = m_project;
        const FabricLayerShape shape = UltimateFabricShape(p, layer);
        const FabricDesignStrains strains = Ec2FabricDesignStrains(p, shape);
        Add(Numbered("LayerName", number), layer.name);
        Add(Numbered("LayerTf", number), Millimetres(shape.thickness));
        Add(Numbered("LayerBfB", number), FormatFinite("%.2lf", shape.widthRatio));
        Add(Numbered("LayerKb", number), FormatFinite("%.3lf", Ec2DebondingWidthFactor(shape.widthRatio)));
        Add(Numbered("LayerEpsFdd", number), WithUnit(kStrainGroup, strains.debonding));
        // Rupture governs when its strain is not above the debonding strain, so a tie goes to
        // rupture. Otherwise, which debonding text is used depends on whether εfdd was given.
        const long governs = strains.rupture <= strains.debonding ? kRuptureGovernsText
                             : strains.debondingGiven              ? kGivenDebondingGovernsText
                                                                    : kDebondingGovernsText;
        Add(Numbered("LayerGoverns", number), GetText(governs));
        // A layer counts as checked only when the fundamental check stored a design strain at its
        // index. ε0 is the bonding plane's strain at the layer's middle.
        const bool checked = index < p.Elu.EpsFdElu.size();
        const double designStrain = checked ? p.Elu.EpsFdElu[index] : 0.0;
        Add(Numbered("LayerEps0", number),
            checked ? WithUnit(kStrainGroup, p.Elu.BondingPlane.Value(layer.middle)) : kDash);
        Add(Numbered("LayerEpsFd", number), checked ? WithUnit(kStrainGroup, designStrain) : kDash);
        // ffd = Ef × εfd, from the system's modulus and the layer's design strain.
        Add(Numbered("LayerFfd", number),
            checked ? WithUnit(kStressGroup, p.SystemeEf * designStrain) : kDash);
    }

    const CProjectData& m_project;
    const DesignCode& m_code;
    CTemplateProcessor& m_table;
};

} // namespace

void AddEurocode2Variables(const CProjectData& project, CTemplateProcessor& table)
{
    Eurocode2Report report(project, table);
    // Sections run in this order, which sets the order of Names().
    report.AddParameters();
    report.AddConcrete();
    report.AddSteel();
    report.AddFabric();
    report.AddShear();
}
