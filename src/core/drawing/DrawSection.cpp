// The drawing of the cross-section: see DrawSection.h.
#include "DrawSection.h"

#include "CMetaFileDrawer.h"
#include "PictureLayout.h"
#include "SectionDimensions.h"
#include "SectionScene.h"
#include "engine/InputCheck.h"
#include "engine/InputProblemTexts.h"
#include "project/CProjectData.h"
#include "shell/StringHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr int kPictureWidth = 600;
constexpr int kPictureHeight = 356;
// The world box fills the band of the picture inside these margins, which hold the
// dimension lines, the labels, and the axis tip with its letters.
constexpr int kSideMargin = 100;
constexpr int kBottomMargin = 62;   // the "o" and the lower width
constexpr int kTopMargin = 50;      // the axis tip and its "z"
constexpr int kTopMarginAndWidth = 90; // the same, and the upper width above them
constexpr double kAxisTip = 44.0;   // above the drawing

const RgbColour kBlack{0, 0, 0};
const RgbColour kWhite{255, 255, 255};
const RgbColour kConcreteYellow{255, 255, 204};
const DrawingPen kBackgroundPen{PenStyle::Solid, 1, kWhite};
const DrawingPen kThinPen{PenStyle::Solid, 1, kBlack};
const DrawingPen kSteelPen{PenStyle::Solid, 4, RgbColour{200, 0, 0}};
const DrawingPen kTransversePen{PenStyle::Solid, 4, RgbColour{0, 0, 255}};
const DrawingPen kFabricPen{PenStyle::Solid, 8, kBlack};
const DrawingPen kAxisPen{PenStyle::DashDot, 1, kBlack};
const DrawingPen kExclamationPen{PenStyle::Solid, 3, kBlack};

// Off the section: the same width, dashed, in the warning colour.
DrawingPen OffSection(DrawingPen pen) { return {PenStyle::Dash, pen.width, kWarningColour}; }

constexpr std::int16_t kNumberFont = 0; // steel numbers and messages
constexpr std::int16_t kLetterFont = 1; // the axis letters
constexpr std::int16_t kSymbolFont = 2; // dimension symbols
constexpr int kNumberHeight = 30;
constexpr int kLetterHeight = 40;
constexpr int kSymbolHeight = 30;

// A message line holds at most this many characters of the number font, which still fit
// the picture at the width the labels are given; lines are centred on the average width
// of a character instead, which is what the eye sees.
constexpr std::size_t kMessageLineLength = 28;
constexpr double kAverageCharacterWidth = 0.5; // em

DrawingPoint ToPoint(PicturePoint point) { return {TruncateToInt(point.x), TruncateToInt(point.y)}; }

bool IsOneOf(const std::string& field, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&field](const char* name) { return field == name; });
}

// The fields whose values the mode draws: the steel always, then the fabric or zAf.
bool IsDrawnField(const std::string& field, DrawMode mode)
{
    if (IsOneOf(field, {"As1", "As2", "As3", "As4", "zAs1", "zAs2", "zAs3", "zAs4"}))
        return true;
    if (mode == DrawMode::Fabric)
        return IsOneOf(field, {"bAfs1", "bAfs2", "eAfs2", "bAfs3", "bAfi1", "bAfi2", "eAfi2", "bAfi3"});
    return mode == DrawMode::Determination && field == "zAf";
}

// The problem to show instead of a drawing, if any. The section's own dimensions decide the
// whole picture, so any problem with them prevents it: a shape out of the list, a size out
// of range or not a number, a flange as thick as the section (or two together), a flange
// narrower than the web. A drawn steel or fabric value that is not a number has no place
// in it either. Steel or fabric that merely lies off the section is drawn and marked,
// unless values far beyond their ranges leave no scale that holds everything (a band
// 1e308 high starting 1e308 up): the first of them is then named.
const InputProblem* ProblemPreventingDrawing(const std::vector<InputProblem>& problems, DrawMode mode,
                                             bool scalable)
{
    for (const InputProblem& problem : problems) {
        const bool drawn = IsDrawnField(problem.field, mode);
        if (IsOneOf(problem.field, {"SectionType", "b", "h", "bs", "hs", "bi", "hi"})
            || (drawn && (!scalable || problem.textKey == InputProblemText::kNotFinite)))
            return &problem;
    }
    return nullptr;
}

// Half extents of the world box about the middle of the section, (0, h / 2): the box holds
// the outline and everything drawn with it, and keeps the section in its middle.
struct WorldExtent {
    double halfWidth = 0.0;
    double halfHeight = 0.0;

    void Hold(double x, double y, double middle)
    {
        halfWidth = std::max(halfWidth, std::abs(x));
        halfHeight = std::max(halfHeight, std::abs(y - middle));
    }
    bool IsFinite() const { return std::isfinite(halfWidth) && std::isfinite(halfHeight); }
};

WorldExtent ExtentOf(const CProjectData& p, const SectionScene& scene)
{
    const double middle = p.h / 2;
    WorldExtent extent;
    for (const OutlinePiece& piece : scene.outline) {
        extent.Hold(piece.width / 2, piece.top, middle);
        extent.Hold(piece.width / 2, piece.bottom, middle);
    }
    for (const SceneSteel& steel : scene.steel)
        extent.Hold(steel.halfLength, steel.level, middle);
    for (const SceneFabric& fabric : scene.fabric)
        for (const WorldSegment& line : fabric.lines) {
            extent.Hold(line.x0, line.y0, middle);
            extent.Hold(line.x1, line.y1, middle);
        }
    return extent;
}

void FitWorld(CMetaFileDrawer& drawer, const CProjectData& p, const WorldExtent& extent)
{
    const double middle = p.h / 2;
    const int topMargin = HasUpperWidth(p) ? kTopMarginAndWidth : kTopMargin;
    drawer.SetViewport(kSideMargin, kBottomMargin, kPictureWidth - kSideMargin, kPictureHeight - topMargin);
    drawer.SetWorld(-extent.halfWidth, middle - extent.halfHeight, extent.halfWidth, middle + extent.halfHeight, 0.0,
                    0.0, false);
}

// The picture box a line covers, with its pen.
PictureBox BoxOf(const CMetaFileDrawer& drawer, const WorldSegment& line, int penWidth)
{
    const double half = penWidth / 2.0;
    const double x0 = drawer.PictureX(line.x0);
    const double x1 = drawer.PictureX(line.x1);
    const double y0 = drawer.PictureY(line.y0);
    const double y1 = drawer.PictureY(line.y1);
    return {std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half, std::max(y0, y1) + half};
}

WorldSegment SteelLine(const SceneSteel& steel)
{
    return {-steel.halfLength, steel.level, steel.halfLength, steel.level};
}

// What labels must not cover: the outline's pieces, then the steel and fabric lines.
std::vector<PictureBox> Obstacles(const CMetaFileDrawer& drawer, const SectionScene& scene)
{
    std::vector<PictureBox> boxes;
    for (const OutlinePiece& piece : scene.outline)
        boxes.push_back({drawer.PictureX(-piece.width / 2), drawer.PictureY(piece.bottom),
                         drawer.PictureX(piece.width / 2), drawer.PictureY(piece.top)});
    for (const SceneSteel& steel : scene.steel)
        boxes.push_back(BoxOf(drawer, SteelLine(steel), kSteelPen.width));
    for (const SceneFabric& fabric : scene.fabric)
        for (const WorldSegment& line : fabric.lines)
            boxes.push_back(BoxOf(drawer, line, kFabricPen.width));
    return boxes;
}

PictureBox BoxOfAll(const std::vector<PictureBox>& boxes)
{
    PictureBox all = boxes.front();
    for (const PictureBox& box : boxes)
        all = Union(all, box);
    return all;
}

void DrawLine(CMetaFileDrawer& drawer, const WorldSegment& line)
{
    drawer.MoveTo(line.x0, line.y0);
    drawer.LineTo(line.x1, line.y1);
}

void DrawOutline(CMetaFileDrawer& drawer, const std::vector<OutlinePiece>& pieces)
{
    // Clockwise from the upper left: down the right-hand side, up the left-hand side.
    std::vector<DrawingPoint> corners{drawer.ToPicture(-pieces.front().width / 2, pieces.front().top)};
    for (const OutlinePiece& piece : pieces) {
        corners.push_back(drawer.ToPicture(piece.width / 2, piece.top));
        corners.push_back(drawer.ToPicture(piece.width / 2, piece.bottom));
    }
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        corners.push_back(drawer.ToPicture(-piece->width / 2, piece->bottom));
        corners.push_back(drawer.ToPicture(-piece->width / 2, piece->top));
    }
    corners.pop_back(); // the upper-left corner, already first
    drawer.SelectPen(kThinPen);
    drawer.SelectBrush(kConcreteYellow);
    drawer.Polygon(std::move(corners));
}

void DrawSceneLines(CMetaFileDrawer& drawer, const SectionScene& scene)
{
    for (const SceneSteel& steel : scene.steel) {
        drawer.SelectPen(steel.onSection ? kSteelPen : OffSection(kSteelPen));
        DrawLine(drawer, SteelLine(steel));
    }
    for (const SceneFabric& fabric : scene.fabric) {
        drawer.SelectPen(fabric.onSection ? kFabricPen : OffSection(kFabricPen));
        for (const WorldSegment& line : fabric.lines)
            DrawLine(drawer, line);
    }
    drawer.SelectPen(kTransversePen);
    for (const WorldSegment& leg : scene.transverseLegs)
        DrawLine(drawer, leg);
}

Label SideLabel(std::string text, bool warning, PicturePoint anchor)
{
    Label label;
    label.text = std::move(text);
    label.fontKey = kNumberFont;
    label.fontHeight = label.text.empty() ? 0 : kNumberHeight;
    label.warning = warning;
    label.side = true;
    label.anchor = anchor;
    return label;
}

// Each steel layer's number beside its right end, or beside the face at its level when
// the layer lies on the section; a warning sign after the number of a layer off the
// section, and alone beside the right end of each fabric layer (or zAf line) off it.
std::vector<Label> SideLabels(const CMetaFileDrawer& drawer, const CProjectData& p, const SectionScene& scene)
{
    const auto anchor = [&](const PictureBox& item, double level) {
        const double face = drawer.PictureX(SectionHalfWidthAt(p, level));
        return PicturePoint{std::max(item.right, face), drawer.PictureY(level)};
    };
    std::vector<Label> labels;
    for (const SceneSteel& steel : scene.steel) {
        const PictureBox line = BoxOf(drawer, SteelLine(steel), kSteelPen.width);
        labels.push_back(SideLabel(std::to_string(steel.number), !steel.onSection, anchor(line, steel.level)));
    }
    for (const SceneFabric& fabric : scene.fabric) {
        if (fabric.onSection)
            continue;
        const auto rightmost = std::max_element(fabric.lines.begin(), fabric.lines.end(),
                                                [](const WorldSegment& a, const WorldSegment& b) {
                                                    return std::max(a.x0, a.x1) < std::max(b.x0, b.x1);
                                                });
        const PictureBox line = BoxOf(drawer, *rightmost, kFabricPen.width);
        labels.push_back(SideLabel("", true, anchor(line, (rightmost->y0 + rightmost->y1) / 2)));
    }
    return labels;
}

Label AxisLetter(const char* letter, double left, double top)
{
    Label label;
    label.text = letter;
    label.fontKey = kLetterFont;
    label.fontHeight = kLetterHeight;
    label.left = left;
    label.top = top;
    label.escape = -1;
    return label;
}

// The vertical axis from the lower face up to its tip, with the arrowhead.
void DrawAxis(CMetaFileDrawer& drawer, double axisX, double lowerFace, double tip)
{
    drawer.SelectPen(kAxisPen);
    drawer.Polyline({ToPoint({axisX, lowerFace}), ToPoint({axisX, tip})});
    drawer.SelectPen(kThinPen);
    drawer.Polyline({ToPoint({axisX - 10, tip - 15}), ToPoint({axisX, tip}), ToPoint({axisX + 10, tip - 15})});
}

// An amber triangle with a black exclamation mark, centred on a height.
void DrawWarningSign(CMetaFileDrawer& drawer, double left, double centreY)
{
    const double bottom = centreY - kWarningSignHeight / 2;
    const double top = centreY + kWarningSignHeight / 2;
    const double middle = left + kWarningSignWidth / 2;
    drawer.SelectPen(kThinPen);
    drawer.SelectBrush(kWarningColour);
    drawer.Polygon({ToPoint({left, bottom}), ToPoint({left + kWarningSignWidth, bottom}), ToPoint({middle, top})});
    drawer.SelectPen(kExclamationPen);
    drawer.Polyline({ToPoint({middle, bottom + 9}), ToPoint({middle, top - 8})});
    drawer.Polyline({ToPoint({middle, bottom + 4}), ToPoint({middle, bottom + 5})});
}

// Leaders first, so that the texts and signs are drawn over them.
void DrawLabels(CMetaFileDrawer& drawer, const std::vector<Label>& labels)
{
    drawer.SelectPen(kThinPen);
    for (const Label& label : labels)
        if (label.NeedsLeader())
            drawer.Polyline({ToPoint(label.anchor), ToPoint({label.left - 2, label.CentreY()})});
    for (const Label& label : labels) {
        if (!label.text.empty()) {
            drawer.SelectFont(label.fontKey);
            drawer.TextAt(TruncateToInt(label.left), TruncateToInt(label.top), label.text);
        }
        if (label.warning)
            DrawWarningSign(drawer, label.left + label.Width() - kWarningSignWidth, label.CentreY());
    }
}

void DrawDimensionLines(CMetaFileDrawer& drawer, const std::vector<std::vector<PicturePoint>>& lines)
{
    drawer.SelectPen(kThinPen);
    for (const std::vector<PicturePoint>& line : lines) {
        std::vector<DrawingPoint> points;
        for (const PicturePoint point : line)
            points.push_back(ToPoint(point));
        drawer.Polyline(std::move(points));
    }
}

// The section, what the mode adds, the dimensions, the axis and every label.
void DrawScene(CMetaFileDrawer& drawer, const CProjectData& p, const SectionScene& scene)
{
    DrawOutline(drawer, scene.outline);
    DrawSceneLines(drawer, scene);
    const std::vector<PictureBox> obstacles = Obstacles(drawer, scene);
    const PictureBox content = BoxOfAll(obstacles);
    const Dimensions dimensions =
        SectionDimensions(p, drawer, content, SymbolFont{kSymbolFont, kSymbolHeight}, kPictureHeight);
    DrawDimensionLines(drawer, dimensions.lines);
    const double axisX = drawer.PictureX(0.0);
    const double lowerFace = drawer.PictureY(0.0);
    const double tip = content.top + kAxisTip;
    DrawAxis(drawer, axisX, lowerFace, tip);

    // Placed in order of precedence: each label moves off those before it.
    std::vector<Label> labels{AxisLetter("z", axisX - 38, tip), AxisLetter("o", axisX - 30, lowerFace - 8)};
    std::vector<Label> sideLabels = SideLabels(drawer, p, scene);
    for (const Label& label : dimensions.labels)
        (label.side ? sideLabels : labels).push_back(label);
    std::vector<Label*> side;
    for (Label& label : sideLabels)
        side.push_back(&label);
    PlaceSideLabels(side, obstacles, kPictureHeight);
    labels.insert(labels.end(), sideLabels.begin(), sideLabels.end());
    ClearCollisions(labels, obstacles);
    DrawLabels(drawer, labels);
}

std::vector<std::string> WrapWords(const std::string& text, std::size_t lineLength)
{
    std::vector<std::string> lines;
    for (const std::string& word : Split(text, " ")) {
        if (word.empty())
            continue;
        if (!lines.empty() && lines.back().size() + 1 + word.size() <= lineLength)
            lines.back() += " " + word;
        else
            lines.push_back(word);
    }
    return lines;
}

// An empty frame that says why there is no section: the warning sign over the message,
// broken into lines that fit the picture, the whole in its middle.
void DrawMessage(CMetaFileDrawer& drawer, const std::string& message)
{
    const std::vector<std::string> lines = WrapWords(message, kMessageLineLength);
    const double lineHeight = 1.2 * kNumberHeight;
    const double signSpace = kWarningSignHeight + lineHeight / 2;
    double top = (kPictureHeight + signSpace + lineHeight * static_cast<double>(lines.size())) / 2;
    DrawWarningSign(drawer, (kPictureWidth - kWarningSignWidth) / 2, top - kWarningSignHeight / 2);
    top -= signSpace;
    drawer.SelectFont(kNumberFont);
    for (const std::string& line : lines) {
        const double width = kAverageCharacterWidth * kNumberHeight * static_cast<double>(line.size());
        drawer.TextAt(TruncateToInt((kPictureWidth - width) / 2), TruncateToInt(top), line);
        top -= lineHeight;
    }
}

void DrawBackground(CMetaFileDrawer& drawer)
{
    drawer.SelectPen(kBackgroundPen);
    drawer.SelectBrush(kWhite);
    drawer.Rectangle(0, 0, kPictureWidth, kPictureHeight);
}

void AddFonts(CMetaFileDrawer& drawer)
{
    drawer.AddFont(kNumberFont, "Arial", kNumberHeight, 400, false, false, 0.0);
    drawer.AddFont(kLetterFont, "Arial", kLetterHeight, 400, false, false, 0.0);
    drawer.AddFont(kSymbolFont, "Arial", kSymbolHeight, 400, true, false, 0.0);
}

} // namespace

DrawingPicture DrawSection(const CProjectData& p, DrawMode mode)
{
    CMetaFileDrawer drawer;
    drawer.Create(kPictureWidth, kPictureHeight);
    DrawBackground(drawer);
    AddFonts(drawer);
    const std::vector<InputProblem> problems = FindInputProblems(p, CheckUse::Everything);
    const SectionScene scene = BuildScene(p, mode);
    const WorldExtent extent = ExtentOf(p, scene);
    if (const InputProblem* problem = ProblemPreventingDrawing(problems, mode, extent.IsFinite())) {
        DrawMessage(drawer, DescribeInputProblem(*problem));
        return drawer.DetachPicture();
    }
    FitWorld(drawer, p, extent);
    DrawScene(drawer, p, scene);
    return drawer.DetachPicture();
}
