// Ultimate-state check.
#include "UltimateCheck.h"

#include "DesignCode.h"
#include "FabricLayout.h"
#include "MomentRange.h"
#include "NewtonSolver.h"
#include "ServiceCheck.h"
#include "VerdictTexts.h"
#include "project/CProjectData.h"
#include "project/ReinforcementSystem.h"
#include "project/NumberFormat.h"
#include "shell/Languages.h"
#include "shell/StringHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

// The face a face layer is glued on, which its width is a part of.
struct FaceOfLayer {
    const char* name;
    FabricDimension face;
    double sides; // a flange layer covers both sides of the web
};
constexpr FaceOfLayer kFaces[] = {{"Afi1", FabricDimension::bAfi1, 1.0}, {"Afi3", FabricDimension::bAfi3, 2.0},
                                  {"Afs1", FabricDimension::bAfs1, 1.0}, {"Afs3", FabricDimension::bAfs3, 2.0}};

// The tensioned part of one fabric layer on a strain plane.
struct FabricTension {
    double area = 0.0;   // area of the tensioned part (one face of a band)
    double width = 0.0;  // width of a face layer, tensioned height of a band
    double force = 0.0;  // tensile force, negative
    double level = 0.0;  // level of that force
};

FabricTension BandTension(const CProjectData& p, const FabricLayer& layer, const CxLine& plane)
{
    const double lowStrain = plane.Value(layer.lower);
    const double highStrain = plane.Value(layer.upper);
    if (lowStrain > 0.0 && highStrain > 0.0)
        return {};
    const double zeroLevel = -plane.a / plane.b;
    const double q = lowStrain <= 0.0 ? layer.lower : zeroLevel;
    const double r = highStrain <= 0.0 ? layer.upper : zeroLevel;
    if (r == q)
        return {};
    // ∫ ε dz and ∫ z ε dz over the tensioned height [q, r].
    const double i0 = plane.a * (r - q) + plane.b * (r * r - q * q) / 2.0;
    const double i1 = plane.a * (r * r - q * q) / 2.0 + plane.b * (r * r * r - q * q * q) / 3.0;
    const double plies = layer.plies;
    return {plies * (r - q) * p.SystemeEpaisseur, r - q, plies * p.SystemeEf * i0 * p.SystemeEpaisseur, i1 / i0};
}

FabricTension FaceTension(const CProjectData& p, const FabricLayer& layer, const CxLine& plane)
{
    const double strain = plane.Value(layer.middle);
    if (strain >= 0.0)
        return {};
    return {layer.area, layer.width, strain * p.SystemeEf * layer.area, layer.middle};
}

// A stress of the approval as it states it: "2 MPa", "1.5 MPa".
std::string ApprovalStress(double stress) { return FormatDouble("%g", stress) + " MPa"; }

class UltimateCheck {
public:
    UltimateCheck(CProjectData& project, EluResult& record, Combination combination)
        : m_project(project), m_record(record), m_fundamental(combination == Combination::Fundamental) {}

    void Run(bool withFabric)
    {
        ComputeLoads();
        Start();
        ClearFabricResults();
        const std::optional<UltimateFabric> fabric = withFabric ? UltimateFabricOf(m_project) : UltimateFabric();
        if (!fabric) {
            Fail(Verdict::kBondingStrainUnknown);
            return;
        }
        KeepFabricLaws(*fabric);
        const Combination combination = m_fundamental ? Combination::Fundamental : Combination::Accidental;
        SolveBending(*UltimateModel(m_project, combination, withFabric, fabric->bondingPlane), withFabric);
        if (!m_record.Sol.IsValid())
            return;
        ComputeFabricTensions();
        if (m_project.SectionPosition == 1)
            ComputeAnchorageStresses();
        else
            ComputeShearFlowStresses();
        // Without fabric there is no bond to check.
        if (withFabric && DesignCodeOf(m_project).ChecksInterfaceStress(m_project))
            CheckInterfaceStresses();
    }

private:
    void ComputeLoads()
    {
        const UltimateLoads loads =
            CombineUltimate(m_project, m_fundamental ? Combination::Fundamental : Combination::Accidental);
        m_record.NElu = loads.N;
        m_record.MElu = loads.M;
        m_record.VElu = loads.V;
    }

    void Start()
    {
        m_record.Sol.bInvalid = 1;
        m_record.VerifELUMessage = GetText(m_fundamental ? Verdict::kFundamentalPassed : Verdict::kAccidentalPassed);
        m_record.bOk = 1;
        m_record.bRangeDone = m_record.bSolTried = 0;
    }

    // The bare section of an anchorage end cannot take more fabric: its advice is its own.
    void SolveBending(const CSectionAnalyzer& model, bool withFabric)
    {
        const MomentRangeResult range = MomentRange(model, m_project.zp, m_record.NElu, kRangeTolerance);
        m_record.MminElu = range.Mmin;
        m_record.MmaxElu = range.Mmax;
        if (range.status != RangeStatus::Ok) {
            Fail(Verdict::kNoMomentRange);
            return;
        }
        m_record.bRangeDone = 1;
        if (!IsInside(range, m_record.MElu)) {
            Fail(withFabric ? Verdict::kUltimateOutOfRange : Verdict::kBareUltimateOutOfRange);
            return;
        }
        m_record.bSolTried = 1;
        if (!SolveElu(model, m_project.zp, m_record.NElu, m_record.MElu, m_record.Sol)) {
            m_record.Sol.bInvalid = 1;
            Fail(Verdict::kNoEquilibrium);
        }
    }

    void ClearFabricResults()
    {
        for (auto* values : {&m_record.AfTens, &m_record.bTens, &m_record.FfElu, &m_record.zFfElu,
                             &m_record.Tau_af, &m_record.Tau_ef, &m_record.EpsFdElu})
            values->clear();
        m_record.zAftElu = 0.0;
        m_record.BondingPlane = CxLine();
        m_record.FabricAreaFactor = 1.0;
        m_record.FabricModulus = 0.0;
    }

    // The laws the model was built with, for the stresses the results show.
    void KeepFabricLaws(const UltimateFabric& fabric)
    {
        m_record.BondingPlane = fabric.bondingPlane;
        m_record.FabricModulus = m_project.SystemeEf;
        for (const FabricUltimateLaw& law : fabric.laws) {
            m_record.FabricAreaFactor = law.areaFactor.value;
            m_record.EpsFdElu.push_back(law.designStrain.value);
        }
    }

    // The fabric stretches by the strain added to that at bonding.
    void ComputeFabricTensions()
    {
        const CxLine& solution = m_record.Sol.StrainPlane;
        const CxLine plane(solution.a - m_record.BondingPlane.a, solution.b - m_record.BondingPlane.b);
        for (const FabricLayer& layer : m_project.FabricLayers) {
            const FabricTension t = layer.IsSideBand() ? BandTension(m_project, layer, plane)
                                                        : FaceTension(m_project, layer, plane);
            m_record.AfTens.push_back(t.area);
            m_record.bTens.push_back(t.width);
            m_record.FfElu.push_back(t.force);
            m_record.zFfElu.push_back(t.level);
        }
    }

    // The force spread over the anchorage length and the width of the layer.
    void ComputeAnchorageStresses()
    {
        for (std::size_t i = 0; i < m_record.FfElu.size(); ++i) {
            const double force = m_record.FfElu[i];
            m_record.Tau_af.push_back(force != 0.0 ? -force / m_project.SystemeAncrage / m_record.bTens[i] : 0.0);
        }
    }

    // The shear flow V / z shared among the tensioned layers in proportion to their force.
    void ComputeShearFlowStresses()
    {
        const std::size_t count = m_record.FfElu.size();
        m_record.Tau_ef.assign(count, 0.0);
        double tension = 0.0;
        double tensionMoment = 0.0;
        const auto& steel = m_project.SteelLayers;
        for (std::size_t j = 0; j < steel.size() && j < m_record.Sol.SigLayer.size(); ++j) {
            const double stress = m_record.Sol.SigLayer[j];
            if (stress < 0.0) {
                tension += stress * steel[j].area;
                tensionMoment += stress * steel[j].area * steel[j].level;
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (m_record.FfElu[i] != 0.0) {
                tension += m_record.FfElu[i];
                tensionMoment += m_record.FfElu[i] * m_record.zFfElu[i];
            }
        }
        if (tension == 0.0)
            return;
        m_record.zAftElu = tensionMoment / tension;
        m_record.dzElu = std::max(m_record.dzElu, std::abs(m_record.Sol.zbc - m_record.zAftElu));
        if (m_record.dzElu == 0.0)
            return;
        for (std::size_t i = 0; i < count; ++i)
            if (m_record.bTens[i] != 0.0)
                m_record.Tau_ef[i] = m_record.VElu / m_record.bTens[i] / std::abs(m_record.dzElu)
                                     * m_record.FfElu[i] / tension;
    }

    void CheckInterfaceStresses()
    {
        const bool anchorage = m_project.SectionPosition == 1;
        for (double stress : anchorage ? m_record.Tau_af : m_record.Tau_ef) {
            // The shear flow follows the sign of V; a stress that is not a number fails too.
            if (!(std::abs(stress) <= m_project.SystemeTauMax))
                Fail(anchorage ? Verdict::kAnchorageTooHigh : Verdict::kShearFlowTooHigh,
                     {ApprovalStress(m_project.SystemeTauMax)});
        }
    }

    // The verdict's text, with the values it names.
    void Fail(long text, const std::vector<std::string>& values = {})
    {
        m_record.VerifELUMessage = FillPlaceholders(GetText(text), values);
        m_record.bOk = 0;
        m_project.bVerifOk = 0;
    }

    CProjectData& m_project;
    EluResult& m_record;
    bool m_fundamental;
};

} // namespace

// The shape from the area, so that the determination's layer of any area has its own: a
// fabric thickens, laminate strips widen (as far as their face) at the laminate's
// thickness. A side band is as wide as the height it covers: its bond has no spread
// beyond it.
FabricLayerShape UltimateFabricShape(const CProjectData& p, const FabricLayer& layer)
{
    for (const FaceOfLayer& face : kFaces) {
        const double faceWidth = FabricDimensionLimit(p, face.face);
        if (layer.name != face.name || !(faceWidth > 0.0 && layer.width > 0.0))
            continue;
        if (p.TypeRenfort == kLaminateStrips)
            return {p.SystemeEpaisseur,
                    std::min(1.0, layer.area / (face.sides * p.SystemeEpaisseur) / faceWidth)};
        return {layer.area / (face.sides * layer.width), layer.width / faceWidth};
    }
    return {LayerThickness(p, layer.plies), 1.0};
}

std::optional<UltimateFabric> UltimateFabricOf(const CProjectData& project, const std::optional<CxLine>& bonding)
{
    const DesignCode& code = DesignCodeOf(project);
    UltimateFabric fabric;
    for (const FabricLayer& layer : project.FabricLayers)
        fabric.laws.push_back(code.FabricUltimate(project, UltimateFabricShape(project, layer)));
    const bool fromBonding = !fabric.laws.empty() && fabric.laws.front().fromBondingStrain;
    if (!fromBonding)
        return fabric;
    const std::optional<CxLine> plane = bonding ? bonding : BondingPlane(project);
    if (!plane)
        return std::nullopt;
    fabric.bondingPlane = *plane;
    return fabric;
}

double FabricUltimateStress(const EluResult& record, double level, double strain)
{
    const double added = strain - record.BondingPlane.Value(level);
    const double stress = added * record.FabricModulus / record.FabricAreaFactor;
    return stress > 0.0 ? 0.0 : stress;
}

std::optional<CSectionAnalyzer> UltimateModel(const CProjectData& project, Combination combination, bool withFabric,
                                              const std::optional<CxLine>& bonding)
{
    CSectionAnalyzer model;
    const LimitState state = combination == Combination::Fundamental ? LimitState::Fundamental : LimitState::Accidental;
    model.BuildFromRecord(project, state, ModelPurpose::Verification);
    if (!withFabric)
        return model;
    const std::optional<UltimateFabric> fabric = UltimateFabricOf(project, bonding);
    if (!fabric)
        return std::nullopt;
    for (std::size_t i = 0; i < project.FabricLayers.size(); ++i) {
        const FabricLayer& layer = project.FabricLayers[i];
        model.AddFabricElu(layer.middle, layer.area, fabric->laws[i], fabric->bondingPlane.Value(layer.middle),
                           project.SystemeEf);
    }
    return model;
}

void CheckElu(CProjectData& project, EluResult& record, Combination combination, bool withFabric)
{
    UltimateCheck(project, record, combination).Run(withFabric);
}
