// The picture of the interaction diagram: its texts in the current language and units,
// the curves of both states, the load's colour by the verdict, texts that cover nothing,
// and the picture of a refused record.
#include "drawing/DrawInteractionDiagram.h"
#include "engine/InteractionDiagram.h"
#include "engine/Verification.h"
#include "project/CProjectData.h"

#include "ChartFixture.h"
#include "DrawingPrinters.h"
#include "fixtures/ReferenceSections.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const RgbColour kPassedGreen{0, 160, 0};
const RgbColour kFailedRed{150, 0, 0};

InteractionDiagram DiagramOf(CProjectData (*make)(), Combination combination)
{
    CProjectData p = make();
    Verify(p);
    return ComputeInteractionDiagram(p, combination);
}

// The polylines drawn with a pen of that style and width.
std::vector<DrawingPolyline> LinesOf(const DrawingPicture& picture, PenStyle style, int width)
{
    std::vector<DrawingPolyline> lines;
    for (const DrawingPrimitive& primitive : picture.primitives)
        if (const auto* line = std::get_if<DrawingPolyline>(&primitive);
            line && line->pen.style == style && line->pen.width == width)
            lines.push_back(*line);
    return lines;
}

// The fill colours of the round markers (polygons of many sides).
std::vector<RgbColour> DiscColours(const DrawingPicture& picture)
{
    std::vector<RgbColour> colours;
    for (const DrawingPrimitive& primitive : picture.primitives)
        if (const auto* polygon = std::get_if<DrawingPolygon>(&primitive); polygon && polygon->points.size() > 8)
            colours.push_back(polygon->brush);
    return colours;
}

} // namespace

using DrawInteractionDiagramTest = ChartTest;

TEST_F(DrawInteractionDiagramTest, TextsOfEachCase)
{
    struct Case {
        const char* name;
        CProjectData (*make)();
        Combination combination;
        std::vector<const char*> texts;
        RgbColour load;
    };
    const Case cases[] = {
        {"rectangle, one state, passed", &Reference::Rectangle, Combination::Fundamental,
         {"Interaction diagram: Fundamental ULS", "After strengthening", "Fundamental ULS: passed", "N (MN)",
          "M (MN.m)"},
         kPassedGreen},
        {"I section, both states, failed", &Reference::ISection, Combination::Accidental,
         {"Interaction diagram: Accidental ULS", "After strengthening", "Before strengthening",
          "Accidental ULS: failed"},
         kFailedRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InteractionDiagram diagram = DiagramOf(c.make, c.combination);
        const DrawingPicture picture = DrawInteractionDiagram(diagram);
        EXPECT_EQ(picture.width, 1200);
        EXPECT_EQ(picture.height, 900);
        for (const char* text : c.texts)
            EXPECT_TRUE(HasText(picture, text)) << text;
        EXPECT_EQ(HasText(picture, "Before strengthening"), diagram.curves.size() == 2);
        EXPECT_EQ(DiscColours(picture), (std::vector<RgbColour>{c.load, c.load})) << "on the chart and in the legend";
        ExpectTextsApartAndInside(picture);
    }
}

TEST_F(DrawInteractionDiagramTest, EachStateIsAClosedCurveWithItsPen)
{
    const InteractionDiagram diagram = DiagramOf(&Reference::ISection, Combination::Fundamental);
    const DrawingPicture picture = DrawInteractionDiagram(diagram);
    const std::vector<DrawingPolyline> after = LinesOf(picture, PenStyle::Solid, 5);
    const std::vector<DrawingPolyline> before = LinesOf(picture, PenStyle::Dash, 4);
    ASSERT_EQ(after.size(), 2u) << "the curve and its legend sample";
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(after[0].points.size(), diagram.curves[0].points.size() + 1);
    EXPECT_EQ(after[0].points.front(), after[0].points.back()) << "closed";
    EXPECT_EQ(before[0].points.size(), diagram.curves[1].points.size() + 1);
    EXPECT_FALSE(after[0].pen.colour == before[0].pen.colour);
    // Compression to the right: the compression end lies right of the tension end.
    const auto rightmost = std::max_element(after[0].points.begin(), after[0].points.end(),
                                            [](DrawingPoint a, DrawingPoint b) { return a.x < b.x; });
    EXPECT_GT(rightmost->x, after[0].points.front().x);
}

TEST_F(DrawInteractionDiagramTest, ValuesInTheCurrentUnits)
{
    AppUnits().Choose(kForceGroup, 21, 0); // kN, and kN.m with it
    const DrawingPicture picture = DrawInteractionDiagram(DiagramOf(&Reference::Rectangle, Combination::Fundamental));
    EXPECT_TRUE(HasText(picture, "N (kN)"));
    EXPECT_TRUE(HasText(picture, "M (kN.m)"));
    // The tension capacity of the rectangle is about -700 kN, its compression capacity
    // about 6000 kN.
    EXPECT_TRUE(HasText(picture, "0"));
    EXPECT_TRUE(HasText(picture, "2000") || HasText(picture, "1000"));
    ExpectTextsApartAndInside(picture);
}

TEST_F(DrawInteractionDiagramTest, RefusedRecordShowsWhy)
{
    InteractionDiagram refused;
    refused.combination = Combination::Accidental;
    const DrawingPicture picture = DrawInteractionDiagram(refused);
    EXPECT_TRUE(HasText(picture, "Interaction diagram: Accidental ULS"));
    EXPECT_TRUE(HasText(picture, "Calculation refused"));
    EXPECT_TRUE(LinesOf(picture, PenStyle::Solid, 5).empty());
    EXPECT_TRUE(DiscColours(picture).empty());
}

// The axes are those the picture is drawn on: each point of a curve lands on its vertex of
// the drawn line, the load on the centre of its disc, and the maps turn back exactly.
TEST_F(DrawInteractionDiagramTest, AxesPlaceEveryPointWhereItIsDrawn)
{
    const InteractionDiagram diagram = DiagramOf(&Reference::ISection, Combination::Fundamental);
    const DrawingPicture picture = DrawInteractionDiagram(diagram);
    const std::optional<DiagramAxes> axes = InteractionDiagramAxes(diagram);
    ASSERT_TRUE(axes.has_value());
    const std::vector<DrawingPolyline> lines[] = {LinesOf(picture, PenStyle::Solid, 5),
                                                  LinesOf(picture, PenStyle::Dash, 4)};
    for (std::size_t c = 0; c < diagram.curves.size(); ++c) {
        SCOPED_TRACE(c);
        const std::vector<DiagramPoint>& points = diagram.curves[c].points;
        ASSERT_FALSE(lines[c].empty());
        ASSERT_EQ(lines[c][0].points.size(), points.size() + 1);
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(axes->X(points[i].N), lines[c][0].points[i].x, 1.0);
            EXPECT_NEAR(axes->Y(points[i].M), lines[c][0].points[i].y, 1.0);
        }
    }
    // The load's disc is the first one, centred on the load.
    const auto* disc = [&]() -> const DrawingPolygon* {
        for (const DrawingPrimitive& primitive : picture.primitives)
            if (const auto* polygon = std::get_if<DrawingPolygon>(&primitive); polygon && polygon->points.size() > 8)
                return polygon;
        return nullptr;
    }();
    ASSERT_NE(disc, nullptr);
    double x = 0.0;
    double y = 0.0;
    for (DrawingPoint p : disc->points) {
        x += p.x;
        y += p.y;
    }
    EXPECT_NEAR(x / disc->points.size(), axes->X(diagram.load.N), 1.5);
    EXPECT_NEAR(y / disc->points.size(), axes->Y(diagram.load.M), 1.5);
    EXPECT_NEAR(axes->N(axes->X(diagram.load.N)), diagram.load.N, 1e-12);
    EXPECT_NEAR(axes->M(axes->Y(diagram.load.M)), diagram.load.M, 1e-12);
    // The frame is the chart's, inside the picture.
    EXPECT_GT(axes->frameLeft, 0.0);
    EXPECT_LT(axes->frameRight, picture.width);
    EXPECT_LT(axes->frameBottom, axes->frameTop);
}

TEST_F(DrawInteractionDiagramTest, RefusedRecordHasNoAxes)
{
    EXPECT_FALSE(InteractionDiagramAxes(InteractionDiagram()).has_value());
}
