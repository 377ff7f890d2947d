// The confirmation of a determined fabric area: the core's judgement of an area agrees with
// the verification's checks run in full, plane included, and an area that falls short is
// raised to one that passes, by little and within a bound.
#include "engine/DeterminationCheck.h"
#include "engine/Determination.h"
#include "project/CProjectData.h"
#include "project/ReinforcementSystem.h"

#include "fixtures/DeterminationChecks.h"
#include "fixtures/ReferenceSections.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace DeterminationChecks;

// A state of a determined record: the core's judge of its fabric area, the full check that
// judges the same, and the area the determination confirmed.
struct JudgedState {
    // judge builds the core's FabricJudge from the determined record, checkPasses runs the full
    // verification on a given area, and area reads the area the determination confirmed.
    const char* name;
    std::function<FabricJudge(const CProjectData&)> judge;
    std::function<bool(const CProjectData&, double)> checkPasses;
    std::function<double(const DeterminationResult&)> area;
};

const JudgedState kStates[] = {
    {"service",
     [](const CProjectData& p) {
         const DeterminationResult& d = p.Determination;
         // The service judge is built from the first service solution, the stress limit and the
         // service loads, while the area is read from the second service solution.
         return FabricJudge::Service(p, d.SolDetEls1, d.SigmaAfMaxDet, d.N2Det, d.M2Det);
     },
     ServicePasses, [](const DeterminationResult& d) { return d.SolDetEls2.AreaLayer[0]; }},
    {"fundamental",
     [](const CProjectData& p) {
         return *FabricJudge::Ultimate(p, Combination::Fundamental, p.Determination.NuDet, p.Determination.MuDet);
     },
     [](const CProjectData& p, double area) { return BendingPasses(p, Combination::Fundamental, area); },
     [](const DeterminationResult& d) { return d.SolDetElu.AreaLayer[0]; }},
    {"accidental",
     [](const CProjectData& p) {
         return *FabricJudge::Ultimate(p, Combination::Accidental, p.Determination.NuDetA, p.Determination.MuDetA);
     },
     [](const CProjectData& p, double area) { return BendingPasses(p, Combination::Accidental, area); },
     [](const DeterminationResult& d) { return d.SolDetEluA.AreaLayer[0]; }},
};

// The I section, whose three states all need fabric.
CProjectData DeterminedISection()
{
    CProjectData p = Reference::ISection();
    // Determine fills p.Determination, which every judge and area reader in kStates reads.
    Determine(p);
    return p;
}

} // namespace

TEST(DeterminationCheck, JudgesAsTheChecksAroundTheAreaFound)
{
    const CProjectData p = DeterminedISection();
    for (const JudgedState& state : kStates) {
        SCOPED_TRACE(state.name);
        const double found = state.area(p.Determination);
        // A zero area would make every scaled area zero and test nothing, so the test stops here.
        ASSERT_GT(found, 0.0);
        FabricJudge judge = state.judge(p);
        // The factors sit both just around the found area (±0.01 %) and far from it. Judge and
        // checks must therefore agree on both sides of the threshold, not only where the answer is
        // plain.
        for (double factor : {0.5, 0.97, 0.9999, 1.0, 1.0001, 1.5}) {
            SCOPED_TRACE(factor);
            CxFlcSolution solution;
            EXPECT_EQ(judge.Passes(factor * found, solution), state.checkPasses(p, factor * found));
        }
    }
}

TEST(DeterminationCheck, AnAreaThatPassesIsKept)
{
    const CProjectData p = DeterminedISection();
    for (const JudgedState& state : kStates) {
        SCOPED_TRACE(state.name);
        const double found = state.area(p.Determination);
        FabricJudge judge = state.judge(p);
        CxFlcSolution solution;
        // An area that already passes comes back unchanged, and the solution is left valid.
        EXPECT_EQ(ConfirmArea(judge, found, solution), found);
        EXPECT_TRUE(solution.IsValid());
    }
}

TEST(DeterminationCheck, AShortAreaIsRaisedJustEnough)
{
    const CProjectData p = DeterminedISection();
    // Index 1 is the fundamental state.
    const JudgedState& state = kStates[1];
    const double least = state.area(p.Determination);
    for (double shortfall : {0.0005, 0.01, 0.04}) {
        SCOPED_TRACE(shortfall);
        // found is 0.05 %, 1 % or 4 % short of the determined area, and is first asserted to fail
        // the checks.
        const double found = least / (1.0 + shortfall);
        ASSERT_FALSE(state.checkPasses(p, found));
        FabricJudge judge = state.judge(p);
        CxFlcSolution solution;
        const std::optional<double> confirmed = ConfirmArea(judge, found, solution);
        ASSERT_TRUE(confirmed.has_value());
        EXPECT_TRUE(state.checkPasses(p, *confirmed));
        // The confirmed area must pass while 97 % of it fails, so the raise overshoots by less
        // than about 3 %.
        EXPECT_FALSE(state.checkPasses(p, 0.97 * *confirmed)) << "raised too far: " << *confirmed / found;
        EXPECT_TRUE(solution.IsValid());
        // The solution's last layer must hold the confirmed area divided by the built-in system's
        // ultimate factor.
        EXPECT_EQ(solution.AreaLayer.back(), *confirmed / BuiltInSystem().ultimateFactor) << "the plane of the area confirmed";
    }
}

TEST(DeterminationCheck, AnAreaFarShortIsNotConfirmed)
{
    const CProjectData p = DeterminedISection();
    const JudgedState& state = kStates[1];
    FabricJudge judge = state.judge(p);
    CxFlcSolution solution;
    // 0.8 of the area needs a 25 % raise, beyond the bound: no value is returned and the solution
    // stays invalid.
    EXPECT_FALSE(ConfirmArea(judge, 0.8 * state.area(p.Determination), solution).has_value());
    EXPECT_FALSE(solution.IsValid());
}
