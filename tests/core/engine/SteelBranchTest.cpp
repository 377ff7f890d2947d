// The ultimate steel law of a code with an inclined branch past the yield point: it
// reaches k fyd at εuk, in tension and compression, on the law of either purpose.
#include "engine/Bael99Code.h"
#include "engine/CSectionAnalyzer.h"

#include <gtest/gtest.h>

namespace {

// BAEL with the branch of a class B steel of EN 1992-1-1 3.2.7: k = 1.08 at εuk = 5 %.
class HardeningCode final : public DesignCode {
public:
    std::string Name() const override { return "hardening"; }
    double TensileStrength(const CProjectData& p) const override { return Bael99().TensileStrength(p); }
    double ServiceConcreteLimit(const CProjectData& p) const override { return Bael99().ServiceConcreteLimit(p); }
    double ServiceSteelLimit(const CProjectData& p) const override { return Bael99().ServiceSteelLimit(p); }
    double ServiceConcreteModulus() const override { return Bael99().ServiceConcreteModulus(); }
    CodeValue FabricServiceLimit() const override { return Bael99().FabricServiceLimit(); }
    PartialFactors Factors(Situation s) const override { return Bael99().Factors(s); }
    UltimateConcreteLaw ConcreteLaw(const CProjectData& p, Situation s) const override
    {
        return Bael99().ConcreteLaw(p, s);
    }
    CodeValue SteelRuptureStrain() const override { return {0.045, "0.9 εuk"}; }
    SteelHardening SteelBranch() const override { return {1.08, 0.05}; }
    CodeValue FabricRuptureStrain() const override { return Bael99().FabricRuptureStrain(); }
    CodeValue ShearSteelFactor() const override { return Bael99().ShearSteelFactor(); }
};

} // namespace

TEST(SteelBranch, InclinedBranchReachesKfydAtTheCharacteristicStrain)
{
    const HardeningCode code;
    const double fyd = 500.0 / 1.15;
    const double Es = 200000.0;
    const double epsY = fyd / Es;
    for (bool smooth : {false, true}) {
        SCOPED_TRACE(smooth ? "smoothed law" : "plain law");
        CSectionAnalyzer model;
        model.SetDesignCode(code);
        if (smooth)
            model.AddSteelEluSmooth(0.05, 0.001, 500.0, 1.15, Es);
        else
            model.AddSteelEluPlain(0.05, 0.001, 500.0, 1.15, Es);
        const CxPolynomeCurve& law = model.Layers().front().law;
        EXPECT_NEAR(law.Value(0.05), 1.08 * fyd, 1e-9);
        EXPECT_NEAR(law.Value(-0.05), -1.08 * fyd, 1e-9);
        EXPECT_NEAR(law.Value(0.02), fyd + 0.08 * fyd * (0.02 - epsY) / (0.05 - epsY), 1e-9);
        EXPECT_NEAR(law.Value(0.5 * epsY), 0.5 * fyd, 1e-9);
        EXPECT_EQ(model.Layers().front().maxStrain, 0.045);
        EXPECT_EQ(model.Layers().front().minStrain, -0.045);
    }
}

// The rounded corner of the smoothed law joins the inclined branch without a step.
TEST(SteelBranch, SmoothedCornerMeetsTheInclinedBranch)
{
    const HardeningCode code;
    CSectionAnalyzer model;
    model.SetDesignCode(code);
    model.AddSteelEluSmooth(0.05, 0.001, 500.0, 1.15, 200000.0);
    const CxPolynomeCurve& law = model.Layers().front().law;
    for (int i = 0; i < law.PieceCount() - 1; ++i) {
        const double x = law.Break(i + 1);
        EXPECT_NEAR(law.Piece(i).Value(x), law.Piece(i + 1).Value(x), 1e-9) << "at " << x;
    }
}
