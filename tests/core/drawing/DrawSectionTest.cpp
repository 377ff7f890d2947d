// The section drawing: scale and placement, outlines, steel, fabric, transverse steel, axis.
#include "drawing/DrawSection.h"
#include "project/CProjectData.h"

#include "DrawingPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Points = std::vector<DrawingPoint>;

const RgbColour kConcreteYellow{255, 255, 204};
const DrawingPen kSteelPen{PenStyle::Solid, 4, RgbColour{200, 0, 0}};
const DrawingPen kTransversePen{PenStyle::Solid, 4, RgbColour{0, 0, 255}};
const DrawingPen kFabricPen{PenStyle::Solid, 8, RgbColour{0, 0, 0}};
const DrawingPen kArrowPen{PenStyle::Solid, 1, RgbColour{0, 0, 0}};
const DrawingPen kAxisPen{PenStyle::DashDot, 1, RgbColour{0, 0, 0}};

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
        if (const auto* line = std::get_if<DrawingPolyline>(&primitive))
            if (line->pen.style == pen.style && line->pen.width == pen.width && line->pen.colour == pen.colour)
                lines.push_back(line->points);
    return lines;
}

const DrawingText* FindText(const DrawingPicture& picture, const std::string& text)
{
    for (const DrawingPrimitive& primitive : picture.primitives)
        if (const auto* found = std::get_if<DrawingText>(&primitive); found && found->text == text)
            return found;
    return nullptr;
}

CProjectData WideTSection()
{
    CProjectData p;
    p.SectionType = kTSection;
    p.bs = 3.0; p.b = 0.3; p.h = 0.5; p.hs = 0.1;
    return p;
}

// The reset record's I section: 1.0 high, flanges 1.0 x 0.2, web 0.5; drawn at 256 units
// per metre with the lower face at y 50.
CProjectData DefaultISection()
{
    CProjectData p;
    p.SectionType = kISection;
    return p;
}

} // namespace

TEST(DrawSection, OutlinesOfTheThreeShapes)
{
    struct Case { const char* name; CProjectData project; Points outline; };
    const Case cases[] = {
        {"0.5 x 1.0 rectangle, 256 units per metre", CProjectData{}, {{236, 306}, {364, 306}, {364, 50}, {236, 50}}},
        {"wide T: the flange sets the scale 256 / 1.78", WideTSection(),
         {{85, 306}, {515, 306}, {515, 291}, {321, 291}, {321, 234}, {279, 234}, {279, 291}, {85, 291}}},
        {"I section", DefaultISection(),
         {{172, 306}, {428, 306}, {428, 254}, {364, 254}, {364, 101}, {428, 101}, {428, 50}, {172, 50},
          {172, 101}, {236, 101}, {236, 254}, {172, 254}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawingPicture picture = DrawSection(c.project, DrawMode::Section);
        EXPECT_EQ(picture.width, 600);
        EXPECT_EQ(picture.height, 356);
        const auto& background = std::get<DrawingPolygon>(picture.primitives.at(0));
        EXPECT_EQ(background.brush, (RgbColour{255, 255, 255}));
        EXPECT_EQ(background.points, (Points{{0, 356}, {600, 356}, {600, 0}, {0, 0}}));
        EXPECT_EQ(Outline(picture), c.outline);
    }
}

TEST(DrawSection, AxisFromTheLowerFaceWithArrowAndLetters)
{
    struct Case { const char* name; CProjectData project; int lowerFace; };
    for (const Case& c : {Case{"rectangle", CProjectData{}, 50}, Case{"wide T", WideTSection(), 234}}) {
        SCOPED_TRACE(c.name);
        const DrawingPicture picture = DrawSection(c.project, DrawMode::Section);
        EXPECT_EQ(Lines(picture, kAxisPen), (std::vector<Points>{{{300, c.lowerFace}, {300, 356}}}));
        EXPECT_EQ(Lines(picture, kArrowPen), (std::vector<Points>{{{290, 341}, {300, 356}, {310, 341}}}));
        const DrawingText* z = FindText(picture, "z");
        const DrawingText* o = FindText(picture, "o");
        ASSERT_TRUE(z && o);
        EXPECT_EQ(z->position, (DrawingPoint{250, 351}));
        EXPECT_EQ(o->position, (DrawingPoint{290, c.lowerFace + 40}));
        EXPECT_EQ(z->font.height, 40);
    }
}

TEST(DrawSection, SteelLayersWithTheirNumbers)
{
    CProjectData p;
    p.As1 = 12.57e-4; p.zAs1 = 0.05;
    p.As3 = 3.14e-4; p.zAs3 = 0.95;
    p.zAs2 = 0.5; // no area: not drawn
    const DrawingPicture picture = DrawSection(p, DrawMode::Section);
    EXPECT_EQ(Lines(picture, kSteelPen), (std::vector<Points>{{{242, 62}, {357, 62}}, {{242, 293}, {357, 293}}}));
    const DrawingText* first = FindText(picture, "1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->position, (DrawingPoint{374, 72})) << "10 units right of and above the face";
    EXPECT_EQ(first->font.height, 30);
    EXPECT_NE(FindText(picture, "3"), nullptr);
    EXPECT_EQ(FindText(picture, "2"), nullptr);
}

TEST(DrawSection, SteelLayerOfAFlangeSpansTheFlange)
{
    CProjectData p = DefaultISection();
    p.As1 = 1e-4; p.zAs1 = 0.1;  // lower flange
    p.As2 = 1e-4; p.zAs2 = 0.5;  // web
    p.As3 = 1e-4; p.zAs3 = p.h - p.hs; // flange boundary: web
    p.As4 = 1e-4; p.zAs4 = 0.9;  // upper flange
    const std::vector<Points> lines = Lines(DrawSection(p, DrawMode::Section), kSteelPen);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].front().x, 184);
    EXPECT_EQ(lines[1].front().x, 242);
    EXPECT_EQ(lines[2].front().x, 242);
    EXPECT_EQ(lines[3].front().x, 184);
}

TEST(DrawSection, SteelAboveTheSectionRaisesTheBox)
{
    CProjectData p;
    p.As1 = 1e-4; p.zAs1 = 1.2; // t = 1.2: 256 / 1.2 units per metre, the lower face 0.2 up
    const DrawingPicture picture = DrawSection(p, DrawMode::Section);
    EXPECT_EQ(Outline(picture), (Points{{247, 306}, {353, 306}, {353, 92}, {247, 92}}));
    EXPECT_EQ(Lines(picture, kSteelPen), (std::vector<Points>{{{252, 348}, {348, 348}}})) << "above the outline";
    EXPECT_NE(FindText(picture, "1"), nullptr);
}

TEST(DrawSection, FabricLevelLineInDeterminationMode)
{
    struct Case { const char* name; CProjectData project; Points line; };
    CProjectData rectangle;
    rectangle.zAf = 0.1;
    CProjectData tSection = WideTSection();
    tSection.zAf = 0.5; // on the upper face: the flange's width
    const Case cases[] = {
        {"rectangle: nine tenths of b", rectangle, {{242, 75}, {357, 75}}},
        {"T section: nine tenths of the width at zAf", tSection, {{105, 306}, {494, 306}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Lines(DrawSection(c.project, DrawMode::Determination), kFabricPen),
                  std::vector<Points>{c.line});
        EXPECT_TRUE(Lines(DrawSection(c.project, DrawMode::Section), kFabricPen).empty());
    }
}

TEST(DrawSection, EachFabricLayerInFabricMode)
{
    struct Case { const char* name; int shape; std::function<void(CProjectData&)> set; std::vector<Points> lines; };
    const Case cases[] = {
        {"upper face", kISection, [](CProjectData& p) { p.nAfs1 = 1; p.bAfs1 = 0.5; }, {{{236, 306}, {364, 306}}}},
        {"upper side bands on the upper flange", kISection,
         [](CProjectData& p) { p.nAfs2 = 1; p.bAfs2 = 0.1; p.eAfs2 = 0.3; },
         {{{172, 229}, {172, 203}}, {{428, 229}, {428, 203}}}},
        {"upper side bands of a rectangle", kRectangle,
         [](CProjectData& p) { p.nAfs2 = 1; p.bAfs2 = 0.1; p.eAfs2 = 0.3; },
         {{{236, 229}, {236, 203}}, {{364, 229}, {364, 203}}}},
        {"under the upper flange", kISection, [](CProjectData& p) { p.nAfs3 = 2; p.bAfs3 = 0.2; },
         {{{172, 254}, {223, 254}}, {{428, 254}, {376, 254}}}},
        {"lower face", kISection, [](CProjectData& p) { p.nAfi1 = 3; p.bAfi1 = 0.4; }, {{{248, 50}, {351, 50}}}},
        {"lower side bands on the lower flange", kISection,
         [](CProjectData& p) { p.nAfi2 = 1; p.bAfi2 = 0.1; p.eAfi2 = 0.25; },
         {{{172, 114}, {172, 139}}, {{428, 114}, {428, 139}}}},
        {"lower side bands of a T on the web", kTSection,
         [](CProjectData& p) { p.nAfi2 = 1; p.bAfi2 = 0.1; p.eAfi2 = 0.25; },
         {{{236, 114}, {236, 139}}, {{364, 114}, {364, 139}}}},
        {"over the lower flange", kISection, [](CProjectData& p) { p.nAfi3 = 1; p.bAfi3 = 0.2; },
         {{{172, 101}, {223, 101}}, {{428, 101}, {376, 101}}}},
        {"no flange layer on a rectangle", kRectangle, [](CProjectData& p) { p.nAfs3 = 1; p.bAfs3 = 0.2; }, {}},
        {"no lower flange on a T", kTSection, [](CProjectData& p) { p.nAfi3 = 1; p.bAfi3 = 0.2; }, {}},
        {"plies without width", kISection, [](CProjectData& p) { p.nAfi1 = 2; p.bAfi1 = 0.0; }, {}},
        {"width without plies", kISection, [](CProjectData& p) { p.nAfs2 = 0; p.bAfs2 = 0.1; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectData p;
        p.SectionType = c.shape;
        c.set(p);
        EXPECT_EQ(Lines(DrawSection(p, DrawMode::Fabric), kFabricPen), c.lines);
    }
}

TEST(DrawSection, NoFabricInSectionMode)
{
    CProjectData p = DefaultISection();
    p.nAfs1 = p.nAfs2 = p.nAfs3 = p.nAfi1 = p.nAfi2 = p.nAfi3 = 1;
    p.bAfs1 = p.bAfs2 = p.bAfs3 = p.bAfi1 = p.bAfi2 = p.bAfi3 = 0.1;
    EXPECT_EQ(Lines(DrawSection(p, DrawMode::Fabric), kFabricPen).size(), 10u);
    EXPECT_TRUE(Lines(DrawSection(p, DrawMode::Section), kFabricPen).empty());
}

TEST(DrawSection, TransverseSteelLegs)
{
    CProjectData p;
    EXPECT_TRUE(Lines(DrawSection(p, DrawMode::Section), kTransversePen).empty());
    p.AtSt = 5e-4;
    EXPECT_EQ(Lines(DrawSection(p, DrawMode::Section), kTransversePen),
              (std::vector<Points>{{{244, 67}, {244, 288}}, {{355, 67}, {355, 288}}}));
}

TEST(DrawSection, ASectionWithoutSizeLeavesTheBackground)
{
    CProjectData p;
    p.b = 0.0;
    p.h = 0.0;
    EXPECT_EQ(DrawSection(p, DrawMode::Fabric).primitives.size(), 1u);
}
