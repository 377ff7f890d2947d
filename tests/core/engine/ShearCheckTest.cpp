// Shear check: strut angle, concrete factor, contributions and the fabric requirement.
#include "engine/ShearCheck.h"
#include "project/CProjectData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The inputs of the shear check set directly: a 0.5 x 1.0 m rectangle, lever arm 0.9 m.
CProjectData ShearInputs(double V, double N)
{
    // The properties are set directly rather than computed. Isection = 0.5 x 1.0³ / 12, and
    // Ssection is the first moment above mid-height. The phase-2 service force is set to the same
    // N.
    CProjectData p;
    p.Asection = 0.5;
    p.Ssection = 0.0625;
    p.Isection = 0.5 / 12.0;
    p.bn = 0.5;
    p.ftj = 2.4;
    p.AtSt = 0.0005;
    p.Elu.VElu = V;
    p.Elu.NElu = N;
    p.Els.N2Els = N;
    p.Elu.dzElu = 0.9;
    p.VAKDisposition = 1;
    p.SigmaFu = 800.0;
    p.zf = 0.8;
    p.bVerifOk = 1;
    return p;
}

} // namespace

TEST(ShearCheck, ContributionsInPureBending)
{
    CProjectData p = ShearInputs(0.4, 0.0);
    CheckShear(p);
    const EluResult& r = p.Elu;
    // τ = V S / (bn I) = 0.4 x 0.0625 / (0.5 x 0.041667) = 1.2 MPa.
    EXPECT_DOUBLE_EQ(r.Tau_u, 0.4 * 0.0625 / (0.5 * 0.5 / 12.0));
    EXPECT_EQ(r.Sigma_xu, 0.0);
    // With no normal stress the strut angle is 45°.
    EXPECT_DOUBLE_EQ(r.Beta_u, kPi / 4);
    EXPECT_EQ(r.k, 1.0);
    // 0.5 x 0.9 x 2.4 / 3 = 0.36 MN.
    EXPECT_NEAR(r.Vb, 0.5 * 0.9 * 2.4 / 3.0, 1e-15);
    // sin(β + π/2) / sin β = cot β = 1 at 45°.
    EXPECT_NEAR(r.Vs, 0.0005 * 500.0 / 1.15 * 0.9, 1e-12);
    // 0.4 - 0.36 - 0.196 is below zero, so no fabric is required and Afsf stays 0.
    EXPECT_NEAR(r.VfReq, 0.4 - r.Vb - r.Vs, 1e-15);
    EXPECT_EQ(r.bNoFabricShear, 1.0);
    EXPECT_EQ(r.Afsf, 0.0);
    EXPECT_EQ(r.bShearOk, 1);
    EXPECT_EQ(r.VerifELUTMessage, "#370#");
}

TEST(ShearCheck, StrutAngleAndConcreteFactorFollowTheNormalStress)
{
    struct Case { const char* name; double N; std::uint8_t fissuration; std::uint8_t joint; double beta; double k; };
    // τ = 0.9 MPa and σ = 1 MN / 0.5 m² = 2 MPa.
    const double tau = 0.3 * 0.0625 / (0.5 * 0.5 / 12.0);
    const double sigmaC = 1.0 / 0.5;
    const Case cases[] = {
        {"compression", 1.0, 0, 0, 0.5 * std::atan(2 * tau / sigmaC), 1.0 + 3.0 * sigmaC / 30.0},
        {"tension lowers k below zero", -4.0, 0, 0, kPi / 3, 1.0 - 10.0 * 8.0 / 30.0},
        {"very harmful cracking", 1.0, 2, 2, 0.5 * std::atan(2 * tau / sigmaC), 0.0},
        {"construction joint 1", 1.0, 0, 1, 0.5 * std::atan(2 * tau / sigmaC), 0.0},
        {"construction joint 2 caps k", 1.0, 0, 2, 0.5 * std::atan(2 * tau / sigmaC), 1.0},
        {"joint 2 keeps a lower k", -1.0, 0, 2, kPi / 3, 1.0 - 10.0 * 2.0 / 30.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectData p = ShearInputs(0.3, c.N);
        p.Fissuration = c.fissuration;
        p.RepriseBeton = c.joint;
        CheckShear(p);
        // Expected angles are kept within [π/6, π/3]. ½ atan(2 x 0.9 / 2), about 0.37 rad, is
        // raised to π/6, and the tension cases expect π/3.
        EXPECT_NEAR(p.Elu.Beta_u, std::min(std::max(c.beta, kPi / 6), kPi / 3), 1e-15);
        // k = 1 + 3 σ / 30 in compression. In tension, σ = -8 gives 1 - 80 / 30, below zero. Joint
        // 2 caps 1.2 at 1 but keeps 0.333.
        EXPECT_NEAR(p.Elu.k, c.k, 1e-15);
        EXPECT_NEAR(p.Elu.Vb, 0.5 * 0.9 * c.k * 2.4 / 3.0, 1e-15);
    }
}

TEST(ShearCheck, ShearForceEqualToTheResistanceNeedsNoFabric)
{
    CProjectData p = ShearInputs(0.0, 0.0);
    CheckShear(p);
    // The first pass fills Vb and Vs. V equal to their sum must still need no fabric.
    p.Elu.VElu = p.Elu.Vb + p.Elu.Vs;
    CheckShear(p);
    EXPECT_EQ(p.Elu.VerifELUTMessage, "#370#");
    EXPECT_EQ(p.Elu.bNoFabricShear, 1.0);
}

TEST(ShearCheck, FabricRequirementAgainstTheArrangement)
{
    // With β = 45° and fibres at 90°, F = SigmaFu zf = 100 MN/m per m²/m; no concrete, no
    // steel: V = 0.1 MN needs 0.001 m²/m. Laid: 2 faces x plies x 0.43 mm x width / spacing.
    struct Case {
        const char* name;
        std::uint8_t arrangement;
        std::uint16_t plies;
        double afsf;
        std::uint8_t ok;
        const char* verdict;
    };
    const Case cases[] = {
        {"arrangement 1, 2 plies laid (0.001032)", 1, 2, 0.001, 1, "#371#"},
        {"arrangement 1, 1 ply laid (0.000516)", 1, 1, 0.001, 0, "#375#"},
        {"arrangement 1, nothing laid", 1, 0, 0.001, 0, "#374#"},
        {"arrangement 2 supplies 2 plies (0.00086): the need is kept", 2, 2, 0.001, 0, "#384#"},
        {"no arrangement", 0, 2, -1.0, 0, "#372#"},
        {"unknown arrangement", 9, 2, 0.001, 0, "#384#"},
    };
    // ftj and AtSt are set to zero, so the fabric must carry all 0.1 MN: 0.1 / 100 = 0.001 m²/m.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectData p = ShearInputs(0.1, 0.0);
        p.ftj = 0.0;
        p.AtSt = 0.0;
        p.SigmaFu = 100.0;
        p.zf = 1.0;
        p.VAKDisposition = c.arrangement;
        p.nAft = c.plies;
        p.bAft = 0.3;
        p.sAft = 0.5;
        CheckShear(p);
        EXPECT_EQ(p.Elu.bNoFabricShear, 0.0);
        // Afsf is the need, 0.001, whatever is laid. It is -1 when there is no arrangement.
        EXPECT_NEAR(p.Elu.Afsf, c.afsf, 1e-15);
        EXPECT_EQ(p.Elu.bShearOk, c.ok);
        EXPECT_EQ(p.bVerifOk, c.ok);
        EXPECT_EQ(p.Elu.VerifELUTMessage, c.verdict);
    }
}

TEST(ShearCheck, ArrangementWithoutResistanceAndUnreadableForces)
{
    CProjectData zero = ShearInputs(2.0, 0.0);
    // A fabric strength of zero gives the same verdict as no arrangement.
    zero.SigmaFu = 0.0;
    CheckShear(zero);
    EXPECT_EQ(zero.Elu.VerifELUTMessage, "#372#");

    CProjectData nan = ShearInputs(std::nan(""), 0.0);
    CheckShear(nan);
    EXPECT_EQ(nan.Elu.bShearOk, 0) << "a shear force that is not a number never passes";
    EXPECT_EQ(nan.bVerifOk, 0);
}

TEST(ShearCheck, DirectionOfTheShearForceDoesNotMatter)
{
    CProjectData up = ShearInputs(1.2, 0.5);
    up.nAft = 5;
    // Five plies with width equal to spacing lay 2 x 5 x 0.00043 = 0.0043.
    up.bAft = up.sAft = 0.2;
    CProjectData down = up;
    down.Elu.VElu = -1.2;
    CheckShear(up);
    CheckShear(down);
    EXPECT_EQ(down.Elu.Afsf, up.Elu.Afsf);
    EXPECT_EQ(down.Elu.Tau_u, up.Elu.Tau_u);
    EXPECT_EQ(down.Elu.VerifELUTMessage, up.Elu.VerifELUTMessage);
    EXPECT_EQ(up.Elu.VerifELUTMessage, "#371#");
}

TEST(ShearCheck, FabricLaidIsGivenByItsPliesWidthAndSpacing)
{
    struct Case { const char* name; std::uint16_t plies; double width; double spacing; double laid; };
    const Case cases[] = {
        {"continuous sheet of 3 plies", 3, 0.25, 0.25, 2 * 3 * 0.00043},
        {"strips 0.1 m every 0.4 m", 1, 0.1, 0.4, 2 * 0.00043 * 0.25},
        {"no plies: not given", 0, 0.1, 0.4, -1.0},
        {"no width: not given", 2, 0.0, 0.4, -1.0},
        {"no spacing: not given", 2, 0.1, 0.0, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectData p;
        p.nAft = c.plies;
        p.bAft = c.width;
        p.sAft = c.spacing;
        // Laid = 2 x plies x 0.00043 x width / spacing, so 0.1 / 0.4 gives 0.25. It is -1 when
        // plies, width or spacing is zero.
        EXPECT_NEAR(ShearFabricLaid(p), c.laid, 1e-15);
        EXPECT_EQ(ShearFabricLaidGiven(p), c.laid >= 0.0);
    }
}

TEST(ShearCheck, MaximaOfTheArrangements)
{
    const auto maximum = [](std::uint8_t arrangement) {
        CProjectData p;
        p.VAKDisposition = arrangement;
        return MaxShearFabric(p);
    };
    // Arrangements 1, 4 and 5 share one maximum, 2 and 3 a lower one, and 0 has none. The 0.00086
    // of arrangement 2 is below the 0.001 need in the arrangement test.
    EXPECT_DOUBLE_EQ(maximum(1), 0.0043);
    EXPECT_DOUBLE_EQ(maximum(4), 0.0043);
    EXPECT_DOUBLE_EQ(maximum(5), 0.0043);
    EXPECT_DOUBLE_EQ(maximum(2), 0.00086);
    EXPECT_DOUBLE_EQ(maximum(3), 0.00086);
    EXPECT_EQ(maximum(0), 0.0);
}
