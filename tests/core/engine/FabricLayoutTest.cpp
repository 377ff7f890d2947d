// Fabric layout rules: dimension limits, allowed shear arrangements and their zf, SigmaFu.
#include "engine/FabricLayout.h"
#include "project/CProjectData.h"
#include "project/ReinforcementSystem.h"

#include <gtest/gtest.h>

namespace {

// Builds a record with only the shape and its heights set; every other field keeps its
// CProjectData default, so widths and fabric values come from the defaults. hs and hi default to
// 0.2 m.
CProjectData Section(int type, double h, double hs = 0.2, double hi = 0.2)
{
    CProjectData p;
    p.SectionType = type;
    p.h = h;
    p.hs = hs;
    p.hi = hi;
    return p;
}

} // namespace

TEST(FabricLayout, ArrangementsAllowedByTheGeometry)
{
    // The codes are compared as a whole vector, so their order counts as well as their presence: a
    // 1.0 m T gives {0, 2, 4, 3}, not a sorted list.
    struct Case { const char* name; CProjectData p; std::vector<std::uint8_t> codes; };
    const Case cases[] = {
        {"rectangle 1.0 m", Section(kRectangle, 1.0), {0, 1, 2, 3}},
        {"rectangle 0.15 m", Section(kRectangle, 0.15), {0, 1, 2}},
        {"rectangle 0.08 m", Section(kRectangle, 0.08), {0, 1}},
        {"T 1.0 / 0.2", Section(kTSection, 1.0, 0.2), {0, 2, 4, 3}},
        {"T 0.25 / 0.2", Section(kTSection, 0.25, 0.2), {0, 4}},
        {"I 1.0 / 0.2 / 0.2", Section(kISection, 1.0, 0.2, 0.2), {0, 3, 5}},
        {"I 0.5 / 0.2 / 0.2", Section(kISection, 0.5, 0.2, 0.2), {0, 5}},
        {"unknown shape", Section(7, 1.0), {0}},
    };
    // Code 0 is present in every case, and it is the only code for a shape type the layout does
    // not know. As the rectangle gets shallower it loses code 3 at 0.15 m and then code 2 at 0.08
    // m.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AllowedArrangements(c.p), c.codes);
    }
}

TEST(FabricLayout, LengthAndStressOfEachArrangement)
{
    struct Case { const char* name; CProjectData p; std::uint8_t code; double zf; double sigma; };
    // Bond-limited stress of a band: 2 × 0.1 / 0.00043 = 465.116 MPa. Wraps and continued
    // arrangements take 840 MPa instead.
    const double band = 2 * 0.1 / 0.00043;
    const Case cases[] = {
        {"rectangle wrapped", Section(kRectangle, 1.0), 1, 0.9, 840.0},
        {"rectangle U", Section(kRectangle, 1.0), 2, 0.9, band},
        {"T side bands", Section(kTSection, 1.0, 0.2), 3, 0.6, band},
        {"T continued U", Section(kTSection, 1.0, 0.2), 4, 0.8, 840.0},
        {"I bands", Section(kISection, 1.2, 0.2, 0.25), 3, 0.55, band},
        {"I continued", Section(kISection, 1.2, 0.2, 0.25), 5, 0.75, 840.0},
        {"none", Section(kTSection, 1.0), 0, 0.0, 0.0},
        {"a code the shape lacks", Section(kTSection, 1.0), 1, 0.0, 0.0},
    };
    // Each case is copied because the array is const and the arrangement code is set on the copy.
    // A code the shape does not offer gives zf 0 and stress 0, the same as code 0.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        c.p.VAKDisposition = c.code;
        const ArrangementValues v = ArrangementValuesOf(c.p);
        EXPECT_NEAR(v.zf, c.zf, 1e-12);
        EXPECT_NEAR(v.SigmaFu, c.sigma, 1e-9);
    }
    EXPECT_NEAR(band, 465.116, 0.001);
}

// Under Eurocode 2 a wrap, or a fabric continued through a flange, breaks rather than debonds:
// it takes the design strength Ef ηa εfk / γf, 105000 × 0.95 × 0.01 / 1.10 = 906.8 MPa at the
// defaults; a band takes the stress its bond develops, never more than that strength.
TEST(FabricLayout, ShearStressUnderTheEurocode)
{
    struct Case { const char* name; CProjectData p; std::uint8_t code; double epsFk; double sigma; };
    const double band = 2 * 0.1 / 0.00043;
    // Design strength at the defaults, 906.8 MPa. It scales with εfk: 0.015 gives 1.5 × strength
    // and 0.004 gives 0.4 × strength.
    const double strength = 105000.0 * 0.95 * 0.01 / 1.10;
    const Case cases[] = {
        {"rectangle wrapped", Section(kRectangle, 1.0), 1, 0.01, strength},
        {"rectangle wrapped, a stronger fabric", Section(kRectangle, 1.0), 1, 0.015, 1.5 * strength},
        {"T continued U", Section(kTSection, 1.0, 0.2), 4, 0.01, strength},
        {"I continued", Section(kISection, 1.2, 0.2, 0.25), 5, 0.01, strength},
        {"rectangle U: its bond", Section(kRectangle, 1.0), 2, 0.01, band},
        {"T side bands: its bond", Section(kTSection, 1.0, 0.2), 3, 0.01, band},
        {"I bands of a weak fabric: its strength", Section(kISection, 1.2, 0.2, 0.25), 3, 0.004, 0.4 * strength},
        {"none", Section(kTSection, 1.0), 0, 0.01, 0.0},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        c.p.VAKDisposition = c.code;
        c.p.EpsFk = c.epsFk;
        c.p.Reglement = kEurocode2;
        EXPECT_NEAR(ArrangementValuesOf(c.p).SigmaFu, c.sigma, 1e-9);
    }
    EXPECT_LT(0.4 * strength, band);
}

TEST(FabricLayout, DimensionsAreClampedToTheSection)
{
    CProjectData p = Section(kRectangle, 1.0);
    p.b = 0.5;
    p.bAfi1 = 2.0;
    // The dimension is clamped to the width b = 0.5. Clamping returns true only when it lowers a
    // value, which is why the second call returns false.
    EXPECT_TRUE(ClampFabricDimension(p, FabricDimension::bAfi1));
    EXPECT_EQ(p.bAfi1, 0.5);
    EXPECT_FALSE(ClampFabricDimension(p, FabricDimension::bAfi1)) << "never raised";

    // An upper band 0.3 high, 0.1 below the top, leaves 0.6 - eAfi2 to the lower band.
    p.nAfs2 = 1; p.bAfs2 = 0.3; p.eAfs2 = 0.1;
    p.eAfi2 = 0.05; p.bAfi2 = 0.9;
    // The upper band reaches 0.1 + 0.3 = 0.4 m down from the top. That leaves 1.0 − 0.4 − 0.05 =
    // 0.55 m for the lower band.
    ClampFabricDimension(p, FabricDimension::bAfi2);
    EXPECT_NEAR(p.bAfi2, 0.55, 1e-12);
    p.nAfs2 = 0; // without plies the upper band takes no room
    // With the upper band empty, the limit is 1.0 − eAfi2 = 0.95 m.
    EXPECT_NEAR(FabricDimensionLimit(p, FabricDimension::bAfi2), 0.95, 1e-12);
}

TEST(FabricLayout, FlangeLayersOfEachShape)
{
    CProjectData p = Section(kISection, 1.2);
    p.b = 0.3; p.bs = 1.0; p.bi = 0.6;
    // Each flange layer is limited to one overhang: (1.0 − 0.3) / 2 = 0.35 m above and (0.6 − 0.3)
    // / 2 = 0.15 m below.
    EXPECT_NEAR(FabricDimensionLimit(p, FabricDimension::bAfs3), 0.35, 1e-12);
    EXPECT_NEAR(FabricDimensionLimit(p, FabricDimension::bAfi3), 0.15, 1e-12);
    p.SectionType = kRectangle;
    EXPECT_EQ(FabricDimensionLimit(p, FabricDimension::bAfs3), 0.0);
    EXPECT_EQ(FabricDimensionLimit(p, FabricDimension::bAfi3), 0.0);
    p.SectionType = kTSection;
    p.bs = 0.3 + 1e-9; // the flange overhangs by less than the negligible length
    EXPECT_EQ(FabricDimensionLimit(p, FabricDimension::bAfs3), 0.0);
}

TEST(FabricLayout, CrossSections)
{
    CProjectData p;
    // The true flag doubles the area: 2 × 3 plies × 0.00043 × 0.2 = 0.000516. Without the flag it
    // is 3 × 0.00043 × 0.3, and zero plies give zero.
    EXPECT_NEAR(FabricCrossSection(p, 3, 0.2, true), 0.000516, 1e-15);
    EXPECT_NEAR(FabricCrossSection(p, 3, 0.3, false), 3 * 0.00043 * 0.3, 1e-15);
    EXPECT_EQ(FabricCrossSection(p, 0, 0.3, false), 0.0);
    // Two laminate strips of 50 mm, 1.2 mm thick, side by side.
    p.TypeRenfort = kLaminateStrips;
    p.SystemeEpaisseur = 0.0012;
    // For laminate strips, area = 2 × 0.05 × 0.0012. The layer thickness is one strip's 0.0012
    // whatever the count, while the bonded width adds the strips, 2 × 0.05.
    EXPECT_NEAR(FabricCrossSection(p, 2, 0.05, false), 0.00012, 1e-15);
    EXPECT_EQ(LayerThickness(p, 2), 0.0012);
    EXPECT_EQ(BondedWidth(p, 2, 0.05), 0.1);
}
