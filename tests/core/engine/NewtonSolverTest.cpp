// Newton solvers: equilibrium of the solved planes, both signs of moment, failures.
#include "engine/NewtonSolver.h"
#include "engine/CSectionAnalyzer.h"
#include "project/CxFlcSolution.h"
#include "engine/CxMatrix.h"
#include "engine/SectionGeometry.h"
#include "project/CProjectData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Symmetric 0.5 x 1.0 m rectangle with 10 cm² at 0.05 and at 0.95 m.
CSectionAnalyzer SymmetricBeam(LimitState state)
{
    // Both layers lie 0.45 m from mid-height. This symmetry is what makes the mirror comparison in
    // the second test hold.
    CProjectData p;
    p.As1 = 0.001; p.zAs1 = 0.05;
    p.As2 = 0.001; p.zAs2 = 0.95;
    BuildSteelLayers(p);
    CSectionAnalyzer model;
    model.BuildForState(p, state, ModelPurpose::Verification);
    return model;
}

constexpr double kSolverTolerance = 1e-4; // MN and MN.m, the solvers' convergence test

} // namespace

TEST(NewtonSolver, SolvedPlanesCarryTheTargets)
{
    // zp is the level the moment is taken about. Service cases go to SolveEls, all the others to
    // SolveElu.
    struct Case { const char* name; LimitState state; double zp; double N; double M; };
    const Case cases[] = {
        {"service, bending", LimitState::Service, 0.5, 0.0, 0.3},
        {"service, bending and compression", LimitState::Service, 0.0, 0.8, 0.7},
        {"service, negative moment", LimitState::Service, 0.5, 0.0, -0.3},
        {"ultimate, bending", LimitState::Fundamental, 0.5, 0.0, 0.3},
        {"ultimate, tension", LimitState::Fundamental, 0.5, -0.3, 0.1},
        {"ultimate, compression", LimitState::Fundamental, 0.5, 3.0, -0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CSectionAnalyzer model = SymmetricBeam(c.state);
        CxFlcSolution s;
        const bool solved = c.state == LimitState::Service ? SolveEls(model, c.zp, c.N, c.M, s)
                                                           : SolveElu(model, c.zp, c.N, c.M, s);
        ASSERT_TRUE(solved);
        EXPECT_TRUE(s.IsValid());
        // The solved plane must reproduce both targets within the same tolerance the solvers
        // converge to.
        EXPECT_NEAR(s.N, c.N, kSolverTolerance);
        EXPECT_NEAR(s.M, c.M, kSolverTolerance);
        // The solution lists the layers in the model's order, bottom (0.05 m) then top (0.95 m),
        // with their areas unchanged.
        EXPECT_EQ(s.AreaLayer, (std::vector<double>{0.001, 0.001}));
        EXPECT_EQ(s.zLayer, (std::vector<double>{0.05, 0.95}));
        // A positive moment must leave the top fibre more strained than the bottom. Any negative
        // case must reverse this.
        EXPECT_EQ(c.M > 0, s.EpsTop > s.EpsBottom) << "the moment's sign sets the compressed fibre";
    }
}

TEST(NewtonSolver, NegativeMomentMirrorsThePositiveOne)
{
    const CSectionAnalyzer model = SymmetricBeam(LimitState::Service);
    CxFlcSolution positive;
    CxFlcSolution negative;
    ASSERT_TRUE(SolveEls(model, 0.5, 0.0, 0.3, positive));
    ASSERT_TRUE(SolveEls(model, 0.5, 0.0, -0.3, negative));
    // zp = 0.5 is the centre of symmetry, so -0.3 mirrors +0.3. The concrete stress and compressed
    // depth match, and the bottom layer under -M matches the top layer under +M.
    EXPECT_NEAR(negative.Sigbc, positive.Sigbc, 0.01);
    EXPECT_NEAR(negative.hComp, positive.hComp, 1e-3);
    EXPECT_NEAR(negative.SigLayer[0], positive.SigLayer[1], 0.5);
}

TEST(NewtonSolver, FailsWithoutEquilibriumOrWithoutNumbers)
{
    const CSectionAnalyzer model = SymmetricBeam(LimitState::Fundamental);
    CxFlcSolution s;
    EXPECT_FALSE(SolveElu(model, 0.5, 100.0, 0.0, s)) << "far beyond the capacity";
    // A target that is not a number must be refused rather than returned as a solution. The same
    // holds for an infinite target in the service solver.
    EXPECT_FALSE(SolveElu(model, 0.5, std::nan(""), 0.0, s));
    EXPECT_FALSE(SolveEls(SymmetricBeam(LimitState::Service), 0.5, 0.0, INFINITY, s));
    EXPECT_EQ(CxMatrix::LastError(), CxMatrix::kNoError) << "a singular Jacobian leaves no error behind";
}

TEST(NewtonSolver, ModelWithoutLayersNeverGivesAValidSolution)
{
    CProjectData p;
    CSectionAnalyzer model;
    model.BuildForState(p, LimitState::Fundamental, ModelPurpose::Verification);
    CxFlcSolution s;
    // With a default project and no layers, the call reports success and N is met, yet the
    // solution is not valid. The return value alone does not prove the result usable.
    EXPECT_TRUE(SolveElu(model, 0.5, 1.0, 0.0, s));
    EXPECT_FALSE(s.IsValid());
    EXPECT_NEAR(s.N, 1.0, kSolverTolerance);
}
