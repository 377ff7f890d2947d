// Section model builders: the laws of concrete, steel and fabric, the strain limits
// and the ordered layer levels.
#include "engine/CSectionAnalyzer.h"
#include "project/CxLine.h"
#include "engine/SectionGeometry.h"
#include "project/CProjectData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One row of a CStrainLimitList copied out: the level and the two strain bounds there, so a test
// can index rows and compare fields directly.
struct Limit { double level; double min; double max; };

// Copies every row in the list's own order, which is not sorted by level: in the service model row
// 2 sits at 0.05 after the top edge at 1.0.
std::vector<Limit> LimitsOf(const CSectionAnalyzer& model)
{
    std::vector<Limit> limits;
    const CStrainLimitList& list = model.Limits();
    for (int i = 0; i < list.Count(); ++i)
        limits.push_back({list.Level(i), list.MinStrain(i), list.MaxStrain(i)});
    return limits;
}

// Steel As1 of 0.002 at level 0.05 and As2 of 0.0005 at 0.95. BuildSteelLayers runs last so it
// sees the areas and levels set above. Fissuration and ftj feed the steel tension limit checked in
// the service test.
CProjectData TwoLayerBeam()
{
    CProjectData p;
    p.As1 = 0.002; p.zAs1 = 0.05;
    p.As2 = 0.0005; p.zAs2 = 0.95;
    p.Fissuration = 1;
    p.ftj = 2.4;
    BuildSteelLayers(p);
    return p;
}

// Built once at static initialisation from a default project. In FabricLaws this law scales a
// 0.0005 area to 0.0004 and gives a minimum strain of -0.01.
const FabricUltimateLaw kBaelFabric = Bael99().FabricUltimate(CProjectData(), {});

} // namespace

TEST(CSectionAnalyzer, ServiceModelOfTheVerification)
{
    CProjectData p = TwoLayerBeam();
    CSectionAnalyzer model;
    model.BuildForState(p, LimitState::Service, ModelPurpose::Verification);

    // A verification build writes the same stress limits into both the after and the before
    // records, and leaves the determination limits at zero.
    for (const ElsResult* record : {&p.Els, &p.ElsBefore}) {
        EXPECT_DOUBLE_EQ(record->SigmabcMax, 18.0);
        EXPECT_DOUBLE_EQ(record->SigmaAsMax, 500.0);
        // -110·√(1.6·2.4) = -110·1.9596 ≈ -215.56 MPa; limits[2].min below is this stress divided
        // by 200000.
        EXPECT_NEAR(record->SigmaAsMin, -215.56, 0.005);
    }
    EXPECT_EQ(p.Determination.SigmabcMaxDet, 0.0);
    EXPECT_EQ(model.Bottom(), 0.0);
    EXPECT_EQ(model.Top(), 1.0);
    // The service concrete is linear both ways with modulus 200000/15 ≈ 13333.3, so 0.001 gives
    // 13.333. Its strain limit is 18 / 13333.3 = 0.00135, which is the bound at the top edge.
    EXPECT_NEAR(model.ConcreteLaw().Value(0.001), 13.3333333, 1e-6);
    EXPECT_NEAR(model.ConcreteLaw().Value(-0.001), -13.3333333, 1e-6);
    EXPECT_DOUBLE_EQ(model.ConcreteStrainMax(), 18.0 / (200000.0 / 15.0));

    const auto limits = LimitsOf(model);
    // There are four rows: the bottom and top edges, then the two steel levels. At the bottom,
    // -1e300 acts as no lower bound.
    ASSERT_EQ(limits.size(), 4u);
    EXPECT_EQ(limits[0].level, 0.0);
    EXPECT_EQ(limits[1].level, 1.0);
    EXPECT_EQ(limits[0].min, -1e300);
    EXPECT_DOUBLE_EQ(limits[1].max, 0.00135);
    EXPECT_EQ(limits[2].level, 0.05);
    EXPECT_NEAR(limits[2].min, -110.0 * std::sqrt(1.6 * 2.4) / 200000.0, 1e-15);
    EXPECT_DOUBLE_EQ(limits[2].max, 0.0025);

    // Layer 1 is As2. Its law is linear with slope 200000, so -0.001 gives -200.
    ASSERT_EQ(model.Layers().size(), 2u);
    EXPECT_EQ(model.Layers()[1].area, 0.0005);
    EXPECT_DOUBLE_EQ(model.Layers()[1].law.Value(-0.001), -200.0);
}

TEST(CSectionAnalyzer, ServiceModelOfTheDeterminationFillsItsOwnLimits)
{
    CProjectData p = TwoLayerBeam();
    CSectionAnalyzer model;
    // The determination purpose writes only the Determination fields, so Els.SigmabcMax keeps its
    // zero.
    model.BuildForState(p, LimitState::Service, ModelPurpose::Determination);
    EXPECT_DOUBLE_EQ(p.Determination.SigmabcMaxDet, 18.0);
    EXPECT_DOUBLE_EQ(p.Determination.SigmaAsMaxDet, 500.0);
    EXPECT_NEAR(p.Determination.SigmaAsMinDet, -215.56, 0.005);
    EXPECT_EQ(p.Els.SigmabcMax, 0.0);
}

TEST(CSectionAnalyzer, UltimateConcreteIsParabolaRectangle)
{
    CProjectData p;
    CSectionAnalyzer model;
    model.BuildForState(p, LimitState::Fundamental, ModelPurpose::Verification);
    const CxPolynomeCurve& law = model.ConcreteLaw();
    EXPECT_DOUBLE_EQ(law.Value(0.0), 0.0);
    // The law rises up to 0.002 and then holds a plateau at 17. At half that strain, 17·(1 − (1 −
    // 0.5)²) = 17·0.75.
    EXPECT_DOUBLE_EQ(law.Value(0.001), 17.0 * 0.75);
    EXPECT_DOUBLE_EQ(law.Value(0.002), 17.0);
    EXPECT_DOUBLE_EQ(law.Value(0.003), 17.0);
    EXPECT_EQ(model.ConcreteStrainMax(), 0.0035);

    const auto limits = LimitsOf(model);
    ASSERT_EQ(limits.size(), 4u);
    EXPECT_EQ(limits[0].max, 0.0035);
    EXPECT_EQ(limits[1].max, 0.0035);
    // Rows 2 and 3 hold the strain to 0.002 at 4/7 and 3/7 of the height, while both edges allow
    // 0.0035.
    EXPECT_NEAR(limits[2].level, 4.0 / 7.0, 1e-12);
    EXPECT_NEAR(limits[3].level, 3.0 / 7.0, 1e-12);
    EXPECT_EQ(limits[2].max, 0.002);
    EXPECT_EQ(limits[3].max, 0.002);

    CSectionAnalyzer accidental;
    accidental.BuildForState(p, LimitState::Accidental, ModelPurpose::Verification);
    // The accidental plateau is 0.85·30/1.15 ≈ 22.17, reached at 0.0025.
    EXPECT_NEAR(accidental.ConcreteLaw().Value(0.0025), 0.85 * 30 / 1.15, 1e-12);
}

TEST(CSectionAnalyzer, SmoothedSteelLawIsContinuousAndElastoPlastic)
{
    CSectionAnalyzer model;
    const double fe = 500.0, gammaS = 1.15, Es = 200000.0;
    model.AddSteelEluSmooth(0.05, 0.001, fe, gammaS, Es);
    const CxPolynomeCurve& law = model.Layers()[0].law;
    const double fsu = fe / gammaS;
    const double epsY = fsu / Es;

    // fsu = 500/1.15 ≈ 434.78 and epsY ≈ 0.0021739. The law has five pieces whose outermost inner
    // breaks sit 0.00005 beyond ±epsY, and its end pieces run out to ±1e10.
    ASSERT_EQ(law.PieceCount(), 5);
    EXPECT_EQ(law.First(), -1e10);
    EXPECT_EQ(law.Last(), 1e10);
    EXPECT_NEAR(law.Value(0.01), fsu, 1e-9);
    EXPECT_NEAR(law.Value(-0.01), -fsu, 1e-9);
    EXPECT_DOUBLE_EQ(law.Value(0.001), 200.0);
    // Each inner breakpoint is evaluated from both neighbouring pieces, so a corner that fails to
    // meet its neighbours shows up as a jump.
    for (int i = 1; i < law.PieceCount(); ++i) {
        const double x = law.Break(i);
        SCOPED_TRACE(x);
        const double left = law.Piece(i - 1).Value(x);
        const double right = law.Piece(i).Value(x);
        EXPECT_NEAR(left, right, 1e-6) << "no jump in stress at a breakpoint";
    }
    EXPECT_NEAR(law.Break(1), -epsY - 0.00005, 1e-15);
    EXPECT_NEAR(law.Break(4), epsY + 0.00005, 1e-15);
    // The corners stay between the elastic line and the plateau.
    for (double eps = epsY - 0.00005; eps <= epsY + 0.00005; eps += 0.00001) {
        // Across the band epsY ± 0.00005 the stress stays under both the elastic line and fsu, and
        // above the stress at the band's start.
        EXPECT_LE(law.Value(eps), Es * eps + 1e-6);
        EXPECT_LE(law.Value(eps), fsu + 1e-6);
        EXPECT_GE(law.Value(eps), Es * (epsY - 0.00005) - 1e-6);
    }
    const auto limits = LimitsOf(model);
    // The smoothed layer brings its own strain limits of ±0.01.
    EXPECT_EQ(limits[0].min, -0.01);
    EXPECT_EQ(limits[0].max, 0.01);
}

TEST(CSectionAnalyzer, PlainSteelLawAndUltimateSteelOfEachPurpose)
{
    CProjectData p = TwoLayerBeam();
    CSectionAnalyzer determination;
    // Determination uses a three-piece law without the 1.15 factor: a plateau at 500 and a slope
    // of 200000, so 0.002 gives 400. A verification build gives the five-piece smoothed law
    // instead.
    determination.BuildForState(p, LimitState::Accidental, ModelPurpose::Determination);
    const CxPolynomeCurve& plain = determination.Layers()[0].law;
    EXPECT_EQ(plain.PieceCount(), 3);
    EXPECT_DOUBLE_EQ(plain.Value(0.005), 500.0);
    EXPECT_DOUBLE_EQ(plain.Value(-0.005), -500.0);
    EXPECT_DOUBLE_EQ(plain.Value(0.002), 400.0);

    CSectionAnalyzer verification;
    verification.BuildForState(p, LimitState::Fundamental, ModelPurpose::Verification);
    EXPECT_EQ(verification.Layers()[0].law.PieceCount(), 5);
}

TEST(CSectionAnalyzer, FabricLaws)
{
    CSectionAnalyzer model;
    const double eps1 = -0.0004;
    model.AddFabricEls(0.0, 0.0002, -450.0, 105000.0, eps1);
    model.AddFabricElu(0.0, 0.0005, kBaelFabric, 0.0, 105000.0);
    model.AddFabricUnknown(0.5, 0.0005, kBaelFabric, 0.0, 105000.0);
    // Counted from a strain at bonding, without a factor on the area.
    const FabricUltimateLaw fromBonding{{1.0, ""}, {0.008, ""}, true, true};
    model.AddFabricElu(0.0, 0.0005, fromBonding, eps1, 105000.0);
    model.AddFabricUnknown(0.5, 0.0005, fromBonding, eps1, 105000.0);
    const auto& layers = model.Layers();

    // With eps1 = -0.0004, the ELS law is zero at eps1 and for positive strains, and slopes at
    // 105000 beyond eps1, so eps1 − 0.001 gives -105. Its minimum is eps1 − 450/105000 ≈
    // -0.004686.
    EXPECT_DOUBLE_EQ(layers[0].law.Value(eps1), 0.0) << "glued under a strain, starts unstressed";
    EXPECT_DOUBLE_EQ(layers[0].law.Value(0.001), 0.0) << "takes no compression";
    EXPECT_DOUBLE_EQ(layers[0].law.Value(eps1 - 0.001), -105.0);
    EXPECT_DOUBLE_EQ(layers[0].minStrain, eps1 - 450.0 / 105000.0);
    EXPECT_EQ(layers[0].maxStrain, 100000.0);
    EXPECT_EQ(layers[0].area, 0.0002);

    // The default law scales the 0.0005 area to 0.0004 and gives -210 at -0.002, which is 105000 ×
    // 0.002.
    EXPECT_DOUBLE_EQ(layers[1].law.Value(-0.002), -210.0);
    EXPECT_DOUBLE_EQ(layers[1].law.Value(0.002), 0.0);
    EXPECT_DOUBLE_EQ(layers[1].area, 0.0004);
    EXPECT_EQ(layers[1].minStrain, -0.01);
    EXPECT_EQ(layers[1].maxStrain, 100.0);

    // The unknown-purpose layer answers +210 at +0.002, the opposite sign to the ELU layer.
    EXPECT_DOUBLE_EQ(layers[2].law.Value(0.002), 210.0);
    EXPECT_DOUBLE_EQ(layers[2].area, 0.0004);

    // With the bonding law the area stays 0.0005 and strains count from eps1, so the minimum is
    // eps1 − 0.008 = -0.0084.
    EXPECT_DOUBLE_EQ(layers[3].law.Value(eps1), 0.0);
    EXPECT_DOUBLE_EQ(layers[3].law.Value(eps1 - 0.002), -210.0);
    EXPECT_DOUBLE_EQ(layers[3].law.Value(0.0), 0.0) << "takes no compression";
    EXPECT_DOUBLE_EQ(layers[3].minStrain, eps1 - 0.008);
    EXPECT_EQ(layers[3].area, 0.0005);
    EXPECT_DOUBLE_EQ(layers[4].law.Value(eps1 + 0.002), 210.0);
    EXPECT_DOUBLE_EQ(layers[4].minStrain, eps1 - 0.008);
}

TEST(CSectionAnalyzer, LevelsAreSortedAndDistinct)
{
    CSectionAnalyzer model;
    // 0.05 + 5e-9 merges with 0.05, and the second 0.9 with the first, which leaves four levels;
    // all six layers and their limit rows remain.
    for (double level : {0.9, 0.05, 0.5, 0.05 + 5e-9, 0.9, 0.0})
        model.AddFabricElu(level, 0.001, kBaelFabric, 0.0, 105000.0);
    EXPECT_EQ(model.Levels(), (std::vector<double>{0.0, 0.05, 0.5, 0.9}));
    EXPECT_EQ(model.Layers().size(), 6u);
    EXPECT_EQ(model.Limits().Count(), 6);
}

TEST(CSectionAnalyzer, LayersAddedFirstStayInFront)
{
    CProjectData p = TwoLayerBeam();
    CSectionAnalyzer model;
    // A layer added before BuildForState keeps index 0, and the two steel layers follow it in
    // level order.
    model.AddFabricUnknown(0.0, 0.0, kBaelFabric, 0.0, 105000.0);
    model.BuildForState(p, LimitState::Fundamental, ModelPurpose::Determination);
    ASSERT_EQ(model.Layers().size(), 3u);
    EXPECT_EQ(model.Layers()[0].level, 0.0);
    EXPECT_EQ(model.Layers()[1].level, 0.05);
    EXPECT_EQ(model.Layers()[2].level, 0.95);
}

TEST(CSectionAnalyzer, UnknownShapeBuildsNothing)
{
    CProjectData p = TwoLayerBeam();
    // SectionType 7 matches no shape, so no layers or limits are built and no stress limits are
    // written.
    p.SectionType = 7;
    CSectionAnalyzer model;
    model.BuildForState(p, LimitState::Service, ModelPurpose::Verification);
    EXPECT_FALSE(model.HasSection());
    EXPECT_TRUE(model.Layers().empty());
    EXPECT_EQ(model.Limits().Count(), 0);
    EXPECT_EQ(p.Els.SigmabcMax, 0.0);
}

TEST(CStrainLimitList, AdmitsWithinTheTolerance)
{
    CStrainLimitList limits;
    limits.Add(0.0, -0.01, 0.0035);
    limits.Add(1.0, -1e300, 0.0035);
    // Reading CxLine(a, b) as a + b·level, these lines run from -0.01 at the bottom to 0.0035 at
    // the top. A dip of 0.5e-10 below -0.01 is tolerated; one of 2e-10 is not.
    EXPECT_TRUE(limits.IsAdmissible(CxLine(-0.01 - 0.5e-10, 0.0135)));
    EXPECT_FALSE(limits.IsAdmissible(CxLine(-0.01 - 2e-10, 0.0135)));
    EXPECT_TRUE(limits.IsAdmissible(CxLine(0.0035, 0.0)));
    EXPECT_FALSE(limits.IsAdmissible(CxLine(0.0, 0.0036)));
    // At level 1, 0.0036 breaks row 1 only. Admits tests a single row, while IsAdmissible tests
    // every row.
    EXPECT_FALSE(limits.Admits(1, CxLine(0.0, 0.0036)));
    EXPECT_TRUE(limits.Admits(0, CxLine(0.0, 0.0036)));
}
