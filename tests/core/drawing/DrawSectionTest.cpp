// The section drawing: the section centred in its band, outlines, steel, fabric, transverse
// steel, axis, dimensions, labels that cover nothing, what lies off the section, and the
// records that cannot be drawn.
#include "drawing/DrawSection.h"
#include "engine/InputCheck.h"
#include "project/CProjectData.h"
#include "project/ReinforcementSystem.h"
#include "shell/CLanguageTexts.h"
#include "shell/Languages.h"

#include "DrawingPrinters.h"
#include "fixtures/ReferenceSections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using Points = std::vector<DrawingPoint>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const RgbColour kBlack{0, 0, 0};
const RgbColour kConcreteYellow{255, 255, 204};
// The pens the drawing uses for each kind of line. Lines matches style, width and colour together,
// so a steel layer drawn dashed in the warning colour is never counted under kSteelPen, nor the
// reverse.
const DrawingPen kSteelPen{PenStyle::Solid, 4, RgbColour{200, 0, 0}};
const DrawingPen kTransversePen{PenStyle::Solid, 4, RgbColour{0, 0, 255}};
const DrawingPen kFabricPen{PenStyle::Solid, 8, kBlack};
const DrawingPen kThinPen{PenStyle::Solid, 1, kBlack};
const DrawingPen kAxisPen{PenStyle::DashDot, 1, kBlack};
// Lines drawn off the section keep the width of their kind (4 for steel, 8 for fabric) but turn
// dashed and take kWarningColour.
const DrawingPen kSteelOffSection{PenStyle::Dash, 4, kWarningColour};
const DrawingPen kFabricOffSection{PenStyle::Dash, 8, kWarningColour};

// Compares every field of the pen, so pens that differ only in colour or only in style are told
// apart.
bool SamePen(const DrawingPen& a, const DrawingPen& b)
{
    return a.style == b.style && a.width == b.width && a.colour == b.colour;
}

// The section's outline is the first polygon filled in concrete yellow. The white background,
// which is always the first primitive, is passed over because its brush differs. An empty result
// means no section was drawn, which is how the refused records are recognised.
Points Outline(const DrawingPicture& picture)
{
    for (const DrawingPrimitive& primitive : picture.primitives)
        if (const auto* polygon = std::get_if<DrawingPolygon>(&primitive); polygon && polygon->brush == kConcreteYellow)
            return polygon->points;
    return {};
}

// The point lists of the lines drawn with that pen, in order.
std::vector<Points> Lines(const DrawingPicture& picture, const DrawingPen& pen)
{
    std::vector<Points> lines;
    for (const DrawingPrimitive& primitive : picture.primitives)
        if (const auto* line = std::get_if<DrawingPolyline>(&primitive); line && SamePen(line->pen, pen))
            lines.push_back(line->points);
    return lines;
}

// All texts, in the order they were drawn. The label test compares each text only with those
// before it, so each pair is checked once.
std::vector<DrawingText> Texts(const DrawingPicture& picture)
{
    std::vector<DrawingText> texts;
    for (const DrawingPrimitive& primitive : picture.primitives)
        if (const auto* text = std::get_if<DrawingText>(&primitive))
            texts.push_back(*text);
    return texts;
}

// The first text whose string matches exactly, or null when there is none; callers assert on the
// pointer before using it.
const DrawingText* FindText(const DrawingPicture& picture, const std::string& text)
{
    for (const DrawingPrimitive& primitive : picture.primitives)
        if (const auto* found = std::get_if<DrawingText>(&primitive); found && found->text == text)
            return found;
    return nullptr;
}

// Counts the polygons filled in the warning colour. Tests expect none for a drawing with nothing
// wrong, and exactly one when something lies off the section or the record is refused.
std::size_t WarningSigns(const DrawingPicture& picture)
{
    return static_cast<std::size_t>(std::count_if(picture.primitives.begin(), picture.primitives.end(),
                                                  [](const DrawingPrimitive& primitive) {
                                                      const auto* polygon = std::get_if<DrawingPolygon>(&primitive);
                                                      return polygon && polygon->brush == kWarningColour;
                                                  }));
}

// Broader than WarningSigns: it also catches the warning colour in a line's pen or in a polygon's
// outline pen, so any trace of a warning is found.
bool UsesTheWarningColour(const DrawingPicture& picture)
{
    for (const DrawingPrimitive& primitive : picture.primitives) {
        if (const auto* line = std::get_if<DrawingPolyline>(&primitive); line && line->pen.colour == kWarningColour)
            return true;
        if (const auto* polygon = std::get_if<DrawingPolygon>(&primitive);
            polygon && (polygon->brush == kWarningColour || polygon->pen.colour == kWarningColour))
            return true;
    }
    return false;
}

// Every point of every line and shape.
Points AllPoints(const DrawingPicture& picture)
{
    // Texts are left out, since they are checked against the picture through their own boxes.
    Points points;
    for (const DrawingPrimitive& primitive : picture.primitives) {
        if (const auto* line = std::get_if<DrawingPolyline>(&primitive))
            points.insert(points.end(), line->points.begin(), line->points.end());
        if (const auto* polygon = std::get_if<DrawingPolygon>(&primitive))
            points.insert(points.end(), polygon->points.begin(), polygon->points.end());
    }
    return points;
}

// In picture units with y growing upward: the lower face sits at y 62 and the upper face of the
// rectangle at y 306.
struct Box {
    double left, bottom, right, top;
};

Box BoundsOf(const Points& points)
{
    // Starts as an inverted infinite box, so the first point sets all four sides. An empty list
    // leaves left greater than right.
    Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const DrawingPoint p : points)
        box = {std::min<double>(box.left, p.x), std::min<double>(box.bottom, p.y), std::max<double>(box.right, p.x),
               std::max<double>(box.top, p.y)};
    return box;
}

// A text's box from its font: the em height under the top-left corner, 0.6 em a character.
Box TextBox(const DrawingText& text)
{
    // For example, the "1" drawn at (369, 89) with a 30-unit font is 0.6 × 30 = 18 wide. Its box
    // runs from x 369 to 387 and from y 59 to 89, centred on y 74.
    const double width = 0.6 * text.font.height * static_cast<double>(text.text.size());
    return {double(text.position.x), double(text.position.y - text.font.height), text.position.x + width,
            double(text.position.y)};
}

bool Overlap(const Box& a, const Box& b)
{
    // The comparisons are strict, so boxes that only touch along an edge do not count as
    // overlapping.
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

bool Inside(const Box& box, const Box& frame)
{
    // The comparisons are inclusive, so a box lying on the frame's edge is still inside it.
    return box.left >= frame.left && box.right <= frame.right && box.bottom >= frame.bottom && box.top <= frame.top;
}

// The whole picture, matching the 600 × 356 size that the first test checks.
const Box kPicture{0, 0, 600, 356};

// Even-odd test: each edge that straddles the point's height and crosses that height to the right
// of the point flips the result. j starts at the last corner, so the closing edge is included. The
// outline passed in must not be empty.
bool PointInPolygon(double x, double y, const Points& polygon)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const DrawingPoint a = polygon[i];
        const DrawingPoint b = polygon[j];
        // The division is reached only when the edge straddles y, so b.y − a.y is never zero
        // there.
        if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * double(b.x - a.x) / double(b.y - a.y))
            inside = !inside;
    }
    return inside;
}

// For outlines whose edges are all horizontal or vertical: the box lies inside the outline,
// or an edge runs through the box.
bool CoversOutline(const Box& box, const Points& outline)
{
    // A box whose centre lies inside the outline covers it, even when no edge passes through the
    // box.
    if (PointInPolygon((box.left + box.right) / 2, (box.bottom + box.top) / 2, outline))
        return true;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const DrawingPoint a = outline[i];
        const DrawingPoint b = outline[(i + 1) % outline.size()];
        const Box edge = BoundsOf({a, b});
        // For a horizontal edge, its height must lie strictly between the box's bottom and top and
        // its x range must overlap the box. An edge that only runs along the box's side therefore
        // does not count.
        const bool crossesAcross = edge.bottom > box.bottom && edge.bottom < box.top && edge.right > box.left
                                   && edge.left < box.right;
        // The same test turned on its side for a vertical edge: its x lies strictly inside the box
        // and its y range overlaps the box.
        const bool crossesUp = edge.left > box.left && edge.left < box.right && edge.top > box.bottom
                               && edge.bottom < box.top;
        // Any edge that is not horizontal is treated as vertical, which holds only for outlines
        // made of horizontal and vertical edges.
        if (a.y == b.y ? crossesAcross : crossesUp)
            return true;
    }
    return false;
}

// Where the drawing puts world points: the vertical axis at x 300, the lower face at y 62,
// so many units a metre.
struct Frame {
    // Picture units per metre of the section.
    double scale;
    DrawingPoint At(double x, double y) const
    {
        // The conversion to int truncates, so positions can land a unit short. For
        // kRectangleFrame, At(0.25, 1.0) gives (361, 306), and a level of 0.05 gives 62 + 12.2,
        // truncated to 74.
        return {static_cast<int>(300 + x * scale), static_cast<int>(62 + y * scale)};
    }
    // A two-point line between two world points, in the form Lines returns.
    Points Line(double x0, double y0, double x1, double y1) const { return {At(x0, y0), At(x1, y1)}; }
};
// The reset record's rectangle, 0.5 x 1.0: its height fills the band from y 62 to 306.
constexpr Frame kRectangleFrame{244.0};
// The reset record's T and I sections, 1.0 high, flanges 1.0 x 0.2, web 0.5 (lower flange
// 1.0 x 0.2): the height fills the band from y 62 to 266, under the upper width.
constexpr Frame kFlangedFrame{204.0};

// Within a unit, for points that truncation may put on either side.
bool Near(const std::vector<Points>& a, const std::vector<Points>& b)
{
    // The lines must match in number and in order, and each line must have the same number of
    // points. Each coordinate may then differ by at most one unit, which absorbs the truncation in
    // At.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size())
            return false;
        for (std::size_t k = 0; k < a[i].size(); ++k)
            if (std::abs(a[i][k].x - b[i][k].x) > 1 || std::abs(a[i][k].y - b[i][k].y) > 1)
                return false;
    }
    return true;
}

// A default record with only the shape changed. The other dimensions stay at the reset values that
// the frames assume.
CProjectData WithShape(int shape)
{
    CProjectData p;
    p.SectionType = shape;
    return p;
}

// A flange 3.0 wide over a height of 0.5 makes the width the limit. The 3.0 fills the 400 units
// from x 100 to 500, and the height then sits centred in the band.
CProjectData WideTSection()
{
    CProjectData p = WithShape(kTSection);
    p.bs = 3.0; p.b = 0.3; p.h = 0.5; p.hs = 0.1;
    return p;
}

// Loads from the examples folder named by VAK_EXAMPLES. A failed load is reported under the file's
// name, and the record is returned all the same.
CProjectData Example(const char* name)
{
    CProjectData p;
    EXPECT_TRUE(p.Load(std::string(VAK_EXAMPLES) + "/" + name)) << name;
    return p;
}

// Records that should draw with no warning in any mode: the three example files and the three
// reference sections. Each call loads them afresh.
std::vector<std::pair<std::string, CProjectData>> SoundRecords()
{
    return {{"rectangle.vak", Example("rectangle.vak")},   {"t-section.vak", Example("t-section.vak")},
            {"i-section.vak", Example("i-section.vak")},   {"reference rectangle", Reference::Rectangle()},
            {"reference T section", Reference::TSection()}, {"reference I section", Reference::ISection()}};
}

// The three modes that the label and warning tests loop over.
constexpr DrawMode kModes[] = {DrawMode::Section, DrawMode::Determination, DrawMode::Fabric};

} // namespace

TEST(DrawSection, EachShapeIsCentredInItsBand)
{
    // corners is the outline's corner count for the shape: 4 for a rectangle, 8 for a T and 12 for
    // an I. The flanged shapes use a band topped at y 266 instead of 306.
    struct Case { const char* name; CProjectData project; std::size_t corners; double bandBottom; double bandTop; };
    CProjectData slab;
    slab.b = 2.0; slab.h = 0.2;
    // The slab shows the width-limited case. At 400 units for 2.0 m, its 0.2 height is 40 units,
    // centred on y 184.
    const Case cases[] = {
        {"0.5 x 1.0 rectangle: the height fills the band", CProjectData{}, 4, 62, 306},
        {"2.0 x 0.2 slab: the width fills it", slab, 4, 62, 306},
        {"wide T: the flange fills the width, the upper width above it", WideTSection(), 8, 62, 266},
        {"reference T section", Reference::TSection(), 8, 62, 266},
        {"I section", WithShape(kISection), 12, 62, 266},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawingPicture picture = DrawSection(c.project, DrawMode::Section);
        EXPECT_EQ(picture.width, 600);
        EXPECT_EQ(picture.height, 356);
        // The background must come first, must be a white polygon and must cover the whole
        // picture. std::get throws, and so fails the test, if the first primitive is not a
        // polygon.
        const auto& background = std::get<DrawingPolygon>(picture.primitives.at(0));
        EXPECT_EQ(background.brush, (RgbColour{255, 255, 255}));
        EXPECT_EQ(background.points, (Points{{0, 356}, {600, 356}, {600, 0}, {0, 0}}));
        const Points outline = Outline(picture);
        ASSERT_EQ(outline.size(), c.corners);
        const Box box = BoundsOf(outline);
        EXPECT_NEAR((box.left + box.right) / 2, 300, 1);
        EXPECT_NEAR((box.bottom + box.top) / 2, (c.bandBottom + c.bandTop) / 2, 1);
        // A section fills either the band's width, from x 100 to 500, or its height. Whichever
        // limits the scale comes within a unit of both of its edges.
        const bool fillsAcross = std::abs(box.left - 100) <= 1 && std::abs(box.right - 500) <= 1;
        const bool fillsUp = std::abs(box.bottom - c.bandBottom) <= 1 && std::abs(box.top - c.bandTop) <= 1;
        EXPECT_TRUE(fillsAcross || fillsUp) << box.left << " " << box.bottom << " " << box.right << " " << box.top;
    }
    // The exact corners, clockwise from the upper left. The 0.5 width at 244 units a metre is 122
    // units, giving x 239 and 361. The dimension test relies on this corner order.
    EXPECT_EQ(Outline(DrawSection(CProjectData{}, DrawMode::Section)),
              (Points{{239, 306}, {361, 306}, {361, 62}, {239, 62}}));
}

TEST(DrawSection, AxisFromTheLowerFaceToItsTipWithLetters)
{
    const DrawingPicture picture = DrawSection(CProjectData{}, DrawMode::Section);
    // The tip 44 units above the upper face, at 306.
    EXPECT_EQ(Lines(picture, kAxisPen), (std::vector<Points>{{{300, 62}, {300, 350}}}));
    const std::vector<Points> thin = Lines(picture, kThinPen);
    // The arrowhead is a thin three-point line: 10 units either side of the axis and 15 units
    // below the tip at y 350.
    EXPECT_NE(std::find(thin.begin(), thin.end(), Points{{290, 335}, {300, 350}, {310, 335}}), thin.end());
    const DrawingText* z = FindText(picture, "z");
    const DrawingText* o = FindText(picture, "o");
    ASSERT_TRUE(z && o);
    EXPECT_EQ(z->font.height, 40);
    EXPECT_EQ(z->position, (DrawingPoint{262, 350})) << "left of the tip";
    EXPECT_EQ(o->position, (DrawingPoint{270, 54})) << "left of the axis, under the lower face";
}

TEST(DrawSection, SteelLayersWithTheirNumbers)
{
    CProjectData p;
    p.As1 = 12.57e-4; p.zAs1 = 0.05;
    p.As3 = 3.14e-4; p.zAs3 = 0.95;
    p.zAs2 = 0.5; // no area: not drawn
    const DrawingPicture picture = DrawSection(p, DrawMode::Section);
    const Frame& f = kRectangleFrame;
    // Nine tenths of the 0.5 width is 0.45, so ±0.225 m, about ±55 units. The levels 0.05 and 0.95
    // land near y 74 and y 293.
    EXPECT_TRUE(Near(Lines(picture, kSteelPen), {f.Line(-0.225, 0.05, 0.225, 0.05), f.Line(-0.225, 0.95, 0.225, 0.95)}))
        << "nine tenths of the width";
    const DrawingText* first = FindText(picture, "1");
    ASSERT_NE(first, nullptr);
    // The face is at x 361, so the number starts at 369. Its top at 89 with a 30-unit font puts
    // its box from y 59 to 89, centred on the layer at y 74.
    EXPECT_EQ(first->position, (DrawingPoint{369, 89})) << "8 units right of the face, centred on the layer";
    EXPECT_EQ(first->font.height, 30);
    EXPECT_NE(FindText(picture, "3"), nullptr);
    // A layer without area is neither drawn nor numbered, even though its level is set.
    EXPECT_EQ(FindText(picture, "2"), nullptr);
    // Every layer lies within the section, so no warning sign appears.
    EXPECT_EQ(WarningSigns(picture), 0u);
}

TEST(DrawSection, SteelLayerOfAFlangeSpansTheFlange)
{
    CProjectData p = WithShape(kISection);
    p.As1 = 1e-4; p.zAs1 = 0.1;        // lower flange
    p.As2 = 1e-4; p.zAs2 = 0.5;        // web
    p.As3 = 1e-4; p.zAs3 = p.h - p.hs; // flange boundary: web
    p.As4 = 1e-4; p.zAs4 = 0.9;        // upper flange
    // The lines come in the order of the layer numbers, which is the order checked below.
    const std::vector<Points> lines = Lines(DrawSection(p, DrawMode::Section), kSteelPen);
    ASSERT_EQ(lines.size(), 4u);
    // A flange layer spans nine tenths of the 1.0 flange: 0.45 × 204 = 91.8, so it starts at 300 −
    // 91.8, truncated to 208. A web layer spans nine tenths of the 0.5 web: 0.225 × 204 = 45.9, so
    // it starts at 254.
    EXPECT_EQ(lines[0].front().x, 208);
    EXPECT_EQ(lines[1].front().x, 254);
    // A level exactly at h − hs counts as the web, not the upper flange.
    EXPECT_EQ(lines[2].front().x, 254);
    EXPECT_EQ(lines[3].front().x, 208);
}

TEST(DrawSection, FabricLevelLineInDeterminationMode)
{
    struct Case { const char* name; CProjectData project; Points line; };
    CProjectData rectangle;
    rectangle.zAf = 0.1;
    CProjectData tSection = WithShape(kTSection);
    tSection.zAf = 0.9; // in the flange: the flange's width
    const Case cases[] = {
        {"rectangle: nine tenths of b", rectangle, kRectangleFrame.Line(-0.225, 0.1, 0.225, 0.1)},
        {"T section: nine tenths of the width at zAf", tSection, kFlangedFrame.Line(-0.45, 0.9, 0.45, 0.9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The level zAf is drawn only in determination mode; the same record shows no such line in
        // section mode.
        EXPECT_TRUE(Near(Lines(DrawSection(c.project, DrawMode::Determination), kFabricPen), {c.line}));
        EXPECT_TRUE(Lines(DrawSection(c.project, DrawMode::Section), kFabricPen).empty());
    }
}

TEST(DrawSection, EachFabricLayerInFabricMode)
{
    // set changes a default record of the given shape, and lines lists the fabric lines expected
    // in drawing order.
    struct Case { const char* name; int shape; std::function<void(CProjectData&)> set; std::vector<Points> lines; };
    const Frame& r = kRectangleFrame;
    const Frame& f = kFlangedFrame;
    // Face layers are centred on their face and bAfs1/bAfi1 wide. Side bands are a pair of
    // vertical lines starting e below the upper face, or above the lower face, and running the
    // band's width along the side at that height: the flange tip on a flange, the web or the
    // rectangle's side elsewhere. Flange layers run inward from each tip along the flange's face
    // toward the web. More plies still give one line.
    const Case cases[] = {
        {"upper face", kISection, [](CProjectData& p) { p.nAfs1 = 1; p.bAfs1 = 0.5; }, {f.Line(-0.25, 1, 0.25, 1)}},
        {"upper side bands on the upper flange", kISection,
         [](CProjectData& p) { p.nAfs2 = 1; p.bAfs2 = 0.1; p.eAfs2 = 0.05; },
         {f.Line(-0.5, 0.95, -0.5, 0.85), f.Line(0.5, 0.95, 0.5, 0.85)}},
        {"upper side bands of a rectangle", kRectangle,
         [](CProjectData& p) { p.nAfs2 = 1; p.bAfs2 = 0.1; p.eAfs2 = 0.3; },
         {r.Line(-0.25, 0.7, -0.25, 0.6), r.Line(0.25, 0.7, 0.25, 0.6)}},
        {"under the upper flange", kISection, [](CProjectData& p) { p.nAfs3 = 2; p.bAfs3 = 0.2; },
         {f.Line(-0.5, 0.8, -0.3, 0.8), f.Line(0.5, 0.8, 0.3, 0.8)}},
        {"lower face", kISection, [](CProjectData& p) { p.nAfi1 = 3; p.bAfi1 = 0.4; }, {f.Line(-0.2, 0, 0.2, 0)}},
        {"lower side bands on the lower flange", kISection,
         [](CProjectData& p) { p.nAfi2 = 1; p.bAfi2 = 0.1; p.eAfi2 = 0.05; },
         {f.Line(-0.5, 0.05, -0.5, 0.15), f.Line(0.5, 0.05, 0.5, 0.15)}},
        {"lower side bands of a T on the web", kTSection,
         [](CProjectData& p) { p.nAfi2 = 1; p.bAfi2 = 0.1; p.eAfi2 = 0.25; },
         {f.Line(-0.25, 0.25, -0.25, 0.35), f.Line(0.25, 0.25, 0.25, 0.35)}},
        {"over the lower flange", kISection, [](CProjectData& p) { p.nAfi3 = 1; p.bAfi3 = 0.2; },
         {f.Line(-0.5, 0.2, -0.3, 0.2), f.Line(0.5, 0.2, 0.3, 0.2)}},
        {"no flange layer on a rectangle", kRectangle, [](CProjectData& p) { p.nAfs3 = 1; p.bAfs3 = 0.2; }, {}},
        {"no lower flange on a T", kTSection, [](CProjectData& p) { p.nAfi3 = 1; p.bAfi3 = 0.2; }, {}},
        {"plies without width", kISection, [](CProjectData& p) { p.nAfi1 = 2; p.bAfi1 = 0.0; }, {}},
        {"width without plies", kISection, [](CProjectData& p) { p.nAfs2 = 0; p.bAfs2 = 0.1; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectData p = WithShape(c.shape);
        c.set(p);
        const DrawingPicture picture = DrawSection(p, DrawMode::Fabric);
        // Each case also requires that nothing is flagged as off the section.
        EXPECT_TRUE(Near(Lines(picture, kFabricPen), c.lines));
        EXPECT_EQ(WarningSigns(picture), 0u);
    }
}

// A laminate layer's width field holds one strip's: the strips are spread evenly over their
// face (or the flange's overhang), never drawn as one band of a strip's width.
TEST(DrawSection, LaminateLayersAsTheirStrips)
{
    struct Case {
        const char* name;
        int shape;
        std::function<void(CProjectData&)> set;
        DrawingPen pen;
        std::vector<Points> lines;
    };
    const Frame& r = kRectangleFrame;
    const Frame& f = kFlangedFrame;
    // Three 0.1 strips on a 0.5 face leave 0.2 m, split into four equal gaps of 0.05, so the
    // strips start at −0.2, −0.05 and 0.1. On the 1.0 lower flange, two strips leave 0.8, split
    // into three gaps. Under the upper flange, each 0.25 overhang takes its own two strips, listed
    // left, right, then left, right. Three 0.2 strips exceed 0.5, so they lie end to end from −0.3
    // to 0.3 in the off-section pen.
    const Case cases[] = {
        {"three strips on the upper face of a rectangle", kRectangle,
         [](CProjectData& p) { p.nAfs1 = 3; p.bAfs1 = 0.1; }, kFabricPen,
         {r.Line(-0.2, 1, -0.1, 1), r.Line(-0.05, 1, 0.05, 1), r.Line(0.1, 1, 0.2, 1)}},
        {"two strips on the lower flange's face", kISection, [](CProjectData& p) { p.nAfi1 = 2; p.bAfi1 = 0.1; },
         kFabricPen, {f.Line(-0.5 + 0.8 / 3, 0, -0.4 + 0.8 / 3, 0), f.Line(0.4 - 0.8 / 3, 0, 0.5 - 0.8 / 3, 0)}},
        {"two strips under each side of the upper flange", kISection,
         [](CProjectData& p) { p.nAfs3 = 2; p.bAfs3 = 0.05; }, kFabricPen,
         {f.Line(-0.45, 0.8, -0.4, 0.8), f.Line(0.45, 0.8, 0.4, 0.8), f.Line(-0.35, 0.8, -0.3, 0.8),
          f.Line(0.35, 0.8, 0.3, 0.8)}},
        {"strips wider together than their face lie side by side, off the section", kRectangle,
         [](CProjectData& p) { p.nAfi1 = 3; p.bAfi1 = 0.2; }, kFabricOffSection,
         {r.Line(-0.3, 0, -0.1, 0), r.Line(-0.1, 0, 0.1, 0), r.Line(0.1, 0, 0.3, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectData p = WithShape(c.shape);
        // Switching the reinforcement type turns the width field into one strip's width.
        p.TypeRenfort = kLaminateStrips;
        c.set(p);
        EXPECT_TRUE(Near(Lines(DrawSection(p, DrawMode::Fabric), c.pen), c.lines));
    }
}

TEST(DrawSection, NoFabricInSectionMode)
{
    CProjectData p = WithShape(kISection);
    p.nAfs1 = p.nAfs2 = p.nAfs3 = p.nAfi1 = p.nAfi2 = p.nAfi3 = 1;
    p.bAfs1 = p.bAfs2 = p.bAfs3 = p.bAfi1 = p.bAfi2 = p.bAfi3 = 0.1;
    EXPECT_EQ(Lines(DrawSection(p, DrawMode::Fabric), kFabricPen).size(), 10u);
    EXPECT_TRUE(Lines(DrawSection(p, DrawMode::Section), kFabricPen).empty());
}

TEST(DrawSection, TransverseSteelLegs)
{
    CProjectData p;
    // Without transverse area, no legs are drawn.
    EXPECT_TRUE(Lines(DrawSection(p, DrawMode::Section), kTransversePen).empty());
    p.AtSt = 5e-4;
    // A fifteenth of the width inside each side, a fifteenth of the height short of each face.
    const double x = 0.25 - 0.5 / 15;
    const Frame& f = kRectangleFrame;
    EXPECT_TRUE(Near(Lines(DrawSection(p, DrawMode::Section), kTransversePen),
                     {f.Line(-x, 1.0 / 15, -x, 14.0 / 15), f.Line(x, 1.0 / 15, x, 14.0 / 15)}));
}

// Each dimension: its symbol, in italics, and a thin line as long as the outline's edge it
// measures (corners numbered clockwise from the upper left), on its side of the outline.
TEST(DrawSection, DimensionsOfEachShape)
{
    enum class Side { Above, Below, Left, Across };
    // from and to are indexes into Outline's corners. The span is their horizontal or vertical
    // distance.
    struct Dimension { const char* symbol; bool horizontal; std::size_t from; std::size_t to; Side side; };
    struct Case { const char* name; CProjectData project; std::vector<Dimension> dimensions; };
    const Case cases[] = {
        {"rectangle", Reference::Rectangle(), {{"b", true, 3, 2, Side::Below}, {"h", false, 1, 2, Side::Left}}},
        {"T section", Reference::TSection(),
         {{"bs", true, 0, 1, Side::Above}, {"b", true, 5, 4, Side::Below}, {"hs", false, 1, 2, Side::Left},
          {"h", false, 1, 4, Side::Left}}},
        {"I section", Reference::ISection(),
         {{"bs", true, 0, 1, Side::Above}, {"bi", true, 7, 6, Side::Below}, {"b", true, 10, 3, Side::Across},
          {"hs", false, 1, 2, Side::Left}, {"hi", false, 5, 6, Side::Left}, {"h", false, 1, 6, Side::Left}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawingPicture picture = DrawSection(c.project, DrawMode::Section);
        const Points outline = Outline(picture);
        const Box box = BoundsOf(outline);
        std::set<std::string> symbols;
        for (const DrawingText& text : Texts(picture))
            if (text.font.italic)
                symbols.insert(text.text);
        std::set<std::string> expected;
        for (const Dimension& d : c.dimensions)
            expected.insert(d.symbol);
        // The italic texts must be exactly the dimension symbols, with none missing and none
        // extra.
        EXPECT_EQ(symbols, expected);
        for (const Dimension& d : c.dimensions) {
            SCOPED_TRACE(d.symbol);
            const DrawingPoint a = outline.at(d.from);
            const DrawingPoint b = outline.at(d.to);
            const int span = d.horizontal ? std::abs(a.x - b.x) : std::abs(a.y - b.y);
            const auto measures = [&](const Points& line) {
                // Only a two-point line that is horizontal for a horizontal dimension, or vertical
                // for a vertical one, can measure it.
                if (line.size() != 2 || (d.horizontal ? line[0].y != line[1].y : line[0].x != line[1].x))
                    return false;
                const int length = d.horizontal ? std::abs(line[0].x - line[1].x) : std::abs(line[0].y - line[1].y);
                switch (d.side) {
                // The length must be within a unit of the span, and the line must lie beyond the
                // outline's bounds on its own side.
                case Side::Above: return std::abs(length - span) <= 1 && line[0].y > box.top;
                case Side::Below: return std::abs(length - span) <= 1 && line[0].y < box.bottom;
                case Side::Left: return std::abs(length - span) <= 1 && line[0].x < box.left;
                case Side::Across: return std::abs(length - span) <= 1 && line[0].y > box.bottom && line[0].y < box.top;
                }
                return false;
            };
            // The dimension counts as drawn when at least one thin line measures it.
            const std::vector<Points> thin = Lines(picture, kThinPen);
            EXPECT_TRUE(std::any_of(thin.begin(), thin.end(), measures)) << "span " << span;
        }
    }
}

TEST(DrawSection, LabelsCoverNeitherEachOtherNorTheOutline)
{
    struct Case { std::string name; CProjectData project; };
    std::vector<Case> cases;
    for (const auto& [name, project] : SoundRecords())
        cases.push_back({name, project});
    CProjectData close;
    // Layers 1 cm apart are about 2.4 units apart in the picture, far closer than a 30-unit number
    // is tall.
    close.As1 = close.As2 = close.As3 = close.As4 = 1e-4;
    close.zAs1 = 0.03; close.zAs2 = 0.04; close.zAs3 = 0.05; close.zAs4 = 0.97;
    cases.push_back({"rectangle, three layers 1 cm apart", close});
    CProjectData atFlange = Reference::TSection();
    atFlange.zAs2 = 0.74; atFlange.zAs3 = 0.75; atFlange.zAs4 = 0.76; // the flange's underside at 0.75
    cases.push_back({"T section, layers at the flange's underside", atFlange});
    CProjectData flanges = Reference::ISection();
    flanges.As3 = flanges.As4 = 1e-4;
    // Layers at and around the lower flange's boundary at 0.2, and one more at 1.02.
    flanges.zAs1 = 0.19; flanges.zAs3 = 0.2; flanges.zAs4 = 0.21; flanges.zAs2 = 1.02;
    cases.push_back({"I section, layers at both flanges", flanges});
    CProjectData slab;
    // At 400 units for 3.0 m, the 0.12 slab is only 16 units tall and its layers are 8 units
    // apart.
    slab.b = 3.0; slab.h = 0.12; slab.As1 = slab.As2 = 1e-4; slab.zAs1 = 0.03; slab.zAs2 = 0.09;
    cases.push_back({"slab 3.0 x 0.12", slab});
    CProjectData off = Reference::TSection();
    // A steel level below the section, a wide lower face layer, a band starting above the upper
    // face and a zAf above the section, so that warning marks join the labels.
    off.zAs1 = -0.05; off.bAfi1 = 0.6; off.eAfs2 = -0.05; off.zAf = 1.2;
    cases.push_back({"T section with steel and fabric off it", off});
    for (const Case& c : cases) {
        for (const DrawMode mode : kModes) {
            SCOPED_TRACE(c.name + ", mode " + std::to_string(static_cast<int>(mode)));
            const DrawingPicture picture = DrawSection(c.project, mode);
            const Points outline = Outline(picture);
            // Without an outline, CoversOutline would run on an empty polygon, so the test stops
            // here.
            ASSERT_FALSE(outline.empty());
            const std::vector<DrawingText> texts = Texts(picture);
            // Every text must lie within the picture, cover no part of the outline and overlap no
            // text drawn before it.
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const Box box = TextBox(texts[i]);
                EXPECT_TRUE(Inside(box, kPicture)) << texts[i].text;
                EXPECT_FALSE(CoversOutline(box, outline)) << texts[i].text;
                for (std::size_t k = 0; k < i; ++k)
                    EXPECT_FALSE(Overlap(box, TextBox(texts[k]))) << texts[i].text << " and " << texts[k].text;
            }
        }
    }
}

TEST(DrawSection, NumbersOfCloseLayersKeepTheOrderOfTheLayers)
{
    CProjectData p;
    p.As1 = p.As2 = p.As3 = 1e-4;
    p.zAs1 = 0.05; p.zAs2 = 0.03; p.zAs3 = 0.04; // 2, 3, 1 upward
    const DrawingPicture picture = DrawSection(p, DrawMode::Section);
    const DrawingText* one = FindText(picture, "1");
    const DrawingText* two = FindText(picture, "2");
    const DrawingText* three = FindText(picture, "3");
    ASSERT_TRUE(one && two && three);
    EXPECT_LT(two->position.y, three->position.y);
    EXPECT_LT(three->position.y, one->position.y);
    // The middle number stays on its layer; leaders join the outer ones, moved apart, to
    // their layers at the face (x 361).
    const std::vector<Points> thin = Lines(picture, kThinPen);
    // Layer 1 at 0.05 is at y 74 and layer 2 at 0.03 is at y 69. Each of those layers must be the
    // start of exactly one thin line.
    for (const int layerY : {74, 69})
        EXPECT_EQ(std::count_if(thin.begin(), thin.end(),
                                [layerY](const Points& line) { return line.front() == DrawingPoint{361, layerY}; }),
                  1)
            << layerY;
}

TEST(DrawSection, WhatLiesOffTheSectionIsDrawnInsideThePictureAndMarked)
{
    struct Case {
        const char* name;
        int shape;
        DrawMode mode;
        std::function<void(CProjectData&)> set;
        // pen selects the marked lines, and lines is how many there must be.
        DrawingPen pen;      // of the marked lines
        std::size_t lines;   // how many
    };
    // A band or a layer flagged as off the section is drawn in the off-section pen: a band as its
    // pair of side lines, a face layer as one line, a flange layer as one line per side, and steel
    // or a zAf level as one line.
    const Case cases[] = {
        {"steel 0.3 m below the section", kRectangle, DrawMode::Section,
         [](CProjectData& p) { p.As1 = 1e-4; p.zAs1 = -0.3; }, kSteelOffSection, 1},
        {"steel 0.4 m above the section", kTSection, DrawMode::Section,
         [](CProjectData& p) { p.As4 = 1e-4; p.zAs4 = 1.4; }, kSteelOffSection, 1},
        {"upper band starting above the upper face", kRectangle, DrawMode::Fabric,
         [](CProjectData& p) { p.nAfs2 = 1; p.bAfs2 = 0.2; p.eAfs2 = -0.3; }, kFabricOffSection, 2},
        {"lower band running beyond the height", kRectangle, DrawMode::Fabric,
         [](CProjectData& p) { p.nAfi2 = 1; p.bAfi2 = 1.0; p.eAfi2 = 0.5; }, kFabricOffSection, 2},
        {"lower face layer wider than its face", kRectangle, DrawMode::Fabric,
         [](CProjectData& p) { p.nAfi1 = 1; p.bAfi1 = 2.0; }, kFabricOffSection, 1},
        {"I flange layer wider than the overhang", kISection, DrawMode::Fabric,
         [](CProjectData& p) { p.nAfs3 = 1; p.bAfs3 = 0.4; }, kFabricOffSection, 2},
        {"T flange layer wider than the overhang", kTSection, DrawMode::Fabric,
         [](CProjectData& p) { p.nAfs3 = 1; p.bAfs3 = 0.4; }, kFabricOffSection, 2},
        {"zAf below the section", kRectangle, DrawMode::Determination, [](CProjectData& p) { p.zAf = -0.5; },
         kFabricOffSection, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectData p = WithShape(c.shape);
        c.set(p);
        const DrawingPicture picture = DrawSection(p, c.mode);
        const Box section = BoundsOf(Outline(picture));
        // The outline stays where it would be without the marks: centred on x 300 and on y 184,
        // midway between 62 and 306, for a rectangle, or y 164, midway between 62 and 266, for the
        // flanged shapes.
        EXPECT_NEAR((section.left + section.right) / 2, 300, 1) << "still centred";
        EXPECT_NEAR((section.bottom + section.top) / 2, c.shape == kRectangle ? 184 : 164, 1);
        const std::vector<Points> marked = Lines(picture, c.pen);
        EXPECT_EQ(marked.size(), c.lines);
        for (const Points& line : marked)
            EXPECT_TRUE(Inside(BoundsOf(line), Box{100, 62, 500, 306})) << "within the band";
        // One warning sign, however many lines are marked.
        EXPECT_EQ(WarningSigns(picture), 1u);
        // No line or shape point may leave the picture.
        for (const DrawingPoint point : AllPoints(picture))
            EXPECT_TRUE(Inside(BoundsOf({point}), kPicture)) << point.x << ", " << point.y;
    }
}

TEST(DrawSection, SoundRecordsShowNoWarning)
{
    for (const auto& [name, project] : SoundRecords()) {
        for (const DrawMode mode : kModes) {
            SCOPED_TRACE(name + ", mode " + std::to_string(static_cast<int>(mode)));
            const DrawingPicture picture = DrawSection(project, mode);
            EXPECT_FALSE(Outline(picture).empty());
            // Checks the pens of lines and polygons as well as polygon fills, so no trace of a
            // warning is allowed.
            EXPECT_FALSE(UsesTheWarningColour(picture));
        }
    }
}

class DrawSectionRefused : public ::testing::Test {
protected:
    // Loads numbered message texts from bytes into one language and selects it, so that
    // DescribeInputProblem and the drawing can build messages.
    void SetUp() override
    {
        CLanguageTexts texts;
        texts.LoadFromBytes("387|%s : n'est pas un nombre fini.\n"
                            "388|%s : hors du domaine admis, de %s \xE0 %s.\n"
                            "390|%s : la table est aussi \xE9paisse que la section, ou plus.\n"
                            "392|%s : la table est moins large que l'\xE2me.\n"
                            "397|%s : choix hors de sa liste.\n");
        AppLanguages().Append(texts, "Fran\xE7" "ais", "", "");
        // Selects the first language in the list; TearDown empties the list after each test.
        AppLanguages().SetCurrentIndex(0);
    }
    void TearDown() override { AppLanguages().Clear(); }
};

TEST_F(DrawSectionRefused, ARecordWhoseSectionCannotBeDrawnShowsItsFirstProblem)
{
    struct Case {
        const char* name;
        int shape;
        DrawMode mode;
        std::function<void(CProjectData&)> set;
        const char* field; // of the problem shown
    };
    // field names the record field whose problem the drawing must show. The last case sums to more
    // than the largest double, so no finite scale can hold it.
    const Case cases[] = {
        {"a section without size", kRectangle, DrawMode::Section, [](CProjectData& p) { p.b = 0.0; p.h = 0.0; }, "b"},
        {"a width of -1e12", kRectangle, DrawMode::Section, [](CProjectData& p) { p.b = -1e12; }, "b"},
        {"a height of 1e300", kISection, DrawMode::Fabric, [](CProjectData& p) { p.h = 1e300; }, "h"},
        {"an unknown shape", kRectangle, DrawMode::Section, [](CProjectData& p) { p.SectionType = 7; },
         "SectionType"},
        {"a flange as thick as the section", kTSection, DrawMode::Section, [](CProjectData& p) { p.hs = p.h; }, "hs"},
        {"a flange narrower than the web", kISection, DrawMode::Section, [](CProjectData& p) { p.bi = 0.2; }, "bi"},
        {"a steel level that is not a number", kRectangle, DrawMode::Section,
         [](CProjectData& p) { p.As2 = 1e-4; p.zAs2 = kNaN; }, "zAs2"},
        {"a fabric width that is not a number, in fabric mode", kRectangle, DrawMode::Fabric,
         [](CProjectData& p) { p.nAfi1 = 1; p.bAfi1 = kNaN; }, "bAfi1"},
        {"zAf not a number, in determination mode", kRectangle, DrawMode::Determination,
         [](CProjectData& p) { p.zAf = kNaN; }, "zAf"},
        {"a band 1e308 high from 1e308 up: no scale holds it", kRectangle, DrawMode::Fabric,
         [](CProjectData& p) { p.nAfi2 = 1; p.bAfi2 = 1e308; p.eAfi2 = 1e308; }, "bAfi2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectData p = WithShape(c.shape);
        c.set(p);
        // The check itself must report a problem on that field. find_if takes the first such
        // problem, which the drawing's message must match.
        const std::vector<InputProblem> problems = FindInputProblems(p, CheckUse::Everything);
        const auto problem = std::find_if(problems.begin(), problems.end(),
                                          [&c](const InputProblem& q) { return q.field == c.field; });
        ASSERT_NE(problem, problems.end());
        const DrawingPicture picture = DrawSection(p, c.mode);
        // A refused record draws no outline, only the warning sign and its message.
        EXPECT_TRUE(Outline(picture).empty());
        EXPECT_EQ(WarningSigns(picture), 1u);
        std::string message;
        for (const DrawingText& text : Texts(picture)) {
            // The texts are joined with single spaces in drawing order, so a message drawn over
            // several lines matches the one-line description.
            message += (message.empty() ? "" : " ") + text.text;
            EXPECT_TRUE(Inside(TextBox(text), kPicture)) << text.text;
        }
        EXPECT_EQ(message, DescribeInputProblem(*problem));
        // rfind from position 0 tests for a prefix: the message must begin with the field's name
        // followed by " : ".
        EXPECT_EQ(message.rfind(std::string(c.field) + " : ", 0), 0u);
        for (const DrawingPoint point : AllPoints(picture))
            EXPECT_TRUE(Inside(BoundsOf({point}), kPicture)) << point.x << ", " << point.y;
    }
}

TEST_F(DrawSectionRefused, SteelAndFabricThatAreNotDrawnOrOnlyOffTheSectionDoNotPreventTheDrawing)
{
    struct Case { const char* name; DrawMode mode; std::function<void(CProjectData&)> set; };
    const Case cases[] = {
        {"a fabric width that is not a number, in section mode", DrawMode::Section,
         [](CProjectData& p) { p.nAfi1 = 1; p.bAfi1 = kNaN; }},
        {"zAf not a number, in fabric mode", DrawMode::Fabric, [](CProjectData& p) { p.zAf = kNaN; }},
        {"steel below the section", DrawMode::Section, [](CProjectData& p) { p.As1 = 1e-4; p.zAs1 = -0.1; }},
        {"steel 1e300 m up", DrawMode::Section, [](CProjectData& p) { p.As1 = 1e-4; p.zAs1 = 1e300; }},
        {"a steel level that is not a number, without area", DrawMode::Section, [](CProjectData& p) { p.zAs3 = kNaN; }},
        {"a negative net width", DrawMode::Section, [](CProjectData& p) { p.bn = -1.0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectData p;
        c.set(p);
        const DrawingPicture picture = DrawSection(p, c.mode);
        // The reset rectangle is drawn with its four corners despite each case's bad or far-off
        // value.
        EXPECT_EQ(Outline(picture).size(), 4u);
        // Even steel 1e300 m up must leave every drawn point inside the picture.
        for (const DrawingPoint point : AllPoints(picture))
            EXPECT_TRUE(Inside(BoundsOf({point}), kPicture)) << point.x << ", " << point.y;
    }
}
