// The margins of the checks.
#include "CheckMargins.h"
#include "DesignCode.h"
#include "Eurocode2Shear.h"
#include "ShearCheck.h"
#include "UltimateCheck.h"
#include "project/CProjectData.h"
#include "project/CUnitTable.h"
#include "project/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace {

using Item = CheckMargins::Item;

constexpr double kLargestRatioShown = 100.0;
constexpr long kFirstCaptionText = 413; // one text an item, in the order of the items

bool Solved(const CxFlcSolution& solution) { return solution.bInvalid == 0; }

// The candidate replaces the margin when it is computed and nearer its limit.
void KeepWorse(Margin& margin, const Margin& candidate) { margin = WorseMargin(margin, candidate); }

class MarginFinder {
public:
    explicit MarginFinder(const CProjectData& p) : m_p(p) {}

    CheckMargins Find()
    {
        Service(m_p.Els, true);
        Ultimate(m_p.Elu, Item::kUltimateMoment, Item::kUltimateInterface, true);
        Ultimate(m_p.EluA, Item::kAccidentalMoment, Item::kAccidentalInterface, true);
        if (m_p.SectionPosition == 1) {
            Service(m_p.ElsBefore, false);
            Ultimate(m_p.EluBefore, Item::kUltimateMoment, Item::kUltimateInterface, false);
            Ultimate(m_p.EluABefore, Item::kAccidentalMoment, Item::kAccidentalInterface, false);
        }
        Shear(m_p.Elu);
        return m_margins;
    }

private:
    Margin& At(Item item) { return m_margins.items[item]; }

    void Service(const ElsResult& r, bool withFabric)
    {
        if (r.bRange1Done)
            KeepWorse(At(Item::kServiceMoment), MomentMargin(r.M1Els, r.M1minEls, r.M1maxEls));
        if (r.bRange2Done)
            KeepWorse(At(Item::kServiceMoment), MomentMargin(r.M2Els, r.M2minEls, r.M2maxEls));
        for (const CxFlcSolution* phase : {&r.Sol1, &r.Sol2})
            if (Solved(*phase))
                ServiceStresses(r, *phase);
        if (withFabric && Solved(r.Sol2))
            FabricStresses(r, r.Sol2);
    }

    void ServiceStresses(const ElsResult& r, const CxFlcSolution& s)
    {
        KeepWorse(At(Item::kServiceConcrete), StressMargin(s.Sigbc, r.SigmabcMax, 0.0));
        const std::size_t steel = std::min(m_p.SteelLayers.size(), s.SigLayer.size());
        for (std::size_t j = 0; j < steel; ++j)
            KeepWorse(At(Item::kServiceSteel), StressMargin(s.SigLayer[j], r.SigmaAsMax, r.SigmaAsMin));
    }

    // The fabric follows the steel in the phase-2 plane; it takes no compression.
    void FabricStresses(const ElsResult& r, const CxFlcSolution& s)
    {
        for (std::size_t j = m_p.SteelLayers.size(); j < s.SigLayer.size(); ++j)
            KeepWorse(At(Item::kServiceFabric), StressMargin(s.SigLayer[j], 0.0, r.SigmaAfMax));
    }

    // The interface stresses of the strengthened section: by anchorage length at an
    // anchorage end, by shear flow elsewhere, as the check reads them, when its code checks them.
    void Ultimate(const EluResult& r, Item moment, Item interface, bool withFabric)
    {
        if (r.bRangeDone)
            KeepWorse(At(moment), MomentMargin(r.MElu, r.MminElu, r.MmaxElu));
        if (!withFabric || !Solved(r.Sol) || !DesignCodeOf(m_p).ChecksInterfaceStress(m_p))
            return;
        for (double stress : m_p.SectionPosition == 1 ? r.Tau_af : r.Tau_ef)
            KeepWorse(At(interface), MarginAgainst(std::abs(stress), m_p.SystemeTauMax));
    }

    // Only what the shear check computed (its strut angle is π/6 at least once it ran; under
    // Eurocode 2 its d is set): the fabric's margins when fabric is needed. V stands against
    // what carries it; when the struts of Eurocode 2 crush, against VRd,max.
    void Shear(const EluResult& r)
    {
        if (!(r.Beta_u > 0.0 || r.dShear > 0.0))
            return;
        const double V = std::abs(r.VElu);
        KeepWorse(At(Item::kShearForce), MarginAgainst(V, Ec2StrutsCrush(r) ? r.VRdmax : r.Vb + r.Vs + r.VfLaid));
        if (r.bNoFabricShear != 0.0 || !(r.Afsf >= 0.0))
            return;
        KeepWorse(At(Item::kShearFabricMaximum), MarginAgainst(r.Afsf, MaxShearFabric(m_p)));
        if (r.AfsfLaid > 0.0)
            KeepWorse(At(Item::kShearFabricLaid), MarginAgainst(r.Afsf, r.AfsfLaid));
    }

    const CProjectData& m_p;
    CheckMargins m_margins;
};

} // namespace

double CheckMargins::Governing() const
{
    double largest = std::numeric_limits<double>::quiet_NaN();
    for (const Margin& margin : items)
        if (margin.Computed() && !(largest >= margin.ratio))
            largest = margin.ratio;
    return largest;
}

const char* MarginKey(CheckMargins::Item item)
{
    static constexpr std::array<const char*, CheckMargins::kItemCount> kKeys{
        "ElsConcreteRatio", "ElsSteelRatio",  "ElsFabricRatio",   "ElsMomentRatio",
        "EluMomentRatio",   "EluInterfaceRatio", "EluAMomentRatio", "EluAInterfaceRatio",
        "ShearRatio",       "ShearFabricMaximumRatio", "ShearFabricLaidRatio"};
    return kKeys[item];
}

CheckMargins ComputeCheckMargins(const CProjectData& verified)
{
    return MarginFinder(verified).Find();
}

// A value beyond a zero limit, or on its far side, is infinitely beyond. Not computed when
// neither is a number.
Margin MarginAgainst(double value, double limit)
{
    Margin margin;
    margin.value = value;
    margin.limit = limit;
    if (value == 0.0)
        margin.ratio = 0.0;
    else if (value / limit > 0.0)
        margin.ratio = value / limit;
    else if (std::isfinite(value) && std::isfinite(limit))
        margin.ratio = std::numeric_limits<double>::infinity();
    return margin;
}

// None for a zero stress or a side without a limit.
Margin StressMargin(double stress, double compressionLimit, double tensionLimit)
{
    if (stress > 0.0 && compressionLimit > 0.0)
        return MarginAgainst(stress, compressionLimit);
    if (stress < 0.0 && tensionLimit < 0.0)
        return MarginAgainst(stress, tensionLimit);
    return {};
}

// A range about zero measures M from zero to the bound on its side; a range beside zero
// (a large axial force) from its middle to the nearer bound.
Margin MomentMargin(double M, double Mmin, double Mmax)
{
    if (!(Mmin <= Mmax))
        return {};
    if (Mmin <= 0.0 && 0.0 <= Mmax)
        return M >= 0.0 ? MarginAgainst(M, Mmax) : MarginAgainst(M, Mmin);
    const double middle = (Mmin + Mmax) / 2.0;
    Margin margin;
    margin.value = M;
    margin.limit = M >= middle ? Mmax : Mmin;
    margin.ratio = std::abs(M - middle) / ((Mmax - Mmin) / 2.0);
    return margin;
}

Margin WorseMargin(const Margin& a, const Margin& b)
{
    return b.Computed() && !(a.ratio >= b.ratio) ? b : a;
}

long MarginCaptionText(CheckMargins::Item item) { return kFirstCaptionText + item; }

int MarginUnitGroup(CheckMargins::Item item)
{
    switch (item) {
    case Item::kServiceMoment:
    case Item::kUltimateMoment:
    case Item::kAccidentalMoment: return kMomentGroup;
    case Item::kShearForce: return kForceGroup;
    case Item::kShearFabricMaximum:
    case Item::kShearFabricLaid: return kAreaGroup;
    default: return kStressGroup;
    }
}

bool MarginPerLength(CheckMargins::Item item)
{
    return item == Item::kShearFabricMaximum || item == Item::kShearFabricLaid;
}

std::vector<CheckMargins::Item> MarginItems(MarginCheck check)
{
    switch (check) {
    case MarginCheck::Service:
        return {Item::kServiceConcrete, Item::kServiceSteel, Item::kServiceFabric, Item::kServiceMoment};
    case MarginCheck::Fundamental: return {Item::kUltimateMoment, Item::kUltimateInterface};
    case MarginCheck::Accidental: return {Item::kAccidentalMoment, Item::kAccidentalInterface};
    case MarginCheck::Shear: return {Item::kShearForce, Item::kShearFabricMaximum, Item::kShearFabricLaid};
    }
    return {};
}

std::optional<CheckMargins::Item> GoverningItem(const CheckMargins& margins, MarginCheck check)
{
    std::optional<Item> governing;
    for (Item item : MarginItems(check))
        if (margins[item].Computed() && (!governing || margins[item].ratio > margins[*governing].ratio))
            governing = item;
    return governing;
}

std::string FormatRatio(double ratio)
{
    if (ratio >= kLargestRatioShown)
        return "> 100";
    return FormatFinite("%.2lf", ratio);
}
