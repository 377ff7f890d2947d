// The drawing of the cross-section: see DrawSection.h.
#include "DrawSection.h"

#include "CMetaFileDrawer.h"
#include "project/CProjectData.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr int kPictureWidth = 600;
constexpr int kPictureHeight = 356;
constexpr int kAxisX = kPictureWidth / 2;
constexpr int kBandBottom = 50;  // picture y of world level 0
constexpr int kBandTop = 306;    // picture y of the top of the world box
constexpr double kBandHeight = kBandTop - kBandBottom;
constexpr double kPictureAspect = 1.6853932584269662; // 600 / 356
constexpr double kInverseAspect = 0.5933333333333334; // 356 / 600

const RgbColour kBlack{0, 0, 0};
const RgbColour kWhite{255, 255, 255};
const RgbColour kConcreteYellow{255, 255, 204};
const DrawingPen kBackgroundPen{PenStyle::Solid, 1, kWhite};
const DrawingPen kThinPen{PenStyle::Solid, 1, kBlack};
const DrawingPen kSteelPen{PenStyle::Solid, 4, RgbColour{200, 0, 0}};
const DrawingPen kTransversePen{PenStyle::Solid, 4, RgbColour{0, 0, 255}};
const DrawingPen kFabricPen{PenStyle::Solid, 8, kBlack};
const DrawingPen kAxisPen{PenStyle::DashDot, 1, kBlack};

constexpr std::int16_t kNumberFont = 0;
constexpr std::int16_t kLetterFont = 1;

// One part of the outline with a constant width (flange or web), between two levels.
struct OutlinePiece {
    double width;
    double top;
    double bottom;
};

struct SteelBar {
    double area;
    double level;
};

// Where the section sits in the world box and how it is scaled.
struct SectionFrame {
    double narrowestWidth = 0.0;
    double height = 0.0;      // of the section or of the highest steel layer
    double halfWidth = 0.0;   // of the world box
    double top = 0.0;         // of the world box, its bottom being 0
    double scale = 0.0;       // logical units per metre
    double shift = 0.0;       // world y of the lower face, so that the upper face meets the top
};

struct WorldSegment {
    double x0, y0, x1, y1;
};

// The pieces from the upper face down.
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

// A level on a flange boundary belongs to the web.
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

std::array<SteelBar, 4> SteelBars(const CProjectData& p)
{
    return {{{p.As1, p.zAs1}, {p.As2, p.zAs2}, {p.As3, p.zAs3}, {p.As4, p.zAs4}}};
}

SectionFrame FrameOf(const CProjectData& p, const std::vector<OutlinePiece>& pieces)
{
    const auto [narrowest, widest] = std::minmax_element(
        pieces.begin(), pieces.end(), [](const OutlinePiece& a, const OutlinePiece& b) { return a.width < b.width; });
    SectionFrame frame;
    frame.narrowestWidth = narrowest->width;
    frame.height = p.h;
    for (const SteelBar& bar : SteelBars(p))
        if (bar.area != 0.0)
            frame.height = std::max(frame.height, bar.level);
    // The box takes the picture's proportions; whichever of width and height is larger
    // relative to them decides its size.
    const double widestWidth = widest->width;
    if (widestWidth > frame.height * kPictureAspect) {
        frame.halfWidth = widestWidth / 2;
        frame.top = widestWidth * kInverseAspect;
    } else {
        frame.halfWidth = frame.height * kPictureAspect / 2;
        frame.top = frame.height;
    }
    frame.scale = kBandHeight / frame.top;
    frame.shift = frame.top - p.h;
    return frame;
}

// Corners clockwise from the upper left: down the right-hand side, up the left-hand side.
std::vector<DrawingPoint> OutlineCorners(const std::vector<OutlinePiece>& pieces, const SectionFrame& frame)
{
    const auto corner = [&frame](double signedWidth, double level) {
        return DrawingPoint{kAxisX + TruncateToInt(frame.scale * signedWidth / 2),
                            TruncateToInt((frame.shift + level) * frame.scale) + kBandBottom};
    };
    std::vector<DrawingPoint> corners{corner(-pieces.front().width, pieces.front().top)};
    for (const OutlinePiece& piece : pieces) {
        corners.push_back(corner(piece.width, piece.top));
        corners.push_back(corner(piece.width, piece.bottom));
    }
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        corners.push_back(corner(-piece->width, piece->bottom));
        corners.push_back(corner(-piece->width, piece->top));
    }
    corners.pop_back(); // the upper-left corner, already first
    return corners;
}

void AddWithMirror(std::vector<WorldSegment>& segments, const WorldSegment& left)
{
    segments.push_back(left);
    segments.push_back({-left.x0, left.y0, -left.x1, left.y1});
}

WorldSegment Centred(double width, double y)
{
    return {-width / 2, y, width / 2, y};
}

bool IsFabricPresent(std::uint16_t plies, double width)
{
    return plies != 0 && width != 0.0;
}

// Upper face, upper side bands and under the upper flange, then the same at the bottom.
std::vector<WorldSegment> FabricSegments(const CProjectData& p, double shift)
{
    const bool tSection = p.SectionType == kTSection;
    const bool iSection = p.SectionType == kISection;
    const double upperSideWidth = tSection || iSection ? p.bs : p.b;
    const double lowerSideWidth = iSection ? p.bi : p.b;
    std::vector<WorldSegment> segments;
    if (IsFabricPresent(p.nAfs1, p.bAfs1))
        segments.push_back(Centred(p.bAfs1, shift + p.h));
    if (IsFabricPresent(p.nAfs2, p.bAfs2)) {
        const double bandTop = shift + p.h - p.eAfs2;
        AddWithMirror(segments, {-upperSideWidth / 2, bandTop, -upperSideWidth / 2, bandTop - p.bAfs2});
    }
    if ((tSection || iSection) && IsFabricPresent(p.nAfs3, p.bAfs3)) {
        const double flangeUnderside = shift + p.h - p.hs;
        AddWithMirror(segments, {-p.bs / 2, flangeUnderside, -p.bs / 2 + p.bAfs3, flangeUnderside});
    }
    if (IsFabricPresent(p.nAfi1, p.bAfi1))
        segments.push_back(Centred(p.bAfi1, shift));
    if (IsFabricPresent(p.nAfi2, p.bAfi2)) {
        const double bandBottom = shift + p.eAfi2;
        AddWithMirror(segments, {-lowerSideWidth / 2, bandBottom, -lowerSideWidth / 2, bandBottom + p.bAfi2});
    }
    if (iSection && IsFabricPresent(p.nAfi3, p.bAfi3)) {
        const double flangeTop = shift + p.hi;
        AddWithMirror(segments, {-p.bi / 2, flangeTop, -p.bi / 2 + p.bAfi3, flangeTop});
    }
    return segments;
}

// Over nine tenths of the width at zAf, on every shape: the determination glues the
// fabric at that level whatever the shape.
WorldSegment FabricLevelLine(const CProjectData& p, double shift)
{
    const double halfLength = 0.45 * WidthAtLevel(p, p.zAf);
    return {-halfLength, shift + p.zAf, halfLength, shift + p.zAf};
}

// Two legs a fifteenth of the narrowest width inside it, a fifteenth of the height short
// of each face.
std::vector<WorldSegment> TransverseLegs(const CProjectData& p, const SectionFrame& frame)
{
    const double x = frame.narrowestWidth / 2 - frame.narrowestWidth / 15;
    const double inset = frame.height / 15;
    std::vector<WorldSegment> legs;
    AddWithMirror(legs, {-x, frame.shift + inset, -x, frame.shift + p.h - inset});
    return legs;
}

void DrawSegments(CMetaFileDrawer& drawer, const DrawingPen& pen, const std::vector<WorldSegment>& segments)
{
    drawer.SelectPen(pen);
    for (const WorldSegment& segment : segments) {
        drawer.MoveTo(segment.x0, segment.y0);
        drawer.LineTo(segment.x1, segment.y1);
    }
}

// Each present layer as a line over nine tenths of the local width, numbered beside it.
void DrawSteelLayers(CMetaFileDrawer& drawer, const CProjectData& p, const SectionFrame& frame)
{
    drawer.SelectPen(kSteelPen);
    const std::array<SteelBar, 4> bars = SteelBars(p);
    const double numberOffset = 10 / frame.scale;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (bars[i].area == 0.0)
            continue;
        const double halfWidth = WidthAtLevel(p, bars[i].level) / 2;
        const double y = frame.shift + bars[i].level;
        drawer.MoveTo(-0.9 * halfWidth, y);
        drawer.LineTo(0.9 * halfWidth, y);
        drawer.NumberAt(halfWidth + numberOffset, y + numberOffset, static_cast<long>(i + 1));
    }
}

// The vertical axis from the lower face up to the picture's top edge, with its
// arrowhead, its name "z" and the origin "o".
void DrawAxis(CMetaFileDrawer& drawer, const SectionFrame& frame)
{
    drawer.ResetViewport();
    drawer.AddFont(kLetterFont, "Arial", 40, 400, false, false, 0.0);
    drawer.SelectFont(kLetterFont);
    const int lowerFace = TruncateToInt(frame.scale * frame.shift) + kBandBottom;
    drawer.SelectPen(kAxisPen);
    drawer.Polyline({{kAxisX, lowerFace}, {kAxisX, kPictureHeight}});
    drawer.SelectPen(kThinPen);
    drawer.Polyline({{kAxisX - 10, kPictureHeight - 15}, {kAxisX, kPictureHeight}, {kAxisX + 10, kPictureHeight - 15}});
    drawer.TextAt(kAxisX - 50, kPictureHeight - 5, "z");
    drawer.TextAt(kAxisX - 10, lowerFace + 40, "o");
}

void DrawBackground(CMetaFileDrawer& drawer)
{
    drawer.SelectPen(kBackgroundPen);
    drawer.SelectBrush(kWhite);
    drawer.Rectangle(0, 0, kPictureWidth, kPictureHeight);
}

} // namespace

DrawingPicture DrawSection(const CProjectData& p, DrawMode mode)
{
    CMetaFileDrawer drawer;
    drawer.Create(kPictureWidth, kPictureHeight);
    DrawBackground(drawer);
    const std::vector<OutlinePiece> pieces = OutlinePieces(p);
    const SectionFrame frame = FrameOf(p, pieces);
    if (!(frame.top > 0.0))
        return drawer.DetachPicture();

    drawer.SetViewport(0, kBandBottom, kPictureWidth, kBandTop);
    drawer.SetWorld(-frame.halfWidth, 0.0, frame.halfWidth, frame.top, 0.0, 0.0, false);
    drawer.AddFont(kNumberFont, "Arial", 30, 400, false, false, 0.0);
    drawer.SelectFont(kNumberFont);
    drawer.SelectPen(kThinPen);
    drawer.SelectBrush(kConcreteYellow);
    drawer.Polygon(OutlineCorners(pieces, frame));
    DrawSteelLayers(drawer, p, frame);
    if (mode == DrawMode::Determination)
        DrawSegments(drawer, kFabricPen, {FabricLevelLine(p, frame.shift)});
    if (mode == DrawMode::Fabric)
        DrawSegments(drawer, kFabricPen, FabricSegments(p, frame.shift));
    if (p.AtSt != 0.0)
        DrawSegments(drawer, kTransversePen, TransverseLegs(p, frame));
    DrawAxis(drawer, frame);
    return drawer.DetachPicture();
}
