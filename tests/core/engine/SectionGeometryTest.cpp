// Section geometry: centroid and closed-form properties checked against direct
// integration of the width function, material functions, and the layer lists.
#include "engine/SectionGeometry.h"
#include "engine/MaterialLaws.h"
#include "project/CxLine.h"
#include "project/CProjectData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Only the type and dimensions are set. Flange sizes left out stay zero, which later tests use to
// drop flanges.
CProjectData Shape(int type, double b, double h, double bs = 0, double hs = 0, double bi = 0, double hi = 0)
{
    CProjectData p;
    p.SectionType = type;
    p.b = b; p.h = h; p.bs = bs; p.hs = hs; p.bi = bi; p.hi = hi;
    return p;
}

// ∫ b(z) (z - zG)^power dz over the part of the section above "from".
double Moment(const CProjectData& p, int power, double from)
{
    // Each pass multiplies the width by (z - zG), so power 0 gives the area, 1 the first moment
    // and 2 the second moment about the centroid. p.zG must be set first, and SectionWidth must
    // give a value for the shape.
    CxPolynomeCurve integrand = *SectionWidth(p);
    for (int i = 0; i < power; ++i)
        integrand *= CxLine(-p.zG, 1.0);
    return integrand.Integral(from, p.h);
}

} // namespace

TEST(SectionGeometry, RectangleOfHalfByOneMetre)
{
    CProjectData p = Shape(kRectangle, 0.5, 1.0);
    // The centroid is stored in p.zG before the properties are computed, in that order.
    p.zG = ComputeCentroid(p);
    ComputeSectionProperties(p);
    // Area is 0.5 x 1.0 = 0.5. The part above the centroid is 0.5 x 0.5 m at a 0.25 m arm, giving
    // 0.0625. The inertia is 0.5 x 1³ / 12, about 0.041667.
    EXPECT_DOUBLE_EQ(p.zG, 0.5);
    EXPECT_DOUBLE_EQ(p.Asection, 0.5);
    EXPECT_DOUBLE_EQ(p.Ssection, 0.0625);
    EXPECT_NEAR(p.Isection, 0.041667, 1e-6);
}

TEST(SectionGeometry, ClosedFormsMatchIntegrationOfTheWidth)
{
    struct Case { const char* name; CProjectData p; };
    const Case cases[] = {
        {"T, centroid in the web", Shape(kTSection, 0.3, 0.8, 1.0, 0.15)},
        {"T, centroid in the flange", Shape(kTSection, 0.1, 1.0, 2.0, 0.4)},
        {"I, centroid in the web", Shape(kISection, 0.2, 1.2, 0.8, 0.15, 0.5, 0.2)},
        {"I, centroid in the lower flange", Shape(kISection, 0.2, 1.0, 0.3, 0.1, 2.0, 0.5)},
        {"I, centroid in the upper flange", Shape(kISection, 0.1, 1.0, 3.0, 0.45, 0.2, 0.1)},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        CProjectData& p = c.p;
        p.zG = ComputeCentroid(p);
        ComputeSectionProperties(p);
        const double tolerance = 1e-12;
        // Ssection is compared with the first moment of the part above zG, and Isection with the
        // second moment of the whole section about zG.
        EXPECT_NEAR(p.Asection, Moment(p, 0, 0.0), tolerance);
        EXPECT_NEAR(Moment(p, 1, 0.0), 0.0, tolerance) << "the centroid balances the section";
        EXPECT_NEAR(p.Ssection, Moment(p, 1, p.zG), tolerance);
        EXPECT_NEAR(p.Isection, Moment(p, 2, 0.0), tolerance);
    }
}

TEST(SectionGeometry, MissingFlangesFallBackToSimplerShapes)
{
    const CProjectData rectangle = Shape(kRectangle, 0.4, 0.9);
    const CProjectData bareT = Shape(kTSection, 0.4, 0.9, 0.0, 0.0);
    const CProjectData t = Shape(kTSection, 0.4, 0.9, 1.2, 0.2);
    const CProjectData bareI = Shape(kISection, 0.4, 0.9, 1.2, 0.2, 0.0, 0.0);
    EXPECT_EQ(SectionWidth(bareT)->PieceCount(), 1);
    EXPECT_EQ(ComputeCentroid(bareT), ComputeCentroid(rectangle));
    EXPECT_EQ(SectionWidth(bareI)->PieceCount(), 2);
    EXPECT_EQ(ComputeCentroid(bareI), ComputeCentroid(t));
}

TEST(SectionGeometry, UnknownShapeOrEmptySection)
{
    // Type 7 is not a known shape: there is no width and the centroid is 0. Each property is
    // expected to be 1.0, not zero, and zero width or zero height also gives centroid 0.
    CProjectData p = Shape(7, 0.5, 1.0);
    EXPECT_FALSE(SectionWidth(p).has_value());
    EXPECT_EQ(ComputeCentroid(p), 0.0);
    ComputeSectionProperties(p);
    EXPECT_EQ(p.Asection, 1.0);
    EXPECT_EQ(p.Ssection, 1.0);
    EXPECT_EQ(p.Isection, 1.0);
    EXPECT_EQ(ComputeCentroid(Shape(kRectangle, 0.0, 1.0)), 0.0);
    EXPECT_EQ(ComputeCentroid(Shape(kRectangle, 0.5, 0.0)), 0.0);
}

TEST(MaterialLaws, ValuesForC30AndFe500)
{
    CProjectData p;
    EXPECT_DOUBLE_EQ(Material::TensileStrength(p.fc), 2.4);
    EXPECT_DOUBLE_EQ(Material::ServiceConcreteLimit(30.0), 18.0);
    // The result is about 200000 / 15, the same Eb as in PlaneEvaluationTest.
    EXPECT_NEAR(Material::ServiceConcreteModulus(CProjectData::Es), 13333.33, 0.01);
    // The second argument changes the strength: 2 gives 17 MPa and 0 gives 20 MPa for the same fc
    // and factor.
    EXPECT_DOUBLE_EQ(Material::UltimateConcreteStrength(30.0, 2, Material::kGammaBFundamental), 17.0);
    EXPECT_NEAR(Material::UltimateConcreteStrength(30.0, 0, Material::kGammaBFundamental), 20.0, 1e-12);
    EXPECT_NEAR(Material::UltimateConcreteStrength(30.0, 2, Material::kGammaBAccidental), 22.173913, 1e-6);
}

TEST(MaterialLaws, SteelServiceLimitByCrackingLevel)
{
    struct Case { std::uint8_t fissuration; std::uint8_t bars; double expected; };
    const Case cases[] = {
        {0, 1, -500.0},
        {1, 1, -215.56},    // 110 √(1.6 x 2.4)
        {1, 0, -170.41},    // 110 √(1.0 x 2.4)
        {2, 1, -176.36},    // 90 √(1.6 x 2.4)
        {2, 2, -158.97},    // 90 √(1.3 x 2.4) < 250
        {9, 1, 0.0},
        {1, 7, -0.0},       // η = 0
    };
    // The third argument is fe and the fourth ftj. Limits are negative, tension being negative,
    // and -0.0 compares equal to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.fissuration) << "/" << int(c.bars));
        // A tolerance of 0.005 covers the expected values being given to two decimals.
        EXPECT_NEAR(Material::SteelServiceLimit(c.fissuration, c.bars, 500.0, 2.4), c.expected, 0.005);
    }
    // 2/3 x 300 = 200 is below 110 √(1.6 x 2.4), about 215.56, so it sets the limit.
    EXPECT_DOUBLE_EQ(Material::SteelServiceLimit(1, 1, 300.0, 2.4), -200.0); // 2/3 fe governs
}

TEST(SectionGeometry, SteelLayersWithAnArea)
{
    CProjectData p;
    p.As1 = 0.002; p.zAs1 = 0.05;
    p.As3 = 0.001; p.zAs3 = 0.95;
    // Only areas other than zero enter the list, in name order, so As2 is skipped. Rebuilding
    // after As1 = 0 leaves one layer, so the list is replaced, not added to.
    BuildSteelLayers(p);
    ASSERT_EQ(p.SteelLayers.size(), 2u);
    EXPECT_EQ(p.SteelLayers[0].name, "As1");
    EXPECT_EQ(p.SteelLayers[1].name, "As3");
    EXPECT_EQ(p.SteelLayers[1].area, 0.001);
    EXPECT_EQ(p.SteelLayers[1].level, 0.95);
    p.As1 = 0.0;
    BuildSteelLayers(p);
    EXPECT_EQ(p.SteelLayers.size(), 1u);
}

TEST(SectionGeometry, FabricLayersOfAnISection)
{
    CProjectData p = Shape(kISection, 0.3, 1.2, 1.0, 0.2, 0.8, 0.25);
    p.nAfi1 = 2; p.bAfi1 = 0.3;
    p.nAfi2 = 1; p.bAfi2 = 0.15; p.eAfi2 = 0.3;
    p.nAfi3 = 1; p.bAfi3 = 0.2;
    p.nAfs3 = 3; p.bAfs3 = 0.25;
    p.nAfs2 = 2; p.bAfs2 = 0.1; p.eAfs2 = 0.25;
    p.nAfs1 = 1; p.bAfs1 = 1.0;
    BuildFabricLayers(p);
    // Afi2 runs from eAfi2 = 0.3 up to 0.45. Afs2 runs from h - eAfs2 = 0.95 down to 0.85. Afi3
    // and Afs3 sit at the flange faces hi = 0.25 and h - hs = 1.0. All four carry a factor 2,
    // while Afi1 and Afs1 do not.
    struct Expected { const char* name; double area; double lower; double upper; bool band; };
    const Expected expected[] = {
        {"Afi1", 0.3 * 2 * 0.00043, 0.0, 0.0, false},
        {"Afi2", 2 * 0.15 * 1 * 0.00043, 0.3, 0.45, true},
        {"Afi3", 2 * 0.2 * 1 * 0.00043, 0.25, 0.25, false},
        {"Afs3", 2 * 0.25 * 3 * 0.00043, 1.0, 1.0, false},
        {"Afs2", 2 * 0.1 * 2 * 0.00043, 0.85, 0.95, true},
        {"Afs1", 1.0 * 1 * 0.00043, 1.2, 1.2, false},
    };
    ASSERT_EQ(p.FabricLayers.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const FabricLayer& layer = p.FabricLayers[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(layer.name, expected[i].name);
        EXPECT_NEAR(layer.area, expected[i].area, 1e-15);
        EXPECT_NEAR(layer.lower, expected[i].lower, 1e-15);
        EXPECT_NEAR(layer.upper, expected[i].upper, 1e-15);
        // middle is expected halfway between lower and upper.
        EXPECT_NEAR(layer.middle, (expected[i].lower + expected[i].upper) / 2, 1e-15);
        EXPECT_EQ(layer.IsSideBand(), expected[i].band);
    }
}

TEST(SectionGeometry, FabricLayersThatTakeNoPart)
{
    // No width, no plies, or a flange layer on a T section each keep a layer out. Only Afs2 has
    // all it needs here.
    CProjectData p = Shape(kTSection, 0.3, 1.2, 1.0, 0.2);
    p.nAfi1 = 2; p.bAfi1 = 0.0;     // plies, no width
    p.nAfs1 = 0; p.bAfs1 = 0.5;     // width, no plies
    p.nAfi3 = 1; p.bAfi3 = 0.2;     // flange layers of an I section only
    p.nAfs3 = 1; p.bAfs3 = 0.2;
    p.nAfs2 = 1; p.bAfs2 = 0.1;
    BuildFabricLayers(p);
    ASSERT_EQ(p.FabricLayers.size(), 1u);
    EXPECT_EQ(p.FabricLayers[0].name, "Afs2");
}
