// Validation against textbook closed forms of reinforced-concrete sections (BAEL):
// - ultimate pure bending of a rectangle whose top fibre reaches 3.5 per mille: the
//   parabola-rectangle block is a force 17/21 b x fbu at 99/238 x below the top;
// - cracked elastic section in service, singly reinforced, n = Es / Eb = 15: the neutral
//   axis solves b x² / 2 = n As (d - x), σbc = M / (b x / 2 (d - x / 3)),
//   σs = n σbc (d - x) / x.
// No line of the engine computes these forms; the engine integrates exactly over strain planes.
#include "engine/CSectionAnalyzer.h"
#include "project/CxFlcSolution.h"
#include "engine/MomentRange.h"
#include "engine/NewtonSolver.h"
#include "engine/SectionGeometry.h"
#include "project/CProjectData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kWidth = 0.5;
constexpr double kHeight = 1.0;
constexpr double kDepth = 0.95; // effective depth of the bottom steel

CSectionAnalyzer SinglyReinforced(double area, LimitState state)
{
    CProjectData p;
    p.b = kWidth;
    p.h = kHeight;
    p.As1 = area;
    p.zAs1 = kHeight - kDepth;
    BuildSteelLayers(p);
    CSectionAnalyzer model;
    model.BuildForState(p, state, ModelPurpose::Verification);
    return model;
}

} // namespace

TEST(ClosedForm, UltimatePureBendingOfARectangle)
{
    const double area = 0.006;
    const double fbu = 0.85 * 30.0 / 1.5;
    const double fsu = 500.0 / 1.15;
    const double x = area * fsu / (17.0 / 21.0 * kWidth * fbu);
    ASSERT_GT(3.5 * (kDepth - x) / x, 1000.0 * (fsu / 200000.0 + 0.00005)) << "steel on its plateau";
    ASSERT_LT(3.5 * (kDepth - x) / x, 10.0) << "concrete crushes before the steel ruptures";
    const double capacity = area * fsu * (kDepth - 99.0 / 238.0 * x);

    const MomentRangeResult range =
        MomentRange(SinglyReinforced(area, LimitState::Fundamental), 0.5, 0.0, kRangeTolerance);
    ASSERT_EQ(range.status, RangeStatus::Ok);
    // Tolerance: the plateau of the smoothed steel law rises by 0.01 MPa per unit strain,
    // and the normal force is bracketed to 1e-6 MN.
    EXPECT_NEAR(range.Mmax, capacity, 1e-5 * capacity);
}

TEST(ClosedForm, CrackedSectionInService)
{
    const double area = 0.002;
    const double n = 15.0;
    const double M = 0.3;
    // b x² / 2 + n As x - n As d = 0
    const double x = (-n * area + std::sqrt(n * area * n * area + 2.0 * kWidth * n * area * kDepth)) / kWidth;
    const double sigmaBc = M / (kWidth * x / 2.0 * (kDepth - x / 3.0));
    const double sigmaS = -n * sigmaBc * (kDepth - x) / x;

    CxFlcSolution s;
    ASSERT_TRUE(SolveEls(SinglyReinforced(area, LimitState::Service), 0.5, 0.0, M, s));
    // Tolerance: the solver stops within 1e-4 MN and 1e-4 MN.m of the targets, a few
    // parts in ten thousand of the concrete force and of M.
    const double relative = 2e-3;
    EXPECT_NEAR(s.hComp, x, relative * x);
    EXPECT_NEAR(s.Sigbc, sigmaBc, relative * sigmaBc);
    EXPECT_NEAR(s.SigLayer[0], sigmaS, relative * std::abs(sigmaS));
}
