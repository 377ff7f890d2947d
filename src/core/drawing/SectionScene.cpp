// The world geometry of the section drawing: see SectionScene.h.
#include "SectionScene.h"

#include "engine/FabricLayout.h"
#include "engine/InputCheck.h"
#include "project/CProjectData.h"
#include "project/ReinforcementSystem.h"

#include <algorithm>
#include <cstdint>

namespace {

bool IsTOrI(const CProjectData& p) { return p.SectionType == kTSection || p.SectionType == kISection; }

std::vector<OutlinePiece> OutlinePieces(const CProjectData& p)
{
    const double flangeBottom = p.h - p.hs;
    switch (p.SectionType) {
    case kTSection:
        return {{p.bs, p.h, flangeBottom}, {p.b, flangeBottom, 0.0}};
    case kISection:
        return {{p.bs, p.h, flangeBottom}, {p.b, flangeBottom, p.hi}, {p.bi, p.hi, 0.0}};
    default:
        return {{p.b, p.h, 0.0}};
    }
}

// The width of the outline piece a level belongs to, extended beyond the faces.
double WidthAtLevel(const CProjectData& p, double level)
{
    switch (p.SectionType) {
    case kTSection:
        return level <= p.h - p.hs ? p.b : p.bs;
    case kISection:
        return level > p.h - p.hs ? p.bs : level >= p.hi ? p.b : p.bi;
    default:
        return p.b;
    }
}

std::vector<SceneSteel> SteelLayers(const CProjectData& p)
{
    const double areas[] = {p.As1, p.As2, p.As3, p.As4};
    const double levels[] = {p.zAs1, p.zAs2, p.zAs3, p.zAs4};
    std::vector<SceneSteel> layers;
    for (long i = 0; i < 4; ++i)
        if (areas[i] != 0.0)
            layers.push_back({i + 1, levels[i], 0.45 * WidthAtLevel(p, levels[i]), SteelLevelOnSection(p, levels[i])});
    return layers;
}

std::vector<WorldSegment> WithMirror(const WorldSegment& left)
{
    return {left, {-left.x0, left.y0, -left.x1, left.y1}};
}

WorldSegment Centred(double width, double y) { return {-width / 2, y, width / 2, y}; }

// Laminate strips of one face, spread evenly over the room the face gives from roomStart,
// with equal gaps; strips wider together than the room lie side by side, centred on it.
std::vector<WorldSegment> Strips(double roomStart, double room, double level, std::uint16_t count, double width)
{
    const double total = count * width;
    const double gap = total < room ? (room - total) / (count + 1) : 0.0;
    double x = total < room ? roomStart + gap : roomStart + (room - total) / 2;
    std::vector<WorldSegment> strips;
    for (std::uint16_t i = 0; i < count; ++i, x += width + gap)
        strips.push_back({x, level, x + width, level});
    return strips;
}

// The lines of a face or flange layer: one band of the layer's width, or, for laminates,
// its strips over the room the face or the flange's overhang gives.
class FaceLayers {
public:
    explicit FaceLayers(const CProjectData& p) : m_p(p), m_laminates(p.TypeRenfort == kLaminateStrips) {}

    std::vector<WorldSegment> OnFace(FabricDimension dimension, std::uint16_t count, double width, double level) const
    {
        if (!m_laminates)
            return {Centred(width, level)};
        const double room = FabricDimensionLimit(m_p, dimension);
        return Strips(-room / 2, room, level, count, width);
    }

    // From the left end of a flange inward, mirrored to the right.
    std::vector<WorldSegment> FromFlangeEnd(FabricDimension dimension, std::uint16_t count, double width,
                                            double flangeWidth, double level) const
    {
        const double end = -flangeWidth / 2;
        std::vector<WorldSegment> left{{end, level, end + width, level}};
        if (m_laminates)
            left = Strips(end, FabricDimensionLimit(m_p, dimension), level, count, width);
        std::vector<WorldSegment> lines;
        for (const WorldSegment& line : left)
            for (const WorldSegment& mirrored : WithMirror(line))
                lines.push_back(mirrored);
        return lines;
    }

private:
    const CProjectData& m_p;
    bool m_laminates;
};

// Upper face, upper side bands and under the upper flange, then the same at the bottom; a
// layer is present when it has plies (or strips) and a width.
std::vector<SceneFabric> FabricLayers(const CProjectData& p)
{
    const bool iSection = p.SectionType == kISection;
    const double upperSideWidth = IsTOrI(p) ? p.bs : p.b;
    const double lowerSideWidth = iSection ? p.bi : p.b;
    const FaceLayers faces(p);
    using D = FabricDimension;
    std::vector<SceneFabric> layers;
    const auto add = [&](FabricLayerPlace place, std::uint16_t plies, double width, std::vector<WorldSegment> lines) {
        if (plies != 0 && width != 0.0)
            layers.push_back({std::move(lines), FabricLayerOnSection(p, place)});
    };
    const double upperBandTop = p.h - p.eAfs2;
    const double lowerBandBottom = p.eAfi2;
    add(FabricLayerPlace::TopFace, p.nAfs1, p.bAfs1, faces.OnFace(D::bAfs1, p.nAfs1, p.bAfs1, p.h));
    add(FabricLayerPlace::TopBand, p.nAfs2, p.bAfs2,
        WithMirror({-upperSideWidth / 2, upperBandTop, -upperSideWidth / 2, upperBandTop - p.bAfs2}));
    if (IsTOrI(p))
        add(FabricLayerPlace::UnderTopFlange, p.nAfs3, p.bAfs3,
            faces.FromFlangeEnd(D::bAfs3, p.nAfs3, p.bAfs3, p.bs, p.h - p.hs));
    add(FabricLayerPlace::BottomFace, p.nAfi1, p.bAfi1, faces.OnFace(D::bAfi1, p.nAfi1, p.bAfi1, 0.0));
    add(FabricLayerPlace::BottomBand, p.nAfi2, p.bAfi2,
        WithMirror({-lowerSideWidth / 2, lowerBandBottom, -lowerSideWidth / 2, lowerBandBottom + p.bAfi2}));
    if (iSection)
        add(FabricLayerPlace::OnBottomFlange, p.nAfi3, p.bAfi3,
            faces.FromFlangeEnd(D::bAfi3, p.nAfi3, p.bAfi3, p.bi, p.hi));
    return layers;
}

// Over nine tenths of the width at zAf, on every shape: the determination glues the
// fabric at that level whatever the shape.
SceneFabric FabricLevelLine(const CProjectData& p)
{
    return {{Centred(0.9 * WidthAtLevel(p, p.zAf), p.zAf)}, FabricLevelOnSection(p)};
}

// Two legs a fifteenth of the narrowest width inside it, a fifteenth of the height short
// of each face.
std::vector<WorldSegment> TransverseLegs(const CProjectData& p, const std::vector<OutlinePiece>& outline)
{
    const auto narrowest = std::min_element(
        outline.begin(), outline.end(), [](const OutlinePiece& a, const OutlinePiece& b) { return a.width < b.width; });
    const double x = narrowest->width / 2 - narrowest->width / 15;
    const double inset = p.h / 15;
    return WithMirror({-x, inset, -x, p.h - inset});
}

} // namespace

SectionScene BuildScene(const CProjectData& p, DrawMode mode)
{
    SectionScene scene;
    scene.outline = OutlinePieces(p);
    scene.steel = SteelLayers(p);
    if (mode == DrawMode::Fabric)
        scene.fabric = FabricLayers(p);
    if (mode == DrawMode::Determination)
        scene.fabric = {FabricLevelLine(p)};
    if (p.AtSt != 0.0)
        scene.transverseLegs = TransverseLegs(p, scene.outline);
    return scene;
}

double SectionHalfWidthAt(const CProjectData& p, double level)
{
    return level >= 0.0 && level <= p.h ? WidthAtLevel(p, level) / 2 : 0.0;
}
