// The picture recorder: world-to-picture mapping, polylines, fonts and the recording's life.
#include "drawing/CMetaFileDrawer.h"

#include "DrawingPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One SetWorld scenario: the viewport and world box passed in, the two margin percentages (x
// first, then y), and the picture points that the world box's minimum and maximum corners must
// land on.
struct WorldCase {
    const char* name;
    int viewport[4];         // x0, y0, x1, y1
    double world[4];         // x min, y min, x max, y max
    double margins[2];       // percent
    bool anisotropic;
    DrawingPoint lowerLeft;  // of the world box before the margins
    DrawingPoint upperRight;
};

// Gives a drawer whose recording is already open on a 600 by 356 picture; a failed Create counts
// as a non-fatal failure of the calling test, and the drawer is returned by value.
CMetaFileDrawer Recording()
{
    CMetaFileDrawer drawer;
    EXPECT_TRUE(drawer.Create(600, 356));
    return drawer;
}

// Fetches primitive i as a polyline; at() throws past the end, std::get throws if that primitive
// holds another type, and gtest counts either exception as a failure.
const DrawingPolyline& PolylineAt(const DrawingPicture& picture, std::size_t i)
{
    return std::get<DrawingPolyline>(picture.primitives.at(i));
}

} // namespace

TEST(CMetaFileDrawer, SetWorldFitsTheBoxIntoTheViewport)
{
    // In 'margins widen the box', 10 percent of the 10-wide world adds 1 on each side and 25
    // percent of the 4-high world adds 1, so -1..11 by -1..5 fills 120 by 60 at 10 units each and
    // (0, 0) lands on (10, 10). Isotropic cases take the smaller scale and centre the other axis:
    // min(400/10, 100/10) = 10 gives 100 wide from (400 - 100) / 2 = 150. In the last case
    // min(400/2^1024, 100/2^1023) = 200/2^1024 spans 200, starting at 100.
    const WorldCase cases[] = {
        {"anisotropic stretches each axis", {0, 0, 200, 100}, {0, 0, 10, 20}, {0, 0}, true, {0, 0}, {200, 100}},
        {"anisotropic from the viewport's corner", {100, 50, 300, 150}, {-5, 10, 5, 30}, {0, 0}, true, {100, 50},
         {300, 150}},
        {"margins widen the box", {0, 0, 120, 60}, {0, 0, 10, 4}, {10, 25}, true, {10, 10}, {110, 50}},
        {"isotropic centred across", {0, 0, 400, 100}, {0, 0, 10, 10}, {0, 0}, false, {150, 0}, {250, 100}},
        {"isotropic centred upward", {20, 0, 120, 400}, {0, 0, 10, 10}, {0, 0}, false, {20, 150}, {120, 250}},
        {"isotropic with margins", {0, 0, 400, 120}, {-5, 0, 5, 10}, {0, 10}, false, {150, 10}, {250, 110}},
        // Twice 2^1023 is beyond the largest double: a finite box whose extent is not.
        {"a box wider than doubles hold, anisotropic", {0, 0, 200, 100}, {-0x1p1023, -0x1p1023, 0x1p1023, 0x1p1023},
         {0, 0}, true, {0, 0}, {200, 100}},
        {"a box wider than doubles hold, centred across", {0, 0, 400, 100}, {-0x1p1023, 0, 0x1p1023, 0x1p1023},
         {0, 0}, false, {100, 0}, {300, 100}},
    };
    // Each case gets a fresh drawer, so no viewport or world from an earlier case carries over.
    for (const WorldCase& c : cases) {
        SCOPED_TRACE(c.name);
        CMetaFileDrawer drawer = Recording();
        drawer.SetViewport(c.viewport[0], c.viewport[1], c.viewport[2], c.viewport[3]);
        drawer.SetWorld(c.world[0], c.world[1], c.world[2], c.world[3], c.margins[0], c.margins[1], c.anisotropic);
        // The smaller world y lands on the smaller picture y, as the 'centred upward' case shows
        // with 150 below 250.
        EXPECT_EQ(drawer.ToPicture(c.world[0], c.world[1]), c.lowerLeft);
        EXPECT_EQ(drawer.ToPicture(c.world[2], c.world[3]), c.upperRight);
    }
}

TEST(CMetaFileDrawer, MappedPointsAreTruncatedTowardZero)
{
    CMetaFileDrawer drawer = Recording();
    drawer.SetViewport(0, 0, 100, 100);
    drawer.SetWorld(-1.0, -1.0, 1.0, 1.0, 0.0, 0.0, true); // 50 units per metre, origin at (50, 50)
    EXPECT_EQ(drawer.ToPicture(-1.01, 0.999), (DrawingPoint{0, 99})) << "-0.5 gives 0, not -1";
    // -1.5 maps to 50 - 75 = -25, and -1.03 to 50 - 51.5 = -1.5, which truncates to -1 rather than
    // going down to -2.
    EXPECT_EQ(drawer.ToPicture(-1.5, -1.03), (DrawingPoint{-25, -1}));
    EXPECT_DOUBLE_EQ(drawer.PictureX(-1.01), -0.5) << "before truncation";
    EXPECT_DOUBLE_EQ(drawer.PictureY(0.999), 99.95);

    // TruncateToInt cuts toward zero, gives 0 for NaN, and clamps infinite or out-of-range values
    // to the int limits.
    EXPECT_EQ(TruncateToInt(-2.7), -2);
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
    EXPECT_EQ(TruncateToInt(INFINITY), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncateToInt(-1e300), std::numeric_limits<int>::min());
}

TEST(CMetaFileDrawer, LineToExtendsOnePolylineUntilMoveOrPenChange)
{
    CMetaFileDrawer drawer = Recording();
    const DrawingPen red{PenStyle::Solid, 4, RgbColour{200, 0, 0}};
    drawer.SelectPen(red);
    drawer.MoveTo(10, 20); // the world is the picture until SetWorld
    drawer.LineTo(30, 20);
    drawer.LineTo(30, 40);
    // A move ends the current polyline; the next LineTo starts a new one at the moved-to point.
    drawer.MoveTo(0, 0);
    drawer.LineTo(5, 5);
    // Changing the pen ends the polyline too, but the next stroke starts from the current position
    // (5, 5) with no MoveTo.
    drawer.SelectPen(DrawingPen{PenStyle::DashDot, 1, {}});
    drawer.LineTo(5, 10);
    const DrawingPicture picture = drawer.DetachPicture();

    ASSERT_EQ(picture.primitives.size(), 3u);
    EXPECT_EQ(PolylineAt(picture, 0).points, (std::vector<DrawingPoint>{{10, 20}, {30, 20}, {30, 40}}));
    EXPECT_EQ(PolylineAt(picture, 0).pen.colour, red.colour);
    EXPECT_EQ(PolylineAt(picture, 0).pen.width, 4);
    EXPECT_EQ(PolylineAt(picture, 1).points, (std::vector<DrawingPoint>{{0, 0}, {5, 5}}));
    EXPECT_EQ(PolylineAt(picture, 2).points, (std::vector<DrawingPoint>{{5, 5}, {5, 10}})) << "from the position";
    EXPECT_EQ(PolylineAt(picture, 2).pen.style, PenStyle::DashDot);
}

TEST(CMetaFileDrawer, FontsByKey)
{
    CMetaFileDrawer drawer = Recording();
    // Fonts are registered under integer keys; a second AddFont with a taken key fails and keeps
    // the first font.
    EXPECT_TRUE(drawer.AddFont(0, "Arial", 30, 400, false, false, 0.0));
    EXPECT_TRUE(drawer.AddFont(7, "Times New Roman", 45, 700, true, true, -12.39));
    EXPECT_FALSE(drawer.AddFont(0, "Courier New", 10, 100, false, false, 0.0)) << "the key is taken";
    EXPECT_FALSE(drawer.SelectFont(3));
    // No font has been selected yet, so this text takes the default DrawingFont even though key 0
    // is registered.
    drawer.TextAt(1, 2, "default");
    EXPECT_TRUE(drawer.SelectFont(7));
    // A failed SelectFont keeps the font already selected, so 'seven' below is still drawn in the
    // key-7 font.
    EXPECT_FALSE(drawer.SelectFont(3));
    drawer.TextAt(10, 20, "seven");
    EXPECT_TRUE(drawer.SelectFont(0));
    drawer.TextAt(30, 40, "zero");
    const DrawingPicture picture = drawer.DetachPicture();

    ASSERT_EQ(picture.primitives.size(), 3u);
    const auto& byDefault = std::get<DrawingText>(picture.primitives[0]);
    EXPECT_EQ(byDefault.font.face, DrawingFont{}.face);
    const auto& seven = std::get<DrawingText>(picture.primitives[1]);
    EXPECT_EQ(seven.text, "seven");
    EXPECT_EQ(seven.position, (DrawingPoint{10, 20}));
    EXPECT_EQ(seven.font.face, "Times New Roman");
    EXPECT_EQ(seven.font.height, 45);
    EXPECT_EQ(seven.font.weight, 700);
    EXPECT_TRUE(seven.font.italic);
    EXPECT_TRUE(seven.font.underline);
    EXPECT_EQ(seven.font.escapement, -123) << "tenths of a degree, truncated";
    EXPECT_EQ(std::get<DrawingText>(picture.primitives[2]).font.face, "Arial") << "not replaced by Courier New";
}

TEST(CMetaFileDrawer, NumberAtAWorldPoint)
{
    CMetaFileDrawer drawer = Recording();
    drawer.SetViewport(0, 0, 100, 100);
    drawer.SetWorld(0.0, 0.0, 1.0, 1.0, 0.0, 0.0, true);
    // At 100 units per world unit, (0.255, 0.5) maps to (25.5, 50) and truncates to (25, 50); the
    // number is written in decimal with its sign.
    drawer.NumberAt(0.255, 0.5, -42);
    const auto text = std::get<DrawingText>(drawer.DetachPicture().primitives.at(0));
    EXPECT_EQ(text.text, "-42");
    EXPECT_EQ(text.position, (DrawingPoint{25, 50}));
}

TEST(CMetaFileDrawer, ShapesTakeTheCurrentPenAndBrush)
{
    CMetaFileDrawer drawer = Recording();
    drawer.SelectPen(DrawingPen{PenStyle::Solid, 2, RgbColour{1, 2, 3}});
    drawer.SelectBrush(RgbColour{255, 255, 204});
    // A rectangle is recorded as a four-point polygon in the order (x0, y1), (x1, y1), (x1, y0),
    // (x0, y0), with the current pen and brush.
    drawer.Rectangle(0, 0, 600, 356);
    const auto rectangle = std::get<DrawingPolygon>(drawer.DetachPicture().primitives.at(0));
    EXPECT_EQ(rectangle.points, (std::vector<DrawingPoint>{{0, 356}, {600, 356}, {600, 0}, {0, 0}}));
    EXPECT_EQ(rectangle.pen.colour, (RgbColour{1, 2, 3}));
    EXPECT_EQ(rectangle.brush, (RgbColour{255, 255, 204}));
}

TEST(CMetaFileDrawer, RecordsOnlyBetweenCreateAndClose)
{
    CMetaFileDrawer drawer;
    // Create refuses a zero width or a negative height, and drawing without an open recording
    // records nothing.
    EXPECT_FALSE(drawer.Create(0, 356));
    EXPECT_FALSE(drawer.Create(600, -1));
    drawer.TextAt(0, 0, "before");

    ASSERT_TRUE(drawer.Create(600, 356));
    drawer.Polyline({{0, 0}, {1, 1}});
    // After Close, text and line calls are ignored, but the picture and its size stay until
    // DetachPicture takes them.
    drawer.Close();
    drawer.TextAt(0, 0, "after");
    drawer.LineTo(5, 5);
    DrawingPicture picture = drawer.DetachPicture();
    EXPECT_EQ(picture.width, 600);
    EXPECT_EQ(picture.height, 356);
    EXPECT_EQ(picture.primitives.size(), 1u);

    EXPECT_TRUE(drawer.DetachPicture().primitives.empty()) << "the picture went to its taker";
    ASSERT_TRUE(drawer.Create(100, 50));
    drawer.Polyline({{0, 0}, {1, 1}});
    EXPECT_EQ(drawer.DetachPicture().primitives.size(), 1u) << "a new picture, not the old one";
}
