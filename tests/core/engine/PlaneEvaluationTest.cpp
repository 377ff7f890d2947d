// Evaluation of strain planes: the compressed concrete, layer forces and fibre values.
#include "engine/PlaneEvaluation.h"
#include "engine/CSectionAnalyzer.h"
#include "project/CxFlcSolution.h"
#include "engine/SectionGeometry.h"
#include "project/CProjectData.h"

#include <gtest/gtest.h>

namespace {

// 0.5 x 1.0 m rectangle with the ultimate concrete law (fbu = 17 MPa), no layers.
CSectionAnalyzer PlainRectangle()
{
    // BuildSteelLayers is not called, so only the concrete carries force in these models.
    CProjectData p;
    CSectionAnalyzer model;
    model.BuildForState(p, LimitState::Fundamental, ModelPurpose::Verification);
    return model;
}

} // namespace

TEST(PlaneEvaluation, FlatCompressedPlaneCompressesTheWholeSection)
{
    const CSectionAnalyzer model = PlainRectangle();
    // a = 0.002 and b = 0 put 2 per mille at every level. The whole 0.5 m² works at 17 MPa, giving
    // 8.5 MN at mid-height 0.5 m.
    CxLine plane(0.002, 0.0);
    CxFlcSolution s;
    EvaluateConcrete(model, plane, s);
    EXPECT_NEAR(s.Fbc, 0.5 * 1.0 * 17.0, 1e-9);
    EXPECT_NEAR(s.zbc, 0.5, 1e-9);
    EXPECT_EQ(s.Epsbc, 0.002);
    EXPECT_DOUBLE_EQ(s.Sigbc, 17.0);
    EXPECT_EQ(plane.b, kFlatSlope) << "the caller's plane gets a slope for the change of variable";
    EXPECT_EQ(s.StrainPlane.b, 0.0) << "the stored plane stays flat";
    FillSolution(model, s);
    EXPECT_EQ(s.hComp, 1.0);
}

TEST(PlaneEvaluation, PlanesThatCompressNothing)
{
    const CSectionAnalyzer model = PlainRectangle();
    struct Case { const char* name; CxLine plane; };
    const Case cases[] = {
        {"flat and stretched", CxLine(-0.001, 0.0)},
        {"zero strain above the top fibre", CxLine(-0.004, 0.003)},   // zero at 1.333 m
        {"zero strain below the bottom fibre, bottom stretched", CxLine(-0.001, -0.002)},
    };
    // The second plane, -0.004 + 0.003 z, reaches only -0.001 at the 1.0 m top. The third, -0.001
    // - 0.002 z, is below zero over the whole 0..1 m.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        CxFlcSolution s;
        // Fbc starts at 5 so that the expected zero shows the evaluation overwrites it.
        s.Fbc = 5.0;
        EvaluateConcrete(model, c.plane, s);
        FillSolution(model, s);
        EXPECT_EQ(s.Fbc, 0.0);
        EXPECT_EQ(s.zbc, 0.0);
        EXPECT_EQ(s.Epsbc, 0.0);
        EXPECT_EQ(s.hComp, 0.0);
    }
}

TEST(PlaneEvaluation, LinearlyVaryingCompressionMatchesTheTriangle)
{
    // Service law: σ = Eb ε, so a triangle of stress from 0 at mid-height to Eb εt at the top.
    CProjectData p;
    CSectionAnalyzer model;
    model.BuildForState(p, LimitState::Service, ModelPurpose::Verification);
    // 200000 / 15 is about 13333 MPa, so 1 per mille gives a peak of about 13.33 MPa.
    const double Eb = 200000.0 / 15.0;
    CxLine plane(-0.001, 0.002); // zero at 0.5 m, 0.001 at the top
    CxFlcSolution s;
    EvaluateConcrete(model, plane, s);
    // The triangle is 0.5 m wide and 0.5 m high with a 13.33 MPa peak: 0.5 x 0.5 x 13.33 / 2,
    // about 1.667 MN.
    EXPECT_NEAR(s.Fbc, 0.5 * 0.5 * Eb * 0.001 / 2.0, 1e-9);
    // A triangle's resultant lies two thirds of the way from its zero to its peak: 0.5 + 0.333 =
    // 0.833 m.
    EXPECT_NEAR(s.zbc, 0.5 + 2.0 / 3.0 * 0.5, 1e-12);
    EXPECT_NEAR(s.zNeutral, 0.5, 1e-15);
    EXPECT_NEAR(s.Epsbc, 0.001, 1e-15);
    FillSolution(model, s);
    EXPECT_NEAR(s.hComp, 0.5, 1e-15);
    EXPECT_NEAR(s.EpsBottom, -0.001, 1e-15);
    EXPECT_EQ(s.SigBottom, 0.0);
    EXPECT_NEAR(s.SigTop, Eb * 0.001, 1e-9);
    EXPECT_NEAR(s.SigTensMin, -Eb * 0.001, 1e-9) << "the law's value below the threshold";
}

TEST(PlaneEvaluation, ResidualCountsConcreteAndLayers)
{
    CProjectData p;
    p.As1 = 0.001; p.zAs1 = 0.1;
    BuildSteelLayers(p);
    CSectionAnalyzer model;
    model.BuildForState(p, LimitState::Service, ModelPurpose::Verification);
    CxFlcSolution s;
    // The expected steel strain at 0.1 m is -0.001 + 0.002 x 0.1 = -0.0008. That gives 0.001 m² x
    // 200000 MPa x -0.0008 = -0.16 MN.
    const CxMatrix r = EvaluatePlane(model, -0.001, 0.001, 0.5, 0.1, 0.2, s);
    const double steelForce = 0.001 * 200000.0 * (-0.001 + 0.002 * 0.1);
    EXPECT_NEAR(s.N, s.Fbc + steelForce, 1e-12);
    // Moments are taken about 0.5 m, each force times its distance from that level.
    EXPECT_NEAR(s.M, (s.zbc - 0.5) * s.Fbc + (0.1 - 0.5) * steelForce, 1e-12);
    // The residual's two rows are N and M minus the targets 0.1 and 0.2, compared exactly.
    EXPECT_EQ(r(0, 0), s.N - 0.1);
    EXPECT_EQ(r(1, 0), s.M - 0.2);
    EXPECT_NEAR(s.EpsLayer[0], -0.0008, 1e-15);
}
