// Service-state check: the two phases, the fabric glued on the phase-1 strain, verdicts.
#include "engine/ServiceCheck.h"
#include "engine/MaterialLaws.h"
#include "engine/SectionGeometry.h"
#include "project/CProjectData.h"

#include <gtest/gtest.h>

namespace {

// 0.5 x 1.0 m rectangle, 20 cm² at the bottom, 5 cm² at the top, two plies under it.
CProjectData Beam()
{
    // ftj is derived from fc here because the check reads it. The fabric stress limit is the
    // negative of SystemeSigmaElsMax. The steel layers are built before the fabric, matching the
    // layer order in the solutions.
    CProjectData p;
    p.As1 = 0.002; p.zAs1 = 0.05;
    p.As2 = 0.0005; p.zAs2 = 0.95;
    p.nAfi1 = 2; p.bAfi1 = 0.4;
    p.MG1 = 0.2; p.MQ1 = 0.1;
    p.MG2 = 0.1; p.MQ2 = 0.2;
    p.ftj = Material::TensileStrength(p.fc);
    p.bVerifOk = 1;
    p.Els.SigmaAfMax = -p.SystemeSigmaElsMax;
    BuildSteelLayers(p);
    BuildFabricLayers(p);
    return p;
}

} // namespace

TEST(ServiceCheck, FabricIsGluedOnThePhaseOneStrain)
{
    CProjectData p = Beam();
    CheckEls(p, p.Els, true);
    const ElsResult& r = p.Els;
    EXPECT_EQ(r.VerifELSMessage, "#361#");
    EXPECT_EQ(r.bOk, 1);
    EXPECT_EQ(p.bVerifOk, 1);
    EXPECT_DOUBLE_EQ(r.N1Els, 0.0);
    // M1Els = MG1 + MQ1 = 0.3, and M2Els = 0.3 + MG2 + MQ2 = 0.6, so phase 2 carries the loads of
    // both phases.
    EXPECT_DOUBLE_EQ(r.M1Els, 0.3);
    EXPECT_DOUBLE_EQ(r.M2Els, 0.6);
    ASSERT_TRUE(r.Sol1.IsValid() && r.Sol2.IsValid());
    EXPECT_TRUE(r.bRange1Done && r.bSol1Tried && r.bRange2Done && r.bSol2Tried);
    ASSERT_EQ(r.Sol2.SigLayer.size(), 3u) << "steel first, then fabric";
    const double glued = r.Sol1.StrainPlane.Value(0.0);
    const double now = r.Sol2.StrainPlane.Value(0.0);
    EXPECT_LT(glued, 0.0);
    // The fabric sits at 0.0 m, so its strain is read from both planes at that level.
    EXPECT_NEAR(r.Sol2.SigLayer[2], 105000.0 * (now - glued), 1e-9) << "only the strain added after gluing";
    // Two plies x 0.4 m x 0.00043.
    EXPECT_NEAR(r.Sol2.AreaLayer[2], 2 * 0.4 * 0.00043, 1e-15);
}

TEST(ServiceCheck, PhaseOneBeyondTheLimitsStopsTheCheck)
{
    CProjectData p = Beam();
    // 42 is a marker that phase 2 would overwrite if it ran. MG1 = 5 MN.m pushes phase 1 beyond
    // its range.
    p.Els.M2minEls = 42.0;
    p.MG1 = 5.0;
    CheckEls(p, p.Els, true);
    EXPECT_EQ(p.Els.VerifELSMessage, "#365#");
    EXPECT_EQ(p.Els.bOk, 0);
    EXPECT_EQ(p.bVerifOk, 0);
    EXPECT_EQ(p.Els.bRange1Done, 1);
    EXPECT_EQ(p.Els.bSol1Tried, 0);
    EXPECT_EQ(p.Els.bRange2Done, 0);
    EXPECT_FALSE(p.Els.Sol1.IsValid());
    EXPECT_FALSE(p.Els.Sol2.IsValid());
    EXPECT_EQ(p.Els.M2minEls, 42.0) << "phase 2 keeps its previous values";
}

TEST(ServiceCheck, PhaseTwoVerdicts)
{
    struct Case { const char* name; double MQ2; double NQ2; const char* verdict; };
    const Case cases[] = {
        {"moment beyond the strengthened range", 3.0, 0.0, "#366#"},
        {"normal force beyond the capacity", 0.0, 50.0, "#364#"},
    };
    // In both cases phase 1 still succeeds, and phase 2 stops before its solver is tried.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectData p = Beam();
        p.MQ2 = c.MQ2;
        p.NQ2 = c.NQ2;
        CheckEls(p, p.Els, true);
        EXPECT_EQ(p.Els.VerifELSMessage, c.verdict);
        EXPECT_EQ(p.Els.bOk, 0);
        EXPECT_TRUE(p.Els.Sol1.IsValid());
        EXPECT_FALSE(p.Els.Sol2.IsValid());
        EXPECT_EQ(p.Els.bSol2Tried, 0);
    }
}

TEST(ServiceCheck, WithoutFabricThePhaseTwoModelIsTheBareSection)
{
    CProjectData p = Beam();
    // The bare check goes into ElsBefore and the strengthened one into Els, both on the same
    // project, so the loads must agree.
    CheckEls(p, p.ElsBefore, false);
    CheckEls(p, p.Els, true);
    EXPECT_EQ(p.ElsBefore.N2Els, p.Els.N2Els);
    EXPECT_EQ(p.ElsBefore.M2Els, p.Els.M2Els);
    EXPECT_EQ(p.ElsBefore.M1maxEls, p.Els.M1maxEls);
    EXPECT_EQ(p.ElsBefore.M2maxEls, p.ElsBefore.M1maxEls) << "same bare section, same N";
    EXPECT_GT(p.Els.M2maxEls, p.ElsBefore.M2maxEls) << "the fabric raises the range";
    // Only the two steel layers, no fabric.
    EXPECT_EQ(p.ElsBefore.Sol2.SigLayer.size(), 2u);
}
