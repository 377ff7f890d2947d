// The ultimate steel law of a code with an inclined branch past the yield point: it
// reaches k fyd at εuk, in tension and compression, on the law of either purpose.
#include "engine/CSectionAnalyzer.h"
#include "engine/Eurocode2Code.h"
#include "project/CProjectData.h"

#include <gtest/gtest.h>

namespace {

// A class B steel of EN 1992-1-1 3.2.7 and annex C: k = 1.08 at εuk = 5 %, εud = 0.9 εuk.
CProjectData ClassB()
{
    CProjectData p;
    p.Reglement = kEurocode2;
    p.ClasseAcier = 1;
    p.PalierHorizontal = 0;
    return p;
}

} // namespace

TEST(SteelBranch, InclinedBranchReachesKfydAtTheCharacteristicStrain)
{
    const CProjectData p = ClassB();
    const double fyd = 500.0 / 1.15;
    const double Es = 200000.0;
    const double epsY = fyd / Es;
    for (bool smooth : {false, true}) {
        SCOPED_TRACE(smooth ? "smoothed law" : "plain law");
        CSectionAnalyzer model;
        model.SetDesignCode(Eurocode2(), p);
        if (smooth)
            model.AddSteelEluSmooth(0.05, 0.001, 500.0, 1.15, Es);
        else
            model.AddSteelEluPlain(0.05, 0.001, 500.0, 1.15, Es);
        const CxPolynomeCurve& law = model.Layers().front().law;
        EXPECT_NEAR(law.Value(0.05), 1.08 * fyd, 1e-9);
        EXPECT_NEAR(law.Value(-0.05), -1.08 * fyd, 1e-9);
        EXPECT_NEAR(law.Value(0.02), fyd + 0.08 * fyd * (0.02 - epsY) / (0.05 - epsY), 1e-9);
        EXPECT_NEAR(law.Value(0.5 * epsY), 0.5 * fyd, 1e-9);
        EXPECT_DOUBLE_EQ(model.Layers().front().maxStrain, 0.045);
        EXPECT_DOUBLE_EQ(model.Layers().front().minStrain, -0.045);
    }
}

// The rounded corner of the smoothed law joins the inclined branch without a step.
TEST(SteelBranch, SmoothedCornerMeetsTheInclinedBranch)
{
    CSectionAnalyzer model;
    model.SetDesignCode(Eurocode2(), ClassB());
    model.AddSteelEluSmooth(0.05, 0.001, 500.0, 1.15, 200000.0);
    const CxPolynomeCurve& law = model.Layers().front().law;
    for (int i = 0; i < law.PieceCount() - 1; ++i) {
        const double x = law.Break(i + 1);
        EXPECT_NEAR(law.Piece(i).Value(x), law.Piece(i + 1).Value(x), 1e-9) << "at " << x;
    }
}
