// The picture of a strain profile: the column titles, the fibre strains and the layer
// forces in the current units, a mark per strain limit, the stress block, and texts that
// cover nothing.
#include "drawing/DrawStrainProfile.h"
#include "engine/StrainProfile.h"
#include "engine/Verification.h"
#include "project/CProjectData.h"

#include "ChartFixture.h"
#include "DrawingPrinters.h"
#include "fixtures/ReferenceSections.h"

#include <gtest/gtest.h>

namespace {

// Pen colour of the strain-limit marks. LimitMarks counts every polyline drawn in exactly this
// colour, so any other polyline given this colour would also be counted.
const RgbColour kLimitRed{200, 0, 0};
// Fill of the concrete stress block. HasStressBlock only looks for a polygon whose brush is
// exactly this colour.
const RgbColour kConcreteYellow{255, 255, 204};

// Counts only polylines whose pen equals kLimitRed. Polygons and texts in the same colour do not
// count.
std::size_t LimitMarks(const DrawingPicture& picture)
{
    std::size_t marks = 0;
    for (const DrawingPrimitive& primitive : picture.primitives)
        if (const auto* line = std::get_if<DrawingPolyline>(&primitive); line && line->pen.colour == kLimitRed)
            ++marks;
    return marks;
}

bool HasStressBlock(const DrawingPicture& picture)
{
    for (const DrawingPrimitive& primitive : picture.primitives)
        if (const auto* polygon = std::get_if<DrawingPolygon>(&primitive); polygon && polygon->brush == kConcreteYellow)
            return true;
    return false;
}

} // namespace

using DrawStrainProfileTest = ChartTest;

TEST_F(DrawStrainProfileTest, UltimatePlaneOfTheRectangle)
{
    CProjectData p = Reference::Rectangle();
    Verify(p);
    // The ASSERT stops the test when no profile comes back, so the profile is never dereferenced
    // when it is empty.
    const std::optional<StrainProfile> profile = UltimateProfile(p, Combination::Fundamental, true);
    ASSERT_TRUE(profile);
    const DrawingPicture picture = DrawStrainProfile(*profile);
    for (const char* text : {"Strain profile", "Strains", "Concrete stresses", "Layer forces", "Strain limits",
                             "Neutral axis", "0.000 m", "0.800 m"})
        EXPECT_TRUE(HasText(picture, text)) << text;
    // The expected texts are built with the same unit formatter as the drawing. If the fixture
    // selects other units, the expectations follow.
    EXPECT_TRUE(HasText(picture, UnitOf(kStrainGroup).Format(profile->strainTop, 0, true)));
    EXPECT_TRUE(HasText(picture, UnitOf(kStressGroup).Format(profile->stressBlock.back().stress, 0, true)));
    for (const LayerForce& layer : profile->layers)
        EXPECT_TRUE(HasText(picture, layer.name + ": " + UnitOf(kForceGroup).Format(layer.force, 0, true)))
            << layer.name;
    EXPECT_TRUE(HasText(picture, "Fbc: " + UnitOf(kForceGroup).Format(profile->concreteForce, 0, true)));
    // Each limit adds one mark per bound it has: 1 for a minimum alone, 2 for both bounds. The
    // expected count then adds one more for the legend's sample mark.
    std::size_t bounds = 0;
    for (const ProfileLimit& limit : profile->limits)
        bounds += limit.minimum.has_value() + limit.maximum.has_value();
    EXPECT_EQ(LimitMarks(picture), bounds + 1) << "a mark per bound, and the legend's";
    EXPECT_TRUE(HasStressBlock(picture));
    ExpectTextsApartAndInside(picture);
}

TEST_F(DrawStrainProfileTest, LabelsOfLayersAtOneLevelAreSpread)
{
    CProjectData p = Reference::ISection();
    Verify(p);
    const std::optional<StrainProfile> profile = UltimateProfile(p, Combination::Fundamental, true);
    ASSERT_TRUE(profile);
    ASSERT_GE(profile->layers.size(), 8u) << "two steel layers and six fabric layers, some at one level";
    // Only the layout is checked here. Labels of layers that share a level must end up apart and
    // inside the picture.
    ExpectTextsApartAndInside(DrawStrainProfile(*profile));
}

TEST_F(DrawStrainProfileTest, StretchedPlaneHasNoStressBlock)
{
    // A hand-built profile with both fibre strains negative and a single steel layer, so there is
    // no concrete force to draw.
    StrainProfile profile;
    profile.top = 0.5;
    profile.strainBottom = -0.004;
    profile.strainTop = -0.001;
    profile.layers = {{"As1", 0.05, -0.0037, -434.8, -0.5}};
    const DrawingPicture picture = DrawStrainProfile(profile);
    EXPECT_FALSE(HasStressBlock(picture));
    // The concrete force label must be missing entirely, not drawn with a zero value.
    EXPECT_FALSE(HasText(picture, "Fbc: 0.000 MN"));
    // The layer force -0.5 has to appear with three decimals in MN, which are the force units in
    // effect under the fixture.
    EXPECT_TRUE(HasText(picture, "As1: -0.500 MN"));
    ExpectTextsApartAndInside(picture);
}
