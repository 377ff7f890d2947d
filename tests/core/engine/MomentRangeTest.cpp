// Boundary planes and the moment range: capacity limits, status codes and the walk.
#include "engine/MomentRange.h"
#include "engine/BoundaryPlanes.h"
#include "engine/CSectionAnalyzer.h"
#include "engine/SectionGeometry.h"
#include "project/CProjectData.h"

#include <gtest/gtest.h>

namespace {

// The layers are built from As1/zAs1 and As2/zAs2, so BuildSteelLayers must come after those
// fields are set. Other fields keep their defaults: a 0.5 x 1.0 m rectangle.
CProjectData Beam()
{
    CProjectData p;
    p.As1 = 0.002; p.zAs1 = 0.05;
    p.As2 = 0.0005; p.zAs2 = 0.95;
    BuildSteelLayers(p);
    return p;
}

// The project is taken by value, so each test builds its ultimate verification model from its own
// copy.
CSectionAnalyzer UltimateModel(CProjectData p)
{
    CSectionAnalyzer model;
    model.BuildForState(p, LimitState::Fundamental, ModelPurpose::Verification);
    return model;
}

} // namespace

TEST(BoundaryPlanes, UniformPlanesAreTheExtremeAdmissibleStrains)
{
    const CSectionAnalyzer model = UltimateModel(Beam());
    const auto compressed = UniformPlane(model, UniformKind::Highest);
    const auto stretched = UniformPlane(model, UniformKind::Lowest);
    ASSERT_TRUE(compressed && stretched);
    // Both planes have slope b = 0, so a alone is the strain at every level: +2 per mille when
    // compressed, -10 per mille when stretched. Only the compressed plane's b is asserted.
    EXPECT_EQ(compressed->a, 0.002) << "a fully compressed section is capped at 2 per mille";
    EXPECT_EQ(compressed->b, 0.0);
    EXPECT_EQ(stretched->a, -0.01);
}

TEST(BoundaryPlanes, BestPivotPlanesAreTheBendingCorners)
{
    const CSectionAnalyzer model = UltimateModel(Beam());
    // Positive bending: steel at -10 per mille and the top fibre at 3.5 per mille.
    const auto steepest = BestPivotPlane(model, PivotKind::Steepest);
    ASSERT_TRUE(steepest);
    // Value(z) is a + b z. Going from -0.01 at 0.05 m to 0.0035 at 1.0 m gives b = 0.0135 / 0.95,
    // about 0.0142 per metre.
    EXPECT_NEAR(steepest->Value(0.05), -0.01, 1e-15);
    EXPECT_NEAR(steepest->Value(1.0), 0.0035, 1e-15);
    const auto flattest = BestPivotPlane(model, PivotKind::Flattest);
    ASSERT_TRUE(flattest);
    // The flattest plane is the mirror image: the top steel at 0.95 m is at its minimum and the
    // bottom fibre at 3.5 per mille. That gives b = -0.0135 / 0.95.
    EXPECT_NEAR(flattest->Value(0.95), -0.01, 1e-15);
    EXPECT_NEAR(flattest->Value(0.0), 0.0035, 1e-15);
}

TEST(BoundaryPlanes, PivotRefusedByALimitAtItsOwnLevel)
{
    const CSectionAnalyzer model = UltimateModel(Beam());
    // A pivot strain outside its own level's limits gives no plane. Here -11 per mille is below
    // the steel's -10 at 0.05 m, and 3.6 per mille is above the top fibre's 3.5.
    EXPECT_FALSE(PivotPlane(model, PivotKind::Steepest, 0.05, -0.011));
    EXPECT_FALSE(PivotPlane(model, PivotKind::Steepest, 1.0, 0.0036));
    // A pivot of 1 per mille at the top lies inside the top's limits. The plane then turns until
    // another entry, the bottom steel, reaches its limit.
    const auto plane = PivotPlane(model, PivotKind::Steepest, 1.0, 0.001);
    ASSERT_TRUE(plane);
    EXPECT_NEAR(plane->Value(0.05), -0.01, 1e-15) << "pivots down to the steel's minimum";
}

TEST(MomentRange, NormalForceBeyondTheCapacityGivesStatusTwo)
{
    const CSectionAnalyzer model = UltimateModel(Beam());
    // Uniform 2 per mille: concrete at fbu, steel still elastic at 400 MPa.
    const double capacity = 0.5 * 1.0 * 17.0 + 0.0025 * 400.0;
    // The factors 0.999 and 1.001 put N just inside and just outside the uniform plane's force.
    const MomentRangeResult inside = MomentRange(model, 0.5, 0.999 * capacity, kRangeTolerance);
    EXPECT_EQ(inside.status, RangeStatus::Ok);
    EXPECT_LT(inside.Mmin, inside.Mmax);
    const MomentRangeResult beyond = MomentRange(model, 0.5, 1.001 * capacity, kRangeTolerance);
    EXPECT_EQ(beyond.status, RangeStatus::NoPlane);
    // When no plane carries N, Mmin is expected to stay at 1e300.
    EXPECT_EQ(beyond.Mmin, 1e300);
    // The target is 0.0025 m² x 500 / 1.15 MPa, about 1.087 MN of tension, raised by 0.1 %.
    const MomentRangeResult pulled = MomentRange(model, 0.5, -1.001 * 0.0025 * 500.0 / 1.15, kRangeTolerance);
    EXPECT_EQ(pulled.status, RangeStatus::NoPlane) << "tension beyond the yield of all the steel";
}

TEST(MomentRange, RangeDependsOnTheReferenceLevelOnlyThroughN)
{
    const CSectionAnalyzer model = UltimateModel(Beam());
    const double N = 1.0;
    // The same N is used at two reference levels. Only the first status is asserted; the second is
    // checked through its bounds.
    const MomentRangeResult atBottom = MomentRange(model, 0.0, N, kRangeTolerance);
    const MomentRangeResult atMiddle = MomentRange(model, 0.5, N, kRangeTolerance);
    ASSERT_EQ(atBottom.status, RangeStatus::Ok);
    // M(zp) = M(0) - N zp for every plane carrying N; the roots carry N within 1e-6 MN.
    EXPECT_NEAR(atMiddle.Mmax, atBottom.Mmax - N * 0.5, 1e-6);
    EXPECT_NEAR(atMiddle.Mmin, atBottom.Mmin - N * 0.5, 1e-6);
}

TEST(MomentRange, SectionWithoutAnyShapeFails)
{
    CProjectData p = Beam();
    // SectionGeometryTest shows that SectionWidth gives no width for type 7. With no shape, the
    // status expected is WalkFailed, not NoPlane.
    p.SectionType = 7;
    CSectionAnalyzer model;
    model.BuildForState(p, LimitState::Fundamental, ModelPurpose::Verification);
    EXPECT_EQ(MomentRange(model, 0.0, 0.0, kRangeTolerance).status, RangeStatus::WalkFailed);
}
