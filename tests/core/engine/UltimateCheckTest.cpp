// Ultimate-state check: strict range, fabric tensions, lever arm and interface stresses.
#include "engine/UltimateCheck.h"
#include "engine/MaterialLaws.h"
#include "engine/SectionGeometry.h"
#include "project/CProjectData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// 0.5 x 1.0 m rectangle, 20 cm² at the bottom, 5 cm² at the top, in pure bending with
// factors 1 so that MElu is exactly the entered moment.
CProjectData Beam()
{
    // As1 is 0.002 m² = 20 cm² at z = 0.05 m and As2 is 5 cm² at z = 0.95 m. With gG2 = 1 and gQ2
    // = 0 the fundamental moment is MG1 itself, 0.6 MN·m.
    CProjectData p;
    p.As1 = 0.002; p.zAs1 = 0.05;
    p.As2 = 0.0005; p.zAs2 = 0.95;
    p.gG2 = 1.0; p.gQ2 = 0.0;
    p.MG1 = 0.6; p.VG1 = 0.4;
    p.zp = 0.5;
    // The overall flag starts at 1, so the tests can see a failing check clear it.
    p.bVerifOk = 1;
    BuildSteelLayers(p);
    return p;
}

// The record is rebuilt in full after the fabric fields are edited: layers, centroid and section
// properties, and then the preset lever arm.
void Prepare(CProjectData& p)
{
    BuildSteelLayers(p);
    BuildFabricLayers(p);
    p.zG = ComputeCentroid(p);
    ComputeSectionProperties(p);
    // The preset lever arm is I/S; CheckElu may raise it from the solved plane, as
    // ShearFlowStressAndLeverArm checks.
    p.Elu.dzElu = p.Isection / p.Ssection;
}

} // namespace

TEST(UltimateCheck, MomentAtTheEdgeOfTheRangeFails)
{
    CProjectData p = Beam();
    // A first run with the moment as entered passes and leaves the upper end of the range in
    // MmaxElu.
    CheckElu(p, p.Elu, Combination::Fundamental, true);
    ASSERT_EQ(p.Elu.VerifELUMessage, "#362#");
    const double Mmax = p.Elu.MmaxElu;

    // A moment exactly at MmaxElu must already fail, so the range test is strict. No plane is
    // tried, and the fabric results stay empty.
    p.MG1 = Mmax;
    CheckElu(p, p.Elu, Combination::Fundamental, true);
    EXPECT_EQ(p.Elu.MElu, Mmax);
    EXPECT_EQ(p.Elu.VerifELUMessage, "#367#");
    EXPECT_EQ(p.Elu.bRangeDone, 1);
    EXPECT_EQ(p.Elu.bSolTried, 0);
    EXPECT_EQ(p.Elu.bOk, 0);
    EXPECT_EQ(p.bVerifOk, 0);
    EXPECT_TRUE(p.Elu.FfElu.empty() && p.Elu.Tau_ef.empty()) << "no plane, no fabric results";
    EXPECT_EQ(p.Elu.zAftElu, 0.0);
}

TEST(UltimateCheck, FactoredLoadsOfEachCombination)
{
    CProjectData p = Beam();
    // G moments 0.1 + 0.03 = 0.13 and Q moments 0.02 + 0.04 = 0.06. Fundamental: 0.06 × 1.5 + 0.13
    // × 1.35 = 0.2655; accidental: 0.06 × 0.8 + 0.13 × 1.1 = 0.191. N is 0.2 × 1.35 = 0.27, and V
    // is 0.05 × 1.5 + 0.4 × 1.35 = 0.615.
    p.MG1 = 0.1; p.MQ1 = 0.02; p.MG2 = 0.03; p.MQ2 = 0.04;
    p.NG1 = 0.2; p.VQ2 = 0.05;
    p.gG2 = 1.35; p.gQ2 = 1.5; p.gG3 = 1.1; p.gQ3 = 0.8;
    CheckElu(p, p.Elu, Combination::Fundamental, true);
    CheckElu(p, p.EluA, Combination::Accidental, true);
    EXPECT_DOUBLE_EQ(p.Elu.MElu, 0.06 * 1.5 + 0.13 * 1.35);
    EXPECT_DOUBLE_EQ(p.Elu.NElu, 0.2 * 1.35);
    EXPECT_DOUBLE_EQ(p.Elu.VElu, 0.05 * 1.5 + 0.4 * 1.35);
    EXPECT_DOUBLE_EQ(p.EluA.MElu, 0.06 * 0.8 + 0.13 * 1.1);
    EXPECT_EQ(p.EluA.VerifELUMessage, "#373#");
    // The accidental combination must allow a larger moment than the fundamental one.
    EXPECT_GT(p.EluA.MmaxElu, p.Elu.MmaxElu) << "smaller partial factors";
}

TEST(UltimateCheck, SideBandsCarryTensionOnlyBelowTheNeutralAxis)
{
    CProjectData p = Beam();
    // eAfi2 is the band's lower edge and bAfi2 its height, so the two bands span 0.40 to 0.85 m
    // and 0.91 to 0.99 m.
    p.nAfi2 = 2; p.bAfi2 = 0.45; p.eAfi2 = 0.4;   // 0.40 to 0.85 m: crosses the neutral axis
    p.nAfs2 = 1; p.bAfs2 = 0.08; p.eAfs2 = 0.01;  // 0.91 to 0.99 m: compressed
    Prepare(p);
    CheckElu(p, p.Elu, Combination::Fundamental, true);
    ASSERT_TRUE(p.Elu.Sol.IsValid());
    const CxLine& plane = p.Elu.Sol.StrainPlane;
    // The plane is ε(z) = a + b z, so the strain vanishes at z = −a / b.
    const double zero = -plane.a / plane.b;
    ASSERT_GT(zero, 0.4);
    ASSERT_LT(zero, 0.85);

    // A triangle of strain from ε(0.40) up to 0 at the neutral axis, on one face.
    const double height = zero - 0.4;
    // The tensile part is a triangle from ε(0.40) up to zero at the neutral axis. Its force is
    // nAfi2 × Ef × ply thickness × ε × height / 2, with the resultant a third of the height above
    // 0.40. For a height of 0.2 m and ε = −0.004: 2 × 105000 × 0.00043 × (−0.004) × 0.1 = −0.03612
    // MN.
    const double strain = plane.Value(0.4);
    EXPECT_NEAR(p.Elu.bTens[0], height, 1e-12);
    EXPECT_NEAR(p.Elu.AfTens[0], 2 * height * 0.00043, 1e-15);
    EXPECT_NEAR(p.Elu.FfElu[0], 2 * 105000.0 * 0.00043 * strain * height / 2.0, 1e-12);
    EXPECT_NEAR(p.Elu.zFfElu[0], 0.4 + height / 3.0, 1e-9);

    // The upper band is entirely compressed: it has no tensile height, no force and no shear flow.
    EXPECT_EQ(p.Elu.bTens[1], 0.0);
    EXPECT_EQ(p.Elu.FfElu[1], 0.0);
    EXPECT_EQ(p.Elu.Tau_ef[1], 0.0);
}

TEST(UltimateCheck, ShearFlowStressAndLeverArm)
{
    CProjectData p = Beam();
    p.nAfi1 = 3; p.bAfi1 = 0.3;
    Prepare(p);
    const double preset = p.Elu.dzElu;
    CheckElu(p, p.Elu, Combination::Fundamental, true);
    ASSERT_TRUE(p.Elu.Sol.IsValid());
    // The steel force is the first layer's stress times its 0.002 m². The fabric face at z = 0
    // carries ε(0) × Ef × plies × width × ply thickness.
    const double steelForce = p.Elu.Sol.SigLayer[0] * 0.002;
    const double fabricForce = p.Elu.FfElu[0];
    const double tension = steelForce + fabricForce;
    EXPECT_NEAR(fabricForce, p.Elu.Sol.StrainPlane.Value(0.0) * 105000.0 * 3 * 0.3 * 0.00043, 1e-12);
    // The tensile resultant's level weights each force by its level; the fabric at z = 0 adds
    // nothing to the moment, so only steelForce × 0.05 remains in the numerator.
    EXPECT_NEAR(p.Elu.zAftElu, steelForce * 0.05 / tension, 1e-12);
    // The lever arm is the larger of the preset I/S and the distance from the concrete resultant
    // zbc to the tensile resultant.
    EXPECT_EQ(p.Elu.dzElu, std::max(preset, std::abs(p.Elu.Sol.zbc - p.Elu.zAftElu)));
    // The shear flow is V / width / lever arm, times the fabric's share of the tension.
    EXPECT_NEAR(p.Elu.Tau_ef[0], p.Elu.VElu / 0.3 / p.Elu.dzElu * fabricForce / tension, 1e-12);
    EXPECT_TRUE(p.Elu.Tau_af.empty());
    // Without SectionPosition 1 no anchorage stresses are listed.
    EXPECT_EQ(p.Elu.VerifELUMessage, "#362#");
}

TEST(UltimateCheck, ShearFlowAboveTwoMegapascalsFailsWhateverTheSignOfV)
{
    // The limit applies to the absolute value, so a shear force of −8 fails just as +8 does.
    for (double V : {8.0, -8.0}) {
        SCOPED_TRACE(V);
        CProjectData p = Beam();
        p.nAfi1 = 3; p.bAfi1 = 0.3;
        p.VG1 = V;
        Prepare(p);
        CheckElu(p, p.Elu, Combination::Fundamental, true);
        EXPECT_GT(std::abs(p.Elu.Tau_ef[0]), 2.0);
        EXPECT_EQ(p.Elu.VerifELUMessage, "#368#");
        EXPECT_EQ(p.bVerifOk, 0);
    }
}

TEST(UltimateCheck, AnchorageStressWhenTheSectionPositionIsOne)
{
    CProjectData p = Beam();
    // SectionPosition 1 switches to the anchorage stress: Tau_af is filled, Tau_ef stays empty,
    // and neither the resultant level nor the preset lever arm changes.
    p.SectionPosition = 1;
    p.nAfi1 = 5; p.bAfi1 = 0.1;
    Prepare(p);
    const double preset = p.Elu.dzElu;
    CheckElu(p, p.Elu, Combination::Fundamental, true);
    ASSERT_TRUE(p.Elu.Sol.IsValid());
    // -Ff / DistanceMin / width: a face layer 0.1 m wide carrying -0.025 MN would be at 2.5 MPa.
    EXPECT_NEAR(p.Elu.Tau_af[0], -p.Elu.FfElu[0] / 0.1 / 0.1, 1e-12);
    EXPECT_GT(p.Elu.Tau_af[0], 2.0);
    EXPECT_EQ(p.Elu.VerifELUMessage, "#369#");
    EXPECT_EQ(p.Elu.zAftElu, 0.0);
    EXPECT_EQ(p.Elu.dzElu, preset);
    EXPECT_TRUE(p.Elu.Tau_ef.empty());
}

// The anchorage length and the interface limit come from the system's approval.
TEST(UltimateCheck, TheAnchorageAndTheInterfaceLimitAreTheSystems)
{
    // Each call builds a fresh record with the system's anchorage length and interface limit, then
    // runs the check.
    const auto anchored = [](double anchorage, double limit) {
        CProjectData p = Beam();
        p.SectionPosition = 1;
        p.nAfi1 = 5; p.bAfi1 = 0.1;
        p.SystemeAncrage = anchorage;
        p.SystemeTauMax = limit;
        Prepare(p);
        CheckElu(p, p.Elu, Combination::Fundamental, true);
        return p;
    };
    const CProjectData built = anchored(0.1, 2.0);
    ASSERT_EQ(built.Elu.VerifELUMessage, "#369#");
    const double stress = built.Elu.Tau_af[0];
    // The stress varies inversely with the anchorage length: 0.25 m instead of 0.1 m gives 0.4
    // times the stress, so 2.5 MPa becomes 1.0 MPa.
    const double spread = stress * 0.1 / 0.25; // over 0.25 m instead of 0.1 m
    // A limit just above the spread stress passes and one just below it fails, so the check
    // compares against the system's limit.
    const CProjectData longer = anchored(0.25, spread * 1.001);
    EXPECT_NEAR(longer.Elu.Tau_af[0], spread, 1e-12);
    EXPECT_EQ(longer.Elu.VerifELUMessage, "#362#") << "below its limit the stress passes";
    EXPECT_EQ(anchored(0.25, spread * 0.999).Elu.VerifELUMessage, "#369#");
}

TEST(UltimateCheck, SectionWithoutFabricHasNoBondToFail)
{
    CProjectData p = Beam();
    p.SectionPosition = 1;
    p.nAfi1 = 5; p.bAfi1 = 0.1;
    Prepare(p);
    // The false flag leaves the fabric out of the model, so the solution holds only the two steel
    // layers.
    CheckElu(p, p.EluBefore, Combination::Fundamental, false);
    ASSERT_TRUE(p.EluBefore.Sol.IsValid());
    EXPECT_EQ(p.EluBefore.Sol.SigLayer.size(), 2u) << "no fabric in the model";
    ASSERT_EQ(p.EluBefore.Tau_af.size(), 1u) << "values are listed for every fabric layer";
    EXPECT_GT(p.EluBefore.Tau_af[0], 2.0);
    // Tau_af still has one entry per fabric layer, and it is above 2 MPa, but with no fabric in
    // the model nothing fails and bVerifOk stays 1.
    EXPECT_EQ(p.EluBefore.VerifELUMessage, "#362#");
    EXPECT_EQ(p.bVerifOk, 1);
}
