// The design code of a record, every value with its source: BAEL 91 rév. 99, and Eurocode 2
// with the French National Annex (EN 1992-1-1 2.4.2.4, 3.1, 3.2.7, 7.2; CNR-DT 200 R1/2013).
#include "engine/Bael99Code.h"
#include "engine/DesignCode.h"
#include "engine/Eurocode2Code.h"
#include "project/CProjectData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Pairs a CodeValue, which carries both a number and its source text, with the number expected.
struct Case {
    const char* name;
    CodeValue value;
    double expected;
};

// Compares each value within EXPECT_DOUBLE_EQ's few-ULP margin and requires a non-empty source,
// tracing the case name on failure.
void ExpectValuesWithSources(const Case* begin, const Case* end)
{
    for (const Case* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->name);
        EXPECT_DOUBLE_EQ(c->value.value, c->expected);
        EXPECT_NE(std::string(c->value.source), "");
    }
}

} // namespace

TEST(DesignCode, BaelValuesCarryTheirSource)
{
    // A default record selects BAEL. DesignCodeOf returns a shared instance, so identity is
    // checked by address.
    CProjectData p;
    const DesignCode& code = DesignCodeOf(p);
    EXPECT_EQ(&code, &Bael99());
    EXPECT_EQ(code.Name(), "AT & BAEL (99)");
    // The arguments match the ply thickness of 0.43 mm and the width ratio of 1 used in the
    // Eurocode fabric test. Under BAEL the design strain is a fixed 10 ‰ with factor 1.25, not
    // taken from the bonding strain.
    const FabricUltimateLaw fabric = code.FabricUltimate(p, {0.00043, 1.0});
    const Case cases[] = {
        {"γb", code.Factors(Situation::Fundamental).concrete, 1.5},
        {"γs", code.Factors(Situation::Fundamental).steel, 1.15},
        {"γb accidental", code.Factors(Situation::Accidental).concrete, 1.15},
        {"γs accidental", code.Factors(Situation::Accidental).steel, 1.0},
        {"εsu", code.SteelRuptureStrain(p), 0.010},
        {"εfu", fabric.designStrain, 0.010},
        {"fabric partial factor", fabric.areaFactor, 1.25},
        {"fabric service limit", code.FabricServiceLimit(p), -450.0},
        {"γs of the shear", code.ShearSteelFactor(p), 1.15},
    };
    ExpectValuesWithSources(std::begin(cases), std::end(cases));
    EXPECT_FALSE(fabric.fromBondingStrain);
    EXPECT_TRUE(code.ChecksInterfaceStress(p));
    p.fc = 30.0;
    p.DureeChargement = 2;
    // For fc 30 the required fundamental strength is 17.0. The end strain of 2 ‰ and the crushing
    // strain of 3.5 ‰ are compared exactly.
    const UltimateConcreteLaw law = code.ConcreteLaw(p, Situation::Fundamental);
    EXPECT_DOUBLE_EQ(law.strength, 17.0);
    EXPECT_EQ(law.endStrain, 0.002);
    EXPECT_EQ(law.crushingStrain, 0.0035);
}

TEST(DesignCode, EurocodeValuesCarryTheirSource)
{
    CProjectData p;
    // fc 30 and fe 500 give the round service limits below: 0.6 × 30 = 18 and 0.8 × 500 = 400, the
    // steel limit negative like BAEL's −450.
    p.Reglement = kEurocode2;
    p.fc = 30.0;
    p.fe = 500.0;
    const DesignCode& code = DesignCodeOf(p);
    EXPECT_EQ(&code, &Eurocode2());
    EXPECT_EQ(code.Name(), "Eurocode 2 (NF EN 1992-1-1/NA)");
    const Case cases[] = {
        {"γc", code.Factors(Situation::Fundamental).concrete, 1.5},
        {"γs", code.Factors(Situation::Fundamental).steel, 1.15},
        {"γc accidental", code.Factors(Situation::Accidental).concrete, 1.2},
        {"γs accidental", code.Factors(Situation::Accidental).steel, 1.0},
        {"εud of class B", code.SteelRuptureStrain(p), 0.045},
        {"γs of the shear", code.ShearSteelFactor(p), 1.15},
    };
    ExpectValuesWithSources(std::begin(cases), std::end(cases));
    EXPECT_NEAR(code.TensileStrength(p), 2.896, 0.001) << "fctm of C30/37, table 3.1";
    EXPECT_DOUBLE_EQ(code.ServiceConcreteLimit(p), 18.0) << "k1 fck";
    EXPECT_DOUBLE_EQ(code.ServiceSteelLimit(p), -400.0) << "k3 fyk";
    EXPECT_DOUBLE_EQ(code.ServiceConcreteModulus(p), 200000.0 / 15.0) << "Es / αe";
    // 30/1.5 = 20 with the fundamental γc and 30/1.2 = 25 with the accidental one.
    EXPECT_DOUBLE_EQ(code.ConcreteLaw(p, Situation::Fundamental).strength, 20.0) << "αcc fck / γc, αcc = 1";
    EXPECT_DOUBLE_EQ(code.ConcreteLaw(p, Situation::Accidental).strength, 25.0);
    EXPECT_FALSE(code.ChecksInterfaceStress(p)) << "off by default: debonding governs";

    // The steel classes of annex C and the horizontal branch.
    struct Steel { std::uint8_t steelClass; double ratio; double characteristic; };
    // Each class sets k and εuk, and the rupture strain is 0.9 εuk. Class 1 gives 0.9 × 0.05 =
    // 0.045, the value the default record expected above.
    for (const Steel& s : {Steel{0, 1.05, 0.025}, Steel{1, 1.08, 0.05}, Steel{2, 1.15, 0.075}}) {
        p.ClasseAcier = s.steelClass;
        EXPECT_DOUBLE_EQ(code.SteelBranch(p).ratio, s.ratio);
        EXPECT_DOUBLE_EQ(code.SteelRuptureStrain(p).value, 0.9 * s.characteristic);
    }
    // The loop leaves ClasseAcier at 2 here. The horizontal branch must then give ratio 1 and a
    // strain limit of at least 0.1.
    p.PalierHorizontal = 1;
    EXPECT_EQ(code.SteelBranch(p).ratio, 1.0);
    EXPECT_GE(code.SteelRuptureStrain(p).value, 0.1) << "no strain limit that a check reaches";
    // Without k1 the concrete service limit becomes fck itself, 30 instead of 18.
    p.K1Applique = 0;
    EXPECT_DOUBLE_EQ(code.ServiceConcreteLimit(p), 30.0);
}

// εfd = min(ηa εfk / γf, εfdd): εfdd from CNR-DT 200 R1/2013 4.1.4 with kG,2 = 0.10 mm, or
// given. C30/37 (fcm 38, fctm 2.896), Ef 105 GPa, one ply of 0.43 mm across the whole face
// (kb = 1), kq 1, γf,d 1.2, FC 1: ffdd,2 = (1/1.2) √(2 × 105000 × 0.10 × √(38 × 2.896)
// / 0.43) = 596.5 MPa, εfdd = 5.68 ‰; the rupture limit 0.95 × 10 ‰ / 1.1 = 8.64 ‰.
TEST(DesignCode, EurocodeFabricDesignStrain)
{
    CProjectData p;
    p.Reglement = kEurocode2;
    p.fc = 30.0;
    // One 0.43 mm ply over the full width must give the header's 596.5/105000 ≈ 5.68 ‰, governed
    // by bonding and depending on thickness.
    const FabricUltimateLaw onePly = Eurocode2().FabricUltimate(p, {0.00043, 1.0});
    EXPECT_NEAR(onePly.designStrain.value, 596.5 / 105000.0, 1e-6);
    EXPECT_TRUE(onePly.fromBondingStrain);
    EXPECT_TRUE(onePly.followsThickness);
    EXPECT_EQ(onePly.areaFactor.value, 1.0);
    // Four plies debond at half the strain; a narrow strip (bf/b 0.25) has kb = √(7/5).
    EXPECT_NEAR(Eurocode2().FabricUltimate(p, {4 * 0.00043, 1.0}).designStrain.value,
                onePly.designStrain.value / 2.0, 1e-12);
    // The expected value scales the one-ply strain by the fourth root of 1.75/1.25 (about 1.088),
    // roughly 6.18 ‰. min keeps the rupture cap 0.0095/1.1 ≈ 8.64 ‰ as the ceiling.
    EXPECT_NEAR(Eurocode2().FabricUltimate(p, {0.00043, 0.1}).designStrain.value,
                std::min(0.0095 / 1.1, onePly.designStrain.value * std::sqrt(std::sqrt(1.75 / 1.25))), 1e-12);
    // A debonding strain given by the approval; the rupture limit governs above it.
    p.EpsFdd = 0.012;
    const FabricUltimateLaw given = Eurocode2().FabricUltimate(p, {0.00043, 1.0});
    EXPECT_DOUBLE_EQ(given.designStrain.value, 0.95 * 0.01 / 1.1);
    EXPECT_FALSE(given.followsThickness);
}
