// Geometry of the concrete section and the layer lists.
#include "SectionGeometry.h"

#include "project/CxLine.h"
#include "project/CProjectData.h"
#include "project/ReinforcementSystem.h"
#include "FabricLayout.h"

namespace {

// Builds a piecewise-constant curve: breaks holds one more value than widths, and piece i spans
// breaks i to i+1 with widths i. For a T section, breaks {0, h - hs, h} and widths {b, bs} give
// two pieces.
CxPolynomeCurve ConstantPieces(std::initializer_list<double> breaks, std::initializer_list<double> widths)
{
    CxPolynomeCurve curve;
    curve.SetSize(static_cast<int>(widths.size()));
    int i = 0;
    for (double z : breaks)
        curve.SetBreak(i++, z);
    i = 0;
    for (double width : widths)
        curve.SetPiece(i++, width);
    return curve;
}

// Second moment of a rectangle w x t about an axis at distance d from its own centroid.
double RectangleInertia(double d, double w, double t)
{
    // Own inertia w t³/12 plus the parallel-axis term area × d². With d = 0 it is the rectangle
    // about its own centroid.
    return w * t * t * t / 12.0 + w * t * d * d;
}

void RectangleProperties(CProjectData& p)
{
    // Takes the centroid at h/2 and does not read zG. Ssection is the first moment of the half
    // above it: b × h/2 × h/4 = b h²/8.
    p.Asection = p.b * p.h;
    p.Ssection = p.b * p.h * p.h / 8.0;
    p.Isection = RectangleInertia(0.0, p.b, p.h);
}

void TSectionProperties(CProjectData& p)
{
    // Ssection is the first moment about zG of the area above zG. When zG lies in the web, that is
    // the whole flange plus the web above zG; otherwise it is only the flange above zG. The
    // squared distances make the sign of each offset irrelevant in Isection.
    const double webTop = p.h - p.hs;
    p.Asection = p.b * webTop + p.bs * p.hs;
    if (webTop >= p.zG)
        p.Ssection = p.bs * p.hs * (p.h - p.hs / 2.0 - p.zG) + p.b * (webTop - p.zG) * (webTop - p.zG) / 2.0;
    else
        p.Ssection = p.bs * (p.h - p.zG) * (p.h - p.zG) / 2.0;
    p.Isection = RectangleInertia(p.h - p.hs / 2.0 - p.zG, p.bs, p.hs)
                 + RectangleInertia(p.zG - webTop / 2.0, p.b, webTop);
}

void ISectionProperties(CProjectData& p)
{
    // The web spans hi to webTop. When zG is in the web or the lower flange, the part above zG
    // takes the upper flange, then either the web above zG (zG > hi) or the whole web plus the
    // lower flange above zG.
    const double webTop = p.h - p.hs;
    const double webHeight = webTop - p.hi;
    p.Asection = p.b * webHeight + p.hi * p.bi + p.hs * p.bs;
    if (webTop >= p.zG) {
        p.Ssection = p.bs * p.hs * (p.h - p.hs / 2.0 - p.zG);
        if (p.zG > p.hi)
            p.Ssection += p.b * (webTop - p.zG) * (webTop - p.zG) / 2.0;
        else
            p.Ssection += p.b * webHeight * ((webTop + p.hi) / 2.0 - p.zG) + p.bi * (p.hi - p.zG) * (p.hi - p.zG) / 2.0;
    } else {
        p.Ssection = p.bs * (p.h - p.zG) * (p.h - p.zG) / 2.0;
    }
    p.Isection = RectangleInertia(p.h - p.hs / 2.0 - p.zG, p.bs, p.hs)
                 + RectangleInertia(p.zG - p.hi / 2.0, p.bi, p.hi)
                 + RectangleInertia((webTop + p.hi) / 2.0 - p.zG, p.b, webHeight);
}

// Plies or width of zero add no layer, so later layers move up in the list. The area is faces ×
// bonded width × stacked plies × system thickness. For example, 3 plies (not laminate) on one face
// with a bonded width of 0.2 give 0.6 × SystemeEpaisseur. The middle level is the level a layer is
// modelled at.
void AddFabricLayer(CProjectData& p, const char* name, std::uint16_t plies, double width,
                    double lower, double upper, bool bothSides)
{
    if (plies == 0 || width == 0.0)
        return;
    FabricLayer layer;
    // A laminate layer bonds its strips side by side, one laminate thick.
    const double bonded = BondedWidth(p, plies, width);
    const double stacked = p.TypeRenfort == kLaminateStrips ? 1.0 : plies;
    layer.area = (bothSides ? 2.0 : 1.0) * bonded * stacked * p.SystemeEpaisseur;
    layer.plies = plies;
    layer.width = bonded;
    layer.lower = lower;
    layer.upper = upper;
    layer.middle = (lower + upper) / 2.0;
    layer.name = name;
    p.FabricLayers.push_back(layer);
}

} // namespace

CxPolynomeCurve RectangleWidth(double b, double h)
{
    return ConstantPieces({0.0, h}, {b});
}

CxPolynomeCurve TSectionWidth(double b, double h, double bs, double hs)
{
    if (bs == 0.0 && hs == 0.0)
        return RectangleWidth(b, h);
    return ConstantPieces({0.0, h - hs, h}, {b, bs});
}

CxPolynomeCurve ISectionWidth(double b, double h, double bs, double hs, double bi, double hi)
{
    if (bi == 0.0 && hi == 0.0)
        return TSectionWidth(b, h, bs, hs);
    return ConstantPieces({0.0, hi, h - hs, h}, {bi, b, bs});
}

// The three known shapes each get a width; any other SectionType gives none, which callers must
// handle.
std::optional<CxPolynomeCurve> SectionWidth(const CProjectData& p)
{
    switch (p.SectionType) {
    case kRectangle: return RectangleWidth(p.b, p.h);
    case kTSection: return TSectionWidth(p.b, p.h, p.bs, p.hs);
    case kISection: return ISectionWidth(p.b, p.h, p.bs, p.hs, p.bi, p.hi);
    default: return std::nullopt;
    }
}

double ComputeCentroid(const CProjectData& project)
{
    const std::optional<CxPolynomeCurve> width = SectionWidth(project);
    // Returning 0 here avoids dividing by a zero area when the centroid is taken as ∫ z b / ∫ b.
    if (!width || width->TotalIntegral() == 0.0)
        return 0.0;
    return width->Centroid();
}

void ComputeSectionProperties(CProjectData& project)
{
    switch (project.SectionType) {
    case kRectangle: RectangleProperties(project); break;
    case kTSection: TSectionProperties(project); break;
    case kISection: ISectionProperties(project); break;
    default:
        // Setting 1.0 keeps the divisions by Asection and Isection in the shear check finite for
        // an unknown shape.
        project.Asection = project.Ssection = project.Isection = 1.0;
        break;
    }
}

void BuildSteelLayers(CProjectData& p)
{
    // Only areas other than zero are kept, in the order As1 to As4, so a layer's position depends
    // on which earlier areas are zero.
    p.SteelLayers.clear();
    const double areas[] = {p.As1, p.As2, p.As3, p.As4};
    const double levels[] = {p.zAs1, p.zAs2, p.zAs3, p.zAs4};
    const char* names[] = {"As1", "As2", "As3", "As4"};
    for (int k = 0; k < 4; ++k)
        if (areas[k] != 0.0)
            p.SteelLayers.push_back({areas[k], levels[k], names[k]});
}

void BuildFabricLayers(CProjectData& p)
{
    // The layers are added bottom face, lower side band, the I-section web edges, upper side band,
    // then top face. Layer names are later matched to model layers by this position.
    p.FabricLayers.clear();
    const bool iSection = p.SectionType == kISection;
    AddFabricLayer(p, "Afi1", p.nAfi1, p.bAfi1, 0.0, 0.0, false);
    AddFabricLayer(p, "Afi2", p.nAfi2, p.bAfi2, p.eAfi2, p.eAfi2 + p.bAfi2, true);
    if (iSection) {
        AddFabricLayer(p, "Afi3", p.nAfi3, p.bAfi3, p.hi, p.hi, true);
        AddFabricLayer(p, "Afs3", p.nAfs3, p.bAfs3, p.h - p.hs, p.h - p.hs, true);
    }
    AddFabricLayer(p, "Afs2", p.nAfs2, p.bAfs2, p.h - p.eAfs2 - p.bAfs2, p.h - p.eAfs2, true);
    AddFabricLayer(p, "Afs1", p.nAfs1, p.bAfs1, p.h, p.h, false);
}
