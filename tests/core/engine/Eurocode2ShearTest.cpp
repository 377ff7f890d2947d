// Shear under Eurocode 2 (EN 1992-1-1 6.2, NF EN 1992-1-1/NA). Expected figures: the
// published truss example of EUROCODE.md §7 (b 200 mm, d 360 mm, C25/30, B500, VEd 102.9 kN,
// θ 31°: ν1 0.54, VRd,max 257.47 kN, Asw/s 438.9 mm²/m), and VRd,c, cot θ and the fabric's
// stress worked out by hand from the clauses' formulas (6.2a, 6.2b, 6.9, 6.13, 6.14).
#include "engine/Eurocode2Shear.h"

#include "engine/CheckMargins.h"
#include "engine/CheckVerdict.h"
#include "engine/Eurocode2Code.h"
#include "engine/ShearCheck.h"
#include "engine/VerdictTexts.h"
#include "engine/Verification.h"
#include "project/CProjectData.h"

#include "fixtures/ReferenceSections.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

double Degrees(double angle) { return angle * kPi / 180.0; }

// The struts of the published example: bw 200 mm, z = 0.9 × 360 mm, C25/30 (fcd 16.67 MPa),
// αcw 1, links at angle (vertical in the example).
Ec2Strut ExampleStrut(double linkAngle = kPi / 2.0)
{
    CProjectData p;
    p.Reglement = kEurocode2;
    p.fc = 25.0;
    const double fcd = Eurocode2().ConcreteLaw(p, Situation::Fundamental).strength;
    return {0.200, 0.9 * 0.360, Ec2StrutStrengthReduction(p.fc).value, fcd, 1.0, linkAngle};
}

// The rectangle reference under Eurocode 2: 0.40 × 0.80 m, As1 12.57 cm² at 0.05 m, fck 30,
// fyk 500, links at 90°, the fabric wrapped (zf 0.72 m, ffed = 105000 × 0.95 × 0.01 / 1.10 =
// 906.8 MPa). Its shear force is VEd = 1.35 G + 1.5 Q; by hand d = 0.75 m, z = 0.675 m,
// VRd,c = 0.1269 MN, and with A = αcw bw z ν1 fcd = 0.4 × 0.675 × 0.528 × 20 = 2.8512 MN the
// struts carry 0.9832 MN at cot θ = 2.5 and 1.4256 MN at cot θ = 1.
CProjectData EurocodeRectangle(double G, double Q, double links)
{
    CProjectData p = Reference::Rectangle();
    p.Reglement = kEurocode2;
    p.VG1 = G;
    p.VQ1 = Q;
    p.VG2 = p.VQ2 = 0.0;
    p.AtSt = links;
    return p;
}

// A continuous sheet of plies on both faces: 2 × plies × 0.43 mm.
void LayShearFabric(CProjectData& p, std::uint16_t plies)
{
    p.nAft = plies;
    p.bAft = p.sAft = 0.1;
}

using Item = CheckMargins::Item;

} // namespace

TEST(Eurocode2Shear, PublishedTrussExampleAtItsOwnAngle)
{
    CProjectData p;
    p.Reglement = kEurocode2;
    p.fe = 500.0;
    const double fywd = p.fe / Eurocode2().ShearSteelFactor(p).value;
    const Ec2Strut strut = ExampleStrut();
    const double cotTheta = 1.0 / std::tan(Degrees(31.0));
    EXPECT_NEAR(strut.strengthReduction, 0.54, 1e-15);
    EXPECT_NEAR(Ec2StrutResistance(strut, cotTheta), 0.25747, 0.000005); // 257.47 kN, to its last digit
    const double linksNeeded = 0.1029 / Ec2TrussResistancePerSection(strut.leverArm, fywd, cotTheta, kPi / 2.0);
    EXPECT_NEAR(linksNeeded, 438.9e-6, 0.05e-6); // 438.9 mm²/m
}

// VRd,max = 0.5832 MN × (cot θ + cot α) / (1 + cot² θ) for the example's struts: 0.2916 MN at
// cot θ = 1 and 0.2011 MN at 2.5 with vertical links.
TEST(Eurocode2Shear, ProgramTakesTheFlattestStrutThatCarriesTheForce)
{
    struct Case {
        const char* name;
        double linkAngle;
        double shearForce;
        double cotTheta; // 0: the struts crush
    };
    const double upperRoot = 1.3322437522354813; // (0.5832 + √(0.5832² − 4 × 0.28²)) / (2 × 0.28)
    const Case cases[] = {
        {"the example's force: the flattest end", kPi / 2.0, 0.1029, 2.5},
        {"just what cot θ = 2.5 carries", kPi / 2.0, 0.5832 * 2.5 / 7.25, 2.5},
        {"between the ends: the upper root", kPi / 2.0, 0.28, upperRoot},
        {"just what cot θ = 1 carries: the steepest end", kPi / 2.0, 0.2916, 1.0},
        {"beyond the steepest end: the struts crush", kPi / 2.0, 0.2917, 0.0},
        {"links at 45°: 0.5832 × 3/5 at cot θ = 2", Degrees(45.0), 0.5832 * 0.6, 2.0},
        // Links leaning back resist most at cot θ = √3, not at 1 (0.1232 MN there): the struts
        // carry 0.16 MN up to the upper root (0.5832 + √(0.5832² − 4 × 0.16 × (0.16 + 0.5832/√3))) / 0.32.
        {"links at 120°: beyond what cot θ = 1 carries", Degrees(120.0), 0.16, 2.2884018339},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ec2Strut strut = ExampleStrut(c.linkAngle);
        const std::optional<double> cotTheta = Ec2StrutCotTheta(strut, c.shearForce);
        if (c.cotTheta == 0.0) {
            EXPECT_FALSE(cotTheta.has_value());
            continue;
        }
        ASSERT_TRUE(cotTheta.has_value());
        EXPECT_NEAR(*cotTheta, c.cotTheta, 1e-4);
        EXPECT_GE(Ec2StrutResistance(strut, *cotTheta), c.shearForce * (1.0 - 1e-12));
        if (*cotTheta < 2.5) {
            EXPECT_LT(Ec2StrutResistance(strut, *cotTheta + 1e-6), c.shearForce) << "a flatter strut would crush";
        }
    }
}

TEST(Eurocode2Shear, StrutAngleOfForcesThatAreNoNumberOrStrutsWithoutStrength)
{
    EXPECT_FALSE(Ec2StrutCotTheta(ExampleStrut(), std::nan("")).has_value());
    Ec2Strut crushedByN = ExampleStrut();
    crushedByN.compressionFactor = Ec2CompressionFactor(1.2 * crushedByN.fcd, crushedByN.fcd).value;
    EXPECT_LT(crushedByN.compressionFactor, 0.0);
    EXPECT_FALSE(Ec2StrutCotTheta(crushedByN, 0.01).has_value());
}

// By hand: k = 1 + √(200/d) ≤ 2, CRd,c = 0.18/1.5, vmin = 0.035 k^1.5 fck^0.5, k1 = 0.15.
TEST(Eurocode2Shear, ConcreteResistanceByHand)
{
    struct Case {
        const char* name;
        double bw, d, steelArea, meanStress, fck;
        double rhoL, sigmaCp, VRdc;
    };
    const double fcd25 = 25.0 / 1.5;
    const Case cases[] = {
        // k = 2.15 → 2: 0.12 × 2 × 30^(1/3) × 0.3 × 0.15
        {"k capped at 2 for a small d", 0.3, 0.15, 0.00045, 0.0, 30.0, 0.01, 0.0, 0.03355811106},
        // ρl = 0.0267 → 0.02: 0.12 × 1.6325 × 50^(1/3) × 0.3 × 0.5
        {"ρl capped at 0.02", 0.3, 0.5, 0.004, 0.0, 25.0, 0.02, 0.0, 0.10825231680},
        // 0.12 × 1.6325 × 2.5^(1/3) = 0.266 MPa < vmin = 0.035 × 1.6325^1.5 × 5 = 0.365 MPa
        {"vmin governs with little steel", 0.3, 0.5, 0.00015, 0.0, 25.0, 0.001, 0.0, 0.05475091073},
        // σcp = 13.3 MPa → 0.2 fcd = 3.33 MPa: (0.5728 + 0.15 × 3.333) × 0.15
        {"σcp from compression, capped at 0.2 fcd", 0.3, 0.5, 0.0015, 2.0 / 0.15, 25.0, 0.01, 0.2 * fcd25,
         0.16091992079},
        {"tension lowers it", 0.3, 0.5, 0.0015, -1.0, 25.0, 0.01, -1.0, 0.06341992079},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double rhoL = Ec2SteelRatio(c.steelArea, c.bw, c.d);
        const double sigmaCp = Ec2ShearNormalStress(c.meanStress, fcd25);
        EXPECT_NEAR(rhoL, c.rhoL, 1e-15);
        EXPECT_NEAR(sigmaCp, c.sigmaCp, 1e-14);
        EXPECT_NEAR(Ec2ConcreteShearResistance({c.bw, c.d, rhoL, sigmaCp, c.fck, 1.5}), c.VRdc, 1e-10);
    }
    EXPECT_EQ(Ec2SizeFactor(0.15), 2.0);
    EXPECT_NEAR(Ec2SizeFactor(0.5), 1.0 + std::sqrt(0.4), 1e-15);
}

// 6.11aN: 1 + σcp/fcd up to 0.25 fcd, 1.25 up to 0.5 fcd, 2.5 (1 − σcp/fcd) above; 1 without
// compression. ν1 = 0.6 (1 − fck/250).
TEST(Eurocode2Shear, CompressionFactorAndStrengthReduction)
{
    struct Case { const char* name; double ratio; double alphaCw; };
    const Case cases[] = {{"tension", -0.1, 1.0},       {"none", 0.0, 1.0},        {"0.1 fcd", 0.1, 1.1},
                          {"0.25 fcd", 0.25, 1.25},     {"0.4 fcd", 0.4, 1.25},    {"0.5 fcd", 0.5, 1.25},
                          {"0.8 fcd", 0.8, 0.5},        {"fcd", 1.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CodeValue alphaCw = Ec2CompressionFactor(c.ratio * 20.0, 20.0);
        EXPECT_NEAR(alphaCw.value, c.alphaCw, 1e-15);
        EXPECT_NE(std::string(alphaCw.source), "");
    }
    EXPECT_NEAR(Ec2StrutStrengthReduction(50.0).value, 0.48, 1e-15);
}

TEST(Eurocode2Shear, CodeValuesCarryTheirSource)
{
    const Ec2ShearValues& v = Ec2Shear();
    const struct { const char* name; CodeValue value; double expected; } cases[] = {
        {"CRd,c γc", v.concreteCoefficient, 0.18}, {"k1", v.normalStressFactor, 0.15},
        {"vmin", v.minimumCoefficient, 0.035},     {"k at most", v.largestSizeFactor, 2.0},
        {"ρl at most", v.largestSteelRatio, 0.02}, {"σcp at most / fcd", v.largestNormalStress, 0.2},
        {"z / d", v.leverArmRatio, 0.9},           {"cot θ from", v.leastCotTheta, 1.0},
        {"cot θ to", v.greatestCotTheta, 2.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.value, c.expected);
        EXPECT_NE(std::string(c.value.source), "");
    }
}

TEST(Eurocode2Shear, VerificationFillsTheRecordOfTheTruss)
{
    CProjectData p = EurocodeRectangle(0.11, 0.13, 2.0e-4); // VEd 0.3435 MN
    LayShearFabric(p, 1);
    Verify(p);
    const EluResult& r = p.Elu;
    const double fywd = 500.0 / 1.15;
    const double ffed = 105000.0 * 0.95 * 0.01 / 1.10;
    EXPECT_NEAR(p.SigmaFu, ffed, 1e-12);
    EXPECT_NEAR(r.dShear, 0.75, 1e-15);
    EXPECT_NEAR(r.zShear, 0.675, 1e-15);
    EXPECT_NEAR(r.RhoL, 12.57e-4 / (0.4 * 0.75), 1e-15);
    EXPECT_EQ(r.SigmaCp, 0.0);
    EXPECT_EQ(r.Sigma_xu, r.SigmaCp);
    EXPECT_NEAR(r.VRdc, 0.12692896336, 1e-10);
    EXPECT_EQ(r.CotTheta, 2.5);
    EXPECT_NEAR(r.Beta_u, std::atan(1.0 / 2.5), 1e-15);
    EXPECT_NEAR(r.VRdmax, 2.8512 * 2.5 / 7.25, 1e-12);
    EXPECT_EQ(r.Vb, 0.0) << "the truss does not add the concrete";
    EXPECT_NEAR(r.Vs, 2.0e-4 * 0.675 * fywd * 2.5, 1e-12);
    EXPECT_NEAR(r.VfReq, 0.3435 - r.Vs, 1e-12);
    EXPECT_NEAR(r.Afsf, r.VfReq / (0.72 * ffed * 2.5), 1e-15);
    EXPECT_NEAR(r.Afsf, 1.2054411e-4, 1e-11);
    EXPECT_NEAR(r.AfsfLaid, 2 * 0.00043, 1e-15);
    EXPECT_NEAR(r.VfLaid, r.AfsfLaid * 0.72 * ffed * 2.5, 1e-12);
    EXPECT_EQ(r.Tau_u, 0.0);
    EXPECT_EQ(r.k, 0.0);
    EXPECT_EQ(r.bShearOk, 1);
    EXPECT_EQ(r.VerifELUTMessage, "#371#");
}

// Between the ends the struts work at their full resistance: VRd,max = VEd at
// cot θ = (2.8512 + √(2.8512² − 4 × 1.3185²)) / (2 × 1.3185) = 1.49239; the shear passes by
// the links and the fabric all the same.
TEST(Eurocode2Shear, VerificationBetweenTheStrutAngles)
{
    CProjectData p = EurocodeRectangle(0.11, 0.78, 5.0e-4); // VEd 1.3185 MN
    LayShearFabric(p, 2);
    Verify(p);
    const EluResult& r = p.Elu;
    EXPECT_NEAR(r.CotTheta, 1.4923921821, 1e-9);
    EXPECT_NEAR(r.VRdmax, 1.3185, 1e-12);
    EXPECT_NEAR(r.Vs, 5.0e-4 * 0.675 * 500.0 / 1.15 * r.CotTheta, 1e-12);
    EXPECT_NEAR(r.Afsf, 0.0011283987124, 1e-12);
    EXPECT_EQ(r.VerifELUTMessage, "#371#");
    EXPECT_FALSE(Ec2StrutsCrush(r));
    const Margin force = ComputeCheckMargins(p)[Item::kShearForce];
    EXPECT_DOUBLE_EQ(force.limit, r.Vs + r.VfLaid) << "the struts hold: V against what carries it";
    EXPECT_FALSE(force.Exceeded());
}

TEST(Eurocode2Shear, VerdictsOfTheVerification)
{
    struct Case {
        const char* name;
        double G, Q, links;
        std::uint8_t arrangement;
        std::uint16_t plies;
        double cotTheta;
        const char* verdict;
    };
    const Case cases[] = {
        {"VEd 0.0975 ≤ VRd,c: no shear reinforcement", 0.05, 0.02, 5.0e-4, 1, 0, 0.0, "#370#"},
        {"the links suffice: VRd,s 0.367 ≥ 0.3435", 0.11, 0.13, 5.0e-4, 1, 0, 2.5, "#370#"},
        {"the fabric laid suffices", 0.11, 0.13, 2.0e-4, 1, 1, 2.5, "#371#"},
        {"the fabric laid is not given", 0.11, 0.13, 2.0e-4, 1, 0, 2.5, "#374#"},
        {"no arrangement", 0.11, 0.13, 2.0e-4, 0, 1, 2.5, "#372#"},
        // U bands: zf 0.70 m, 465.1 MPa, at most 8.6 cm²/m; 0.8985 MN needs 11.0 cm²/m.
        {"above the maximum of U bands", 0.11, 0.5, 0.0, 2, 2, 2.5, "#384#"},
        {"VEd 1.7235 > VRd,max 1.4256: the struts crush", 0.11, 1.05, 5.0e-4, 1, 4, 1.0, "#472#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectData p = EurocodeRectangle(c.G, c.Q, c.links);
        p.VAKDisposition = c.arrangement;
        LayShearFabric(p, c.plies);
        Verify(p);
        const EluResult& r = p.Elu;
        EXPECT_EQ(r.VerifELUTMessage, c.verdict);
        EXPECT_EQ(r.CotTheta, c.cotTheta);
        const bool passed = c.verdict == std::string("#370#") || c.verdict == std::string("#371#");
        EXPECT_EQ(CheckPassed(p, Check::Shear), passed);
        EXPECT_EQ(ComputeCheckMargins(p)[Item::kShearForce].Exceeded(), !passed);
    }
}

TEST(Eurocode2Shear, WithoutShearReinforcementTheConcreteCarriesAlone)
{
    CProjectData p = EurocodeRectangle(0.05, 0.02, 5.0e-4);
    LayShearFabric(p, 1);
    Verify(p);
    const EluResult& r = p.Elu;
    EXPECT_EQ(r.bNoFabricShear, 1.0);
    EXPECT_EQ(r.Afsf, 0.0);
    EXPECT_EQ(r.Vb, r.VRdc);
    EXPECT_EQ(r.Vs, 0.0);
    EXPECT_EQ(r.VfLaid, 0.0) << "no truss: the fabric laid is not counted";
    const Margin force = ComputeCheckMargins(p)[Item::kShearForce];
    EXPECT_DOUBLE_EQ(force.ratio, 0.0975 / r.VRdc);
}

TEST(Eurocode2Shear, CrushedStrutsFailOnTheirOwn)
{
    CProjectData p = EurocodeRectangle(0.11, 1.05, 5.0e-4); // VEd 1.7235 MN
    LayShearFabric(p, 4);
    Verify(p);
    const EluResult& r = p.Elu;
    EXPECT_NEAR(r.VRdmax, 1.4256, 1e-12);
    EXPECT_NEAR(r.Beta_u, kPi / 4.0, 1e-15);
    EXPECT_EQ(r.Afsf, -1.0) << "the fabric is not asked for";
    EXPECT_EQ(r.bShearOk, 0);
    EXPECT_EQ(p.bVerifOk, 0);
    EXPECT_TRUE(Ec2StrutsCrush(r));
    EXPECT_EQ(VerdictOfCheck(p, Check::Shear), "#472#");
    const CheckMargins m = ComputeCheckMargins(p);
    EXPECT_DOUBLE_EQ(m[Item::kShearForce].ratio, 1.7235 / r.VRdmax);
    EXPECT_FALSE(m[Item::kShearFabricMaximum].Computed());
    EXPECT_FALSE(m[Item::kShearFabricLaid].Computed());
}

// d runs from the fibre the moment compresses to the tension steel in the other half.
TEST(Eurocode2Shear, EffectiveDepthFollowsTheMoment)
{
    struct Case {
        const char* name;
        CProjectData p;
        double sign;
        double d;
        double rhoL;
    };
    CProjectData bare = Reference::Rectangle();
    bare.As1 = 0.0;
    const Case cases[] = {
        {"sagging: to As1 at 0.05 m", Reference::Rectangle(), 1.0, 0.75, 12.57e-4 / (0.4 * 0.75)},
        {"hogging: from the bottom to As2 at 0.75 m", Reference::Rectangle(), -1.0, 0.75, 3.14e-4 / (0.4 * 0.75)},
        {"no tension steel: 0.9 h and ρl 0", bare, 1.0, 0.72, 0.0},
        // As1 and As2 at 0.04 and 0.09 m: centroid 0.06 m; As3 at 0.45 m is at mid-height.
        {"T: the layer at mid-height belongs to neither half", Reference::TSection(), 1.0, 0.84,
         15.70e-4 / (0.3 * 0.84)},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        c.p.Reglement = kEurocode2;
        for (double* moment : {&c.p.MG1, &c.p.MQ1, &c.p.MG2, &c.p.MQ2})
            *moment *= c.sign;
        Verify(c.p);
        EXPECT_NEAR(c.p.Elu.dShear, c.d, 1e-12);
        EXPECT_NEAR(c.p.Elu.RhoL, c.rhoL, 1e-15);
    }
}

TEST(Eurocode2Shear, TheSameRecordUnderBaelKeepsItsShear)
{
    for (CProjectData (*make)() : {&Reference::Rectangle, &Reference::TSection, &Reference::ISection}) {
        CProjectData p = make();
        p.VQ2 = 0.35;
        LayShearFabric(p, 1);
        Verify(p);
        const EluResult bael = p.Elu;
        const double stress = p.SigmaFu;
        p.Reglement = kEurocode2;
        Verify(p);
        ASSERT_GT(p.Elu.dShear, 0.0);
        p.Reglement = kBael99;
        Verify(p);
        const EluResult& r = p.Elu;
        SCOPED_TRACE(p.SectionType);
        EXPECT_EQ(p.SigmaFu, stress);
        for (double EluResult::*field : {&EluResult::Tau_u, &EluResult::Sigma_xu, &EluResult::Beta_u, &EluResult::k,
                                         &EluResult::Vs, &EluResult::Vb, &EluResult::VfReq, &EluResult::Afsf,
                                         &EluResult::AfsfLaid, &EluResult::VfLaid, &EluResult::bNoFabricShear})
            EXPECT_EQ(r.*field, bael.*field);
        EXPECT_EQ(r.VerifELUTMessage, bael.VerifELUTMessage);
        for (double EluResult::*field : {&EluResult::dShear, &EluResult::zShear, &EluResult::RhoL, &EluResult::SigmaCp,
                                         &EluResult::VRdc, &EluResult::VRdmax, &EluResult::CotTheta})
            EXPECT_EQ(r.*field, 0.0);
    }
}
