// Fabric layout rules.
#include "FabricLayout.h"

#include "Eurocode2Shear.h"
#include "project/CProjectData.h"
#include "project/ReinforcementSystem.h"

#include <algorithm>
#include <cmath>

namespace {

using D = FabricDimension;

// Limits smaller than this in magnitude are returned as zero.
constexpr double kNegligible = 1e-8;

// A band counts only when both its ply count and its height are non-zero.
bool BandPresent(std::uint16_t plies, double height) { return plies != 0 && height != 0.0; }

// Room for one side band when the other band of a rectangle takes its share.
double RectangleBandRoom(const CProjectData& p, double ownOther, bool otherPresent, double otherBand,
                         double otherOffset)
{
    // The room is the height, less the band's own other dimension, less the other band's height
    // and offset when that band is present. For example, h 0.6, own 0.05 and the other band 0.2 at
    // 0.1 give 0.25.
    return p.h - ownOther - (otherPresent ? otherBand + otherOffset : 0.0);
}

double RectangleLimit(const CProjectData& p, D dimension)
{
    // In a rectangle the upper and lower side bands share one height, so each limit depends on the
    // other band.
    const bool upper = BandPresent(p.nAfs2, p.bAfs2);
    const bool lower = BandPresent(p.nAfi2, p.bAfi2);
    switch (dimension) {
    case D::bAfi1: case D::bAfs1: return p.b;
    case D::bAfi2: return RectangleBandRoom(p, p.eAfi2, upper, p.bAfs2, p.eAfs2);
    case D::eAfi2: return RectangleBandRoom(p, p.bAfi2, upper, p.bAfs2, p.eAfs2);
    case D::bAfs2: return RectangleBandRoom(p, p.eAfs2, lower, p.bAfi2, p.eAfi2);
    case D::eAfs2: return RectangleBandRoom(p, p.bAfs2, lower, p.bAfi2, p.eAfi2);
    // A rectangle has no overhang, so its third bands get no room.
    case D::bAfi3: case D::bAfs3: return 0.0;
    }
    return 0.0;
}

double TSectionLimit(const CProjectData& p, D dimension)
{
    switch (dimension) {
    case D::bAfi1: return p.b;
    case D::bAfs1: return p.bs;
    // The lower band must fit in the web below the flange of depth hs, less its offset.
    case D::bAfi2: return p.h - p.hs - p.eAfi2;
    case D::eAfi2: return p.h - p.hs - p.bAfi2;
    case D::bAfs2: return p.hs - p.eAfs2;
    case D::eAfs2: return p.hs - p.bAfs2;
    case D::bAfi3: return 0.0;
    // The room is the overhang on each side: bs 1.2 and b 0.3 give 0.45.
    case D::bAfs3: return (p.bs - p.b) / 2.0;
    }
    return 0.0;
}

double ISectionLimit(const CProjectData& p, D dimension)
{
    switch (dimension) {
    case D::bAfi1: return p.bi;
    case D::bAfs1: return p.bs;
    case D::bAfi2: return p.hi - p.eAfi2;
    case D::eAfi2: return p.hi - p.bAfi2;
    case D::bAfs2: return p.hs - p.eAfs2;
    case D::eAfs2: return p.hs - p.bAfs2;
    case D::bAfi3: return (p.bi - p.b) / 2.0;
    case D::bAfs3: return (p.bs - p.b) / 2.0;
    }
    return 0.0;
}

double& Field(CProjectData& p, D dimension)
{
    switch (dimension) {
    case D::bAfi1: return p.bAfi1;
    case D::bAfi2: return p.bAfi2;
    case D::bAfi3: return p.bAfi3;
    case D::bAfs1: return p.bAfs1;
    case D::bAfs2: return p.bAfs2;
    case D::bAfs3: return p.bAfs3;
    case D::eAfi2: return p.eAfi2;
    case D::eAfs2: return p.eAfs2;
    }
    // Reached only for an enumerator value outside the switch; it falls back to bAfi1.
    return p.bAfi1;
}

// Stress of a wrap, or of a fabric continued through a flange: anchored by its continuity,
// it breaks rather than debonds. Under Eurocode 2 its design strength.
double WrappedStress(const CProjectData& p)
{
    // Under Eurocode 2 the strength is Ef ηa εfk / γf; other codes ask the system.
    return p.Reglement == kEurocode2 ? Ec2FabricDesignStrength(p) : SystemOf(p).DesignStrength();
}

// Stress of a band of partial wrapping, anchored over the system's anchorage length at each
// end: the interface stress limit over that length, spread through the thickness (MPa);
// under Eurocode 2 never more than the fabric's design strength.
double BandStress(const CProjectData& p)
{
    // The interface stress over the anchorage length, divided by the thickness, gives the band's
    // stress; Eurocode 2 caps it at the design strength.
    const double bond = p.SystemeTauMax * p.SystemeAncrage / p.SystemeEpaisseur;
    return p.Reglement == kEurocode2 ? std::min(bond, Ec2FabricDesignStrength(p)) : bond;
}

} // namespace

double FabricDimensionLimit(const CProjectData& p, FabricDimension dimension)
{
    double limit = 0.0;
    switch (p.SectionType) {
    case kRectangle: limit = RectangleLimit(p, dimension); break;
    case kTSection: limit = TSectionLimit(p, dimension); break;
    case kISection: limit = ISectionLimit(p, dimension); break;
    // Any other section type allows nothing.
    default: return 0.0;
    }
    // A negative or negligible room becomes 0, so −0.02 yields 0.
    return limit < 0.0 || std::abs(limit) < kNegligible ? 0.0 : limit;
}

bool ClampFabricDimension(CProjectData& p, FabricDimension dimension)
{
    const double limit = FabricDimensionLimit(p, dimension);
    double& value = Field(p, dimension);
    // A value not above the limit, or NaN, is left as it is; the return value tells whether the
    // field changed.
    if (!(value > limit))
        return false;
    value = limit;
    return true;
}

std::vector<std::uint8_t> AllowedArrangements(const CProjectData& p)
{
    const double d = p.SystemeAncrage;
    // Code 0 is always offered first. The rest follow the order of the switch, not their numbers:
    // a T section lists 2, 4 and then 3.
    std::vector<std::uint8_t> codes = {0};
    const auto allow = [&codes](bool condition, std::uint8_t code) {
        if (condition)
            codes.push_back(code);
    };
    switch (p.SectionType) {
    case kRectangle:
        allow(true, 1);
        // Code 2 needs the height to exceed one anchorage length, and code 3 needs room for two.
        allow(p.h > d, 2);
        allow(2.0 * d < p.h, 3);
        break;
    case kTSection:
        allow(p.hs + d < p.h, 2);
        allow(p.h > p.hs, 4);
        allow(2.0 * d + p.hs < p.h, 3);
        break;
    case kISection:
        allow(2.0 * d + p.hi + p.hs < p.h, 3);
        allow(p.hi + p.hs < p.h, 5);
        break;
    default:
        break;
    }
    return codes;
}

ArrangementValues ArrangementValuesOf(const CProjectData& p)
{
    const double d = p.SystemeAncrage;
    // The record's VAKDisposition chooses a lever arm and a stress; any pair not matched below
    // returns a value-initialised ArrangementValues.
    const std::uint8_t code = p.VAKDisposition;
    switch (p.SectionType) {
    case kRectangle:
        // A full wrap uses 0.9 h with the wrapped stress. The bands subtract the anchorage length
        // d from the height, and in rectangles codes 2 and 3 subtract it only once.
        if (code == 1) return {0.9 * p.h, WrappedStress(p)};
        if (code == 2 || code == 3) return {p.h - d, BandStress(p)};
        break;
    case kTSection:
        if (code == 2) return {p.h - p.hs - d, BandStress(p)};
        if (code == 4) return {p.h - p.hs, WrappedStress(p)};
        if (code == 3) return {p.h - p.hs - 2.0 * d, BandStress(p)};
        break;
    case kISection:
        if (code == 3) return {p.h - p.hs - p.hi - 2.0 * d, BandStress(p)};
        if (code == 5) return {p.h - p.hs - p.hi, WrappedStress(p)};
        break;
    default:
        break;
    }
    return {};
}

double FabricCrossSection(const CProjectData& p, std::uint16_t count, double width, bool bothSides)
{
    // The area is count × thickness × width, doubled when the fabric lies on both sides.
    return count * p.SystemeEpaisseur * width * (bothSides ? 2.0 : 1.0);
}

double LayerThickness(const CProjectData& p, std::uint16_t count)
{
    // Laminate strips keep a single ply's thickness; their count multiplies the bonded width
    // instead (see BondedWidth).
    return p.TypeRenfort == kLaminateStrips ? p.SystemeEpaisseur : count * p.SystemeEpaisseur;
}

double BondedWidth(const CProjectData& p, std::uint16_t count, double width)
{
    return p.TypeRenfort == kLaminateStrips ? count * width : width;
}

// Codes 1, 2, 4 and 5 wrap; 0, 3 and any other code do not.
bool ArrangementWraps(std::uint8_t code) { return code == 1 || code == 2 || code == 4 || code == 5; }
