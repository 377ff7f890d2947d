// A laminate under BAEL against the section's equilibrium worked by hand: a 0.30 x 0.50 m
// rectangle without steel, pure bending, laminate strips under the bottom face. The
// concrete's parabola-rectangle block over a depth x with top strain εc (η = εc/ε2):
//   εc ≤ ε2: C = fbu b x (η − η²/3),   moment about the neutral axis fbu b x² (2η/3 − η²/4)
//   εc > ε2: C = fbu b x (1 − r/3),    moment about the neutral axis fbu b x² (1/2 − r²/12),
// with r = ε2/εc; the laminate carries T = Ef εf Af / γ. The resisting moment is C times
// the height of its resultant above the laminate. Rupture governs a light laminate
// (εf = εfk, εc below εbu); crushing a heavy one (εc = εbu, εf below εfk).
#include "engine/DerivedValues.h"
#include "engine/DesignCode.h"
#include "engine/DeterminationCheck.h"
#include "engine/UltimateCheck.h"
#include "engine/Verification.h"
#include "project/CProjectData.h"
#include "project/ReinforcementSystem.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr double kWidth = 0.30;
constexpr double kHeight = 0.50;

// A carbon laminate 1.2 mm thick, 165 GPa, εfk 12 ‰, under the approval's factor 1.25.
CProjectData LaminateBeam(std::uint16_t strips, double stripWidth)
{
    CProjectData p;
    p.SectionType = kRectangle;
    p.b = p.bn = kWidth;
    p.h = kHeight;
    p.As1 = p.As2 = p.As3 = p.As4 = 0.0;
    p.AtSt = 0.0;
    p.MG1 = 0.001;
    ReinforcementSystem laminate = BuiltInSystem();
    laminate.name = "Lamelle";
    laminate.kind = kLaminateStrips;
    laminate.modulus = 165000.0;
    laminate.thickness = 0.0012;
    laminate.ruptureStrain = 0.012;
    ApplySystem(p, laminate);
    p.nAfi1 = strips;
    p.bAfi1 = stripWidth;
    p.VAKDisposition = 0;
    return p;
}

struct Block {
    double force;
    double lever; // of the force above the neutral axis
};

Block ConcreteBlock(const UltimateConcreteLaw& law, double x, double topStrain)
{
    const double area = law.strength * kWidth * x;
    if (topStrain <= law.endStrain) {
        const double eta = topStrain / law.endStrain;
        const double force = area * (eta - eta * eta / 3.0);
        return {force, area * x * (2.0 * eta / 3.0 - eta * eta / 4.0) / force};
    }
    const double r = law.endStrain / topStrain;
    const double force = area * (1.0 - r / 3.0);
    return {force, area * x * (0.5 - r * r / 12.0) / force};
}

// The root of a residual that rises with x, by halving (x in m).
double Root(const std::function<double(double)>& residual)
{
    double low = 1e-6, high = kHeight - 1e-6;
    for (int i = 0; i < 200; ++i) {
        const double middle = (low + high) / 2.0;
        (residual(middle) < 0.0 ? low : high) = middle;
    }
    return (low + high) / 2.0;
}

struct HandResult {
    double moment;
    bool crushing;
};

HandResult ResistingMoment(const CProjectData& p)
{
    const UltimateConcreteLaw law = DesignCodeOf(p).ConcreteLaw(p, Situation::Fundamental);
    const double area = p.nAfi1 * p.bAfi1 * p.SystemeEpaisseur;
    const double stiffness = p.SystemeEf * area / p.SystemeCoefAf;
    const auto laminateStrain = [&](double x, double top) { return top * (kHeight - x) / x; };
    // Pivot A: the laminate at its rupture strain.
    const auto ruptureTop = [&](double x) { return p.EpsFk * x / (kHeight - x); };
    double x = Root([&](double x) { return ConcreteBlock(law, x, ruptureTop(x)).force - stiffness * p.EpsFk; });
    double top = ruptureTop(x);
    const bool crushing = top > law.crushingStrain;
    if (crushing) {
        top = law.crushingStrain;
        x = Root([&](double x) {
            return ConcreteBlock(law, x, top).force - stiffness * laminateStrain(x, top);
        });
    }
    const Block block = ConcreteBlock(law, x, top);
    return {block.force * (kHeight - x + block.lever), crushing};
}

} // namespace

TEST(LaminateBending, ResistingMomentAgreesWithTheHandEquilibrium)
{
    struct Case { const char* name; std::uint16_t strips; double width; bool crushing; };
    const Case cases[] = {
        {"one strip of 100 mm: rupture", 1, 0.10, false},
        {"two strips of 50 mm: rupture", 2, 0.05, false},
        {"three strips of 90 mm: crushing", 3, 0.09, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectData p = LaminateBeam(c.strips, c.width);
        const HandResult hand = ResistingMoment(p);
        ASSERT_EQ(hand.crushing, c.crushing) << "the case is the one it names";
        Verify(p);
        ASSERT_TRUE(p.Elu.bRangeDone);
        EXPECT_NEAR(p.Elu.MmaxElu, hand.moment, 1e-5 * hand.moment);
    }
}

// Under Eurocode 2 the debonding strain reads the thickness and the share of the face
// bonded (CNR-DT 200 R1/2013 4.1.4): a laminate keeps its thickness, and the
// determination's layer of any area widens its strips instead of thickening.
TEST(LaminateBending, TheDebondingRuleSeesOneLaminateThickAndTheStripsWidth)
{
    CProjectData p = LaminateBeam(2, 0.05);
    p.Reglement = kEurocode2;
    DeriveValues(p);
    ASSERT_EQ(p.FabricLayers.size(), 1u);
    const FabricLayerShape strips = UltimateFabricShape(p, p.FabricLayers.front());
    EXPECT_EQ(strips.thickness, 0.0012);
    EXPECT_DOUBLE_EQ(strips.widthRatio, 0.10 / kWidth);

    const CProjectData determined = WithFabricAtLevel(p, 1.8e-4); // 150 mm of laminate
    const FabricLayerShape found = UltimateFabricShape(determined, determined.FabricLayers.front());
    EXPECT_EQ(found.thickness, 0.0012);
    EXPECT_DOUBLE_EQ(found.widthRatio, 0.15 / kWidth);
}
