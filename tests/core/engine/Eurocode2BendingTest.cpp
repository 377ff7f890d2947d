// Bending under Eurocode 2 against figures found without the engine: the beam of example
// 16.3 of ACI 440.2R-17 (b 305, h 609, d 546 mm, As 1935 mm², fck 34.5 MPa, fyk 414 MPa on
// the horizontal branch, 2 plies of 1.02 mm × 305 mm of a 37 GPa fabric, 98 kN·m at
// bonding) taken with the laws of EN 1992-1-1 (fcd = fck/1.5, fyd = fyk/1.15, the
// parabola-rectangle block) and αe = 15, as the shared validation figures give it.
#include "engine/CSectionAnalyzer.h"
#include "engine/DerivedValues.h"
#include "engine/Eurocode2Code.h"
#include "engine/MomentRange.h"
#include "engine/ServiceCheck.h"
#include "engine/UltimateCheck.h"
#include "project/CProjectData.h"

#include <gtest/gtest.h>

namespace {

constexpr double kMm = 0.001;

CProjectData AciBeam()
{
    CProjectData p;
    p.Reglement = kEurocode2;
    p.PalierHorizontal = 1;
    p.b = 305 * kMm;
    p.h = 609 * kMm;
    p.fc = 34.5;
    p.fe = 414.0;
    p.As1 = 1935e-6;
    p.zAs1 = (609 - 546) * kMm;
    p.MG1 = 0.098; // MN·m, at bonding
    DeriveValues(p);
    return p;
}

// The largest moment the model carries without axial force, kN·m.
double MomentResistance(const CSectionAnalyzer& model)
{
    const MomentRangeResult range = MomentRange(model, 0.3, 0.0, kRangeTolerance);
    EXPECT_EQ(range.status, RangeStatus::Ok);
    return range.Mmax * 1000.0;
}

} // namespace

TEST(Eurocode2Bending, AciBeamBeforeStrengthening)
{
    const CProjectData p = AciBeam();
    // x = As fyd / (0.8095 b fcd) = 122.7 mm; MRd = As fyd (d − 0.416 x) = 344.8 kN·m.
    EXPECT_NEAR(MomentResistance(*UltimateModel(p, Combination::Fundamental, false)), 344.8, 344.8 * 0.002);
}

TEST(Eurocode2Bending, AciBeamStrengthenedUpToItsDesignStrain)
{
    const CProjectData p = AciBeam();
    // The cracked elastic section under 98 kN·m with αe = 15 leaves 0.656 ‰ at the soffit.
    const std::optional<CxLine> bonding = BondingPlane(p);
    ASSERT_TRUE(bonding);
    const double eps0 = -bonding->Value(0.0);
    EXPECT_NEAR(eps0, 0.000656, 0.000656 * 0.005);

    // The fabric may stretch 12 ‰ beyond that (no debonding cap): the concrete crushes first.
    CSectionAnalyzer model = *UltimateModel(p, Combination::Fundamental, false);
    const FabricUltimateLaw law{{1.0, ""}, {0.012, ""}, true, false};
    model.AddFabricElu(0.0, 2 * 1.02 * kMm * 305 * kMm, law, -eps0, 37000.0);
    const MomentRangeResult range = MomentRange(model, 0.3, 0.0, kRangeTolerance);
    EXPECT_NEAR(range.Mmax * 1000.0, 448.6, 448.6 * 0.005);
    EXPECT_NEAR(range.maxRoot.plane.Value(p.h), 0.0035, 1e-9) << "concrete crushing governs";
}
