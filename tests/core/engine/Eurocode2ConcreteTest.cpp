// The parabola-rectangle concrete of EN 1992-1-1 3.1.7 and table 3.1: its strains and
// exponent by fck, and the polynomial pieces of its rising branch against the exact law.
#include "engine/CSectionAnalyzer.h"
#include "engine/Eurocode2Concrete.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The integrals over [0, εcu2] of the law and of ε times the law, from the pieces and
// the plateau.
struct Integrals { double force = 0.0; double moment = 0.0; };

Integrals OfPieces(const RisingBranch& branch, double strength, double crushingStrain)
{
    Integrals sums;
    for (std::size_t i = 0; i < branch.pieces.size(); ++i) {
        sums.force += branch.pieces[i].Integral(branch.knots[i], branch.knots[i + 1]);
        sums.moment += branch.pieces[i].FirstMoment(branch.knots[i], branch.knots[i + 1]);
    }
    const double end = branch.knots.back();
    sums.force += strength * (crushingStrain - end);
    sums.moment += strength * (crushingStrain * crushingStrain - end * end) / 2.0;
    return sums;
}

// The same of σ = f [1 − (1 − ε/εc2)^n] in closed form.
Integrals OfLaw(double strength, const ConcreteStrains& s)
{
    const double n = s.exponent;
    const double e2 = s.endStrain;
    const double eu = s.crushingStrain;
    return {strength * (e2 * n / (n + 1.0) + (eu - e2)),
            strength * (e2 * e2 * (0.5 - 1.0 / ((n + 1.0) * (n + 2.0))) + (eu * eu - e2 * e2) / 2.0)};
}

} // namespace

// Table 3.1 of EN 1992-1-1, by its formulas: C60 gives εc2 2.29 ‰ and n 1.59.
TEST(Eurocode2Concrete, StrainsAndExponentByStrengthClass)
{
    struct Case { double fck; double endStrain; double crushingStrain; double exponent; };
    const Case cases[] = {
        {25.0, 0.002, 0.0035, 2.0},
        {50.0, 0.002, 0.0035, 2.0},
        {60.0, 0.0022880, 0.0028835, 1.58954},
        {90.0, 0.0026005, 0.0026, 1.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fck);
        const ConcreteStrains s = Ec2ConcreteStrains(c.fck);
        EXPECT_NEAR(s.endStrain, c.endStrain, 1e-7);
        EXPECT_NEAR(s.crushingStrain, c.crushingStrain, 1e-7);
        EXPECT_NEAR(s.exponent, c.exponent, 1e-5);
    }
}

// The stress block of a section crushing at εcu2 with its neutral axis at depth x, for
// fck ≤ 50: the resultant 0.8095 fcd b x at 0.416 x from the compressed fibre (the
// closed form of the parabola-rectangle diagram).
TEST(Eurocode2Concrete, ParabolaRectangleBlockOfNormalStrength)
{
    const double fcd = 20.0;
    const ConcreteStrains s = Ec2ConcreteStrains(30.0);
    const RisingBranch branch = ParabolaRisingBranch(fcd, s.endStrain, s.exponent);
    ASSERT_EQ(branch.pieces.size(), 1u) << "n = 2 is the exact parabola";
    const Integrals sums = OfPieces(branch, fcd, s.crushingStrain);
    // Over a depth x = 1 the strain runs linearly from 0 to εcu2.
    const double resultant = sums.force / s.crushingStrain;
    const double fromNeutralAxis = sums.moment / sums.force / s.crushingStrain;
    EXPECT_NEAR(resultant / fcd, 0.8095, 1e-4);
    EXPECT_NEAR(1.0 - fromNeutralAxis, 0.416, 1e-3);
}

// High-strength classes: an exponent below 2 has no polynomial form; the pieces keep the
// stress within 2e-4 fcd and the resultant and its moment within 2e-5 of the exact law.
TEST(Eurocode2Concrete, RisingBranchOfHighStrengthFollowsTheLaw)
{
    const double fcd = 40.0;
    for (double fck : {55.0, 60.0, 70.0, 80.0, 90.0}) {
        SCOPED_TRACE(fck);
        const ConcreteStrains s = Ec2ConcreteStrains(fck);
        const RisingBranch branch = ParabolaRisingBranch(fcd, s.endStrain, s.exponent);
        ASSERT_EQ(branch.pieces.size(), static_cast<std::size_t>(kRisingBranchPieces));
        EXPECT_EQ(branch.knots.front(), 0.0);
        EXPECT_EQ(branch.knots.back(), s.endStrain);
        for (std::size_t i = 0; i < branch.pieces.size(); ++i)
            for (int step = 0; step <= 20; ++step) {
                const double strain = branch.knots[i] + (branch.knots[i + 1] - branch.knots[i]) * step / 20.0;
                const double exact = fcd * (1.0 - std::pow(1.0 - strain / s.endStrain, s.exponent));
                EXPECT_NEAR(branch.pieces[i].Value(strain), exact, 2e-4 * fcd) << strain;
            }
        const Integrals pieces = OfPieces(branch, fcd, s.crushingStrain);
        const Integrals law = OfLaw(fcd, s);
        EXPECT_NEAR(pieces.force / law.force, 1.0, 2e-5);
        EXPECT_NEAR(pieces.moment / law.moment, 1.0, 2e-5);
    }
}

// A model takes the law of any exponent: the branch, then the plateau to εcu2, and the
// pivot at (1 − εc2/εcu2) h from each fibre.
TEST(Eurocode2Concrete, ModelOfAHighStrengthConcrete)
{
    const ConcreteStrains s = Ec2ConcreteStrains(70.0);
    const double fcd = 70.0 / 1.5;
    CSectionAnalyzer model;
    model.SetRectangle(0.3, 1.0);
    model.SetConcreteLawElu({fcd, s.endStrain, s.crushingStrain, s.exponent});
    for (double strain : {0.0, 0.0004, 0.0011, 0.0019}) {
        SCOPED_TRACE(strain);
        const double exact = fcd * (1.0 - std::pow(1.0 - strain / s.endStrain, s.exponent));
        EXPECT_NEAR(model.ConcreteLaw().Value(strain), exact, 2e-4 * fcd);
    }
    EXPECT_NEAR(model.ConcreteLaw().Value(s.endStrain), fcd, 1e-9);
    EXPECT_EQ(model.ConcreteLaw().Value(0.5 * (s.endStrain + s.crushingStrain)), fcd);
    EXPECT_EQ(model.ConcreteStrainMax(), s.crushingStrain);
    const double pivot = s.endStrain / s.crushingStrain;
    int pivots = 0;
    const CStrainLimitList& limits = model.Limits();
    for (int i = 0; i < limits.Count(); ++i)
        if (limits.MaxStrain(i) == s.endStrain) {
            const double level = limits.Level(i);
            EXPECT_TRUE(std::abs(level - pivot) < 1e-12 || std::abs(level - (1.0 - pivot)) < 1e-12) << level;
            ++pivots;
        }
    EXPECT_EQ(pivots, 2);
}
