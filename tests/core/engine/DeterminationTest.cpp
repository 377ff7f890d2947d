// Fabric determination: the service search and its statuses, the ultimate search, and
// the areas found confirmed by the verification.
#include "engine/Determination.h"
#include "engine/DerivedValues.h"
#include "engine/DeterminationCheck.h"
#include "engine/CSectionAnalyzer.h"
#include "engine/FabricSearch.h"
#include "engine/MaterialLaws.h"
#include "engine/MomentRange.h"
#include "engine/ServiceCheck.h"
#include "engine/UltimateCheck.h"
#include "engine/UltimateDetermination.h"
#include "engine/Verification.h"
#include "project/CProjectData.h"
#include "project/ReinforcementSystem.h"

#include "fixtures/DeterminationChecks.h"
#include "fixtures/ReferenceSections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// 0.5 x 1.0 m rectangle with 15 cm² at the bottom, in bending, fabric sought at the
// bottom face. Service: M1 = 0.3, M2 = 0.7 MN.m; fundamental: 1.005 MN.m.
CProjectData BendingBeam()
{
    CProjectData p;
    p.As1 = 0.0015; p.zAs1 = 0.05;
    // The service moment M2 is MG1 + MQ2 = 0.3 + 0.4 = 0.7 MN.m. The determination's results below
    // are read against these two values.
    p.MG1 = 0.3; p.MQ2 = 0.4;
    p.zp = 0.5;
    // A fabric level of 0.0 puts the sought fabric at the bottom face. By the rule traced in
    // OppositeFaceOfTheChosenLevel, the opposite unknown then goes to the top face.
    p.zAf = 0.0;
    return p;
}

// 0.2 x 1.0 m rectangle in hogging under compression, 20 cm² at the top, fabric sought at
// the top face: the search's least fabric leaves the steel near the corner of its plain
// law, which the check's law rounds off, so that the check asks for a little more.
CProjectData HoggingBeam()
{
    CProjectData p;
    p.b = p.bn = 0.2; p.h = 1.0; p.fc = 35.0;
    p.As1 = 4.5e-4; p.zAs1 = 0.05;
    p.As2 = 20e-4; p.zAs2 = 0.95;
    // Both moments are negative, which gives hogging, and NG1 = 0.58 is the compression the beam's
    // description mentions.
    p.MG1 = -0.06; p.MQ2 = -0.73; p.NG1 = 0.58;
    p.zAf = 1.0;
    // SearchedArea builds its model straight from this record without calling Determine, so the
    // derived values must already be filled in when the beam is returned.
    DeriveValues(p);
    return p;
}

// The area the fundamental search finds alone, before the determination confirms it, on
// the determination's own model: the least fabric at zAf and the bottom face, or at zAf
// alone when the bottom face would need some. -1 when the search fails.
double SearchedArea(CProjectData p)
{
    const UltimateLoads loads = CombineUltimate(p, Combination::Fundamental);
    CSectionAnalyzer model;
    // The search's own fabric law, which the bending check does not share, is the source of the
    // small gap that the HoggingBeam test measures.
    const FabricUltimateLaw bael = Bael99().FabricUltimate(p, {});
    model.AddFabricUnknown(p.zAf, 0.0, bael, 0.0, BuiltInSystem().modulus);
    // There are two unknown layers: layer 0 at zAf and layer 1 at the bottom face. Both start with
    // zero area. For HoggingBeam, with zAf = 1.0, layer 0 is the top face.
    model.AddFabricUnknown(0.0, 0.0, bael, 0.0, BuiltInSystem().modulus);
    model.BuildForState(p, LimitState::Fundamental, ModelPurpose::Determination);
    CxFlcSolution searched;
    if (!FindFabricArea(model, p.zp, loads.N, loads.M, searched, kSearchTolerance))
        return -1.0;
    // If the free search put fabric on the bottom face as well, a second search is run with the
    // fabric limited to zAf alone.
    const bool atLevelAlone = searched.AreaLayer[1] != 0.0;
    if (atLevelAlone && !FindFabricAreaAtLevel(model, p.zp, loads.N, loads.M, searched, kSearchTolerance, kSearchTolerance))
        return -1.0;
    // The area is scaled by the built-in system's ultimate factor so that it is on the same scale
    // as the determination's reported AreaLayer[0].
    return searched.AreaLayer[0] * BuiltInSystem().ultimateFactor;
}

// The reference rectangle with its added permanent loads replaced, forces at the centroid.
CProjectData LoadedRectangle(double MG2, double NG2)
{
    CProjectData p = Reference::Rectangle();
    p.MG2 = MG2;
    p.NG2 = NG2;
    // Changing MG2 or NG2 changes the combined loads, so the derived values are recomputed after
    // the change.
    DeriveValues(p);
    return p;
}

} // namespace

TEST(Determination, LoadsTheBareSectionCarries)
{
    CProjectData p = BendingBeam();
    p.MQ2 = 0.0;
    // With no variable moment and an axial force of 1.0, the bare section carries the loads in
    // both states. The tests below show what a no-fabric result looks like.
    p.NG1 = 1.0;
    Determine(p);
    const DeterminationResult& d = p.Determination;
    EXPECT_EQ(d.StatusDetEls, kNoFabricNeeded);
    EXPECT_TRUE(d.SolDetEls1.IsValid());
    EXPECT_FALSE(d.SolDetEls2.IsValid());
    EXPECT_EQ(d.StatusDetElu, kNoFabricNeeded);
    // With no fabric, the ultimate plane lists only the steel layers. BendingBeam has a single
    // layer, As1.
    EXPECT_EQ(d.SolDetElu.AreaLayer.size(), 1u) << "the plane of the bare section, steel only";
    // An Af_max of -1 marks that no fabric area was found in any state.
    EXPECT_EQ(d.Af_max, -1.0);
    EXPECT_DOUBLE_EQ(d.SigmabcMaxDet, 18.0);
    EXPECT_EQ(d.SigmaAfMaxDet, -450.0);
}

TEST(Determination, ServiceAreaIsTheUpperEndOfItsBracket)
{
    CProjectData p = BendingBeam();
    Determine(p);
    const DeterminationResult& d = p.Determination;
    ASSERT_EQ(d.StatusDetEls, kAreaFound);
    ASSERT_TRUE(d.SolDetEls2.IsValid());
    const double area = d.SolDetEls2.AreaLayer[0];
    EXPECT_GT(area, 0.0);
    // The phase-2 solution has to reproduce the phase-2 loads to within 1e-4.
    EXPECT_NEAR(d.SolDetEls2.N, d.N2Det, 1e-4);
    EXPECT_NEAR(d.SolDetEls2.M, d.M2Det, 1e-4);

    // The phase-2 model of the check: the fabric glued on the phase-1 plane, after the steel.
    CSectionAnalyzer model;
    model.BuildFromRecord(p, LimitState::Service, ModelPurpose::Verification);
    // The fabric's starting strain is the phase-1 plane's value at z = 0. This way the fabric only
    // takes strain added after bonding, as it does in the check's phase-2 model.
    model.AddFabricEls(0.0, area, -450.0, BuiltInSystem().modulus, d.SolDetEls1.StrainPlane.Value(0.0));
    // AddFabricEls appends the fabric after the steel, so the fabric is the last layer.
    const int fabric = static_cast<int>(model.Layers().size()) - 1;
    EXPECT_TRUE(IsInside(MomentRange(model, p.zp, d.N2Det, kRangeTolerance), d.M2Det)) << "the area carries M2";
    // Taking 2e-8 m² off the area pushes Mmax below M2. This shows the reported area is the upper
    // end of the bracket, tight to that width.
    model.SetLayerArea(fabric, area - 2e-8);
    EXPECT_GT(d.M2Det, MomentRange(model, p.zp, d.N2Det, kRangeTolerance).Mmax) << "a smaller one does not";

    // The record holds the check's own planes of both phases.
    CProjectData checked = WithFabricAtLevel(p, area);
    ElsResult record;
    // The check is given the determination's fabric stress limit, so both use the same bound.
    record.SigmaAfMax = d.SigmaAfMaxDet;
    CheckEls(checked, record, true);
    ASSERT_EQ(record.bOk, 1);
    EXPECT_EQ(d.SolDetEls1.StrainPlane.a, record.Sol1.StrainPlane.a);
    EXPECT_EQ(d.SolDetEls1.StrainPlane.b, record.Sol1.StrainPlane.b);
    EXPECT_EQ(d.SolDetEls2.StrainPlane.a, record.Sol2.StrainPlane.a);
    EXPECT_EQ(d.SolDetEls2.StrainPlane.b, record.Sol2.StrainPlane.b);
    // The determination lists the fabric first, while the check lists it after the steel, so
    // SigLayer[0] is compared with the check's last layer.
    EXPECT_EQ(d.SolDetEls2.SigLayer[0], record.Sol2.SigLayer.back()) << "the fabric first";
}

TEST(Determination, ServiceStatuses)
{
    struct Case { const char* name; double MG1; double NG1; double MQ2; std::uint8_t status; };
    const Case cases[] = {
        {"more than 1 m² of fabric", 0.3, 0.0, 20.0, kNoSolution},
        {"normal force beyond the bare section", 0.0, 30.0, 0.0, kPhase1RangeFailed},
        {"already beyond the limits before strengthening", 2.0, 0.0, 0.0, kPhase1OutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectData p = BendingBeam();
        p.MG1 = c.MG1;
        p.NG1 = c.NG1;
        p.MQ2 = c.MQ2;
        Determine(p);
        EXPECT_EQ(p.Determination.StatusDetEls, c.status);
        // None of the failure statuses leaves a phase-2 solution.
        EXPECT_FALSE(p.Determination.SolDetEls2.IsValid());
    }
}

TEST(Determination, AreasFoundMakeTheVerificationPass)
{
    CProjectData p = BendingBeam();
    Determine(p);
    const DeterminationResult& d = p.Determination;
    ASSERT_EQ(d.StatusDetElu, kAreaFound);
    ASSERT_EQ(d.StatusDetEls, kAreaFound);
    const double ultimate = d.SolDetElu.AreaLayer[0];
    const double service = d.SolDetEls2.AreaLayer[0];
    // Af_max is the larger of the ultimate and the service areas. Exact equality is expected
    // because it is one of them.
    EXPECT_EQ(d.Af_max, std::max(ultimate, service));
    EXPECT_EQ(d.SolDetElu.AreaLayer[1], 0.0) << "nothing on the opposite face";

    // Both areas are confirmed by the checks as reported. The areas are larger than a face
    // layer of this beam can hold: the checks run on the fabric layer list directly.
    using namespace DeterminationChecks;
    EXPECT_TRUE(BendingPasses(p, Combination::Fundamental, ultimate));
    // A 3 % shortfall must fail. This bounds how far above the least passing area the reported
    // area can be.
    EXPECT_FALSE(BendingPasses(p, Combination::Fundamental, 0.97 * ultimate));
    EXPECT_TRUE(ServicePasses(p, service));
    EXPECT_FALSE(ServicePasses(p, 0.97 * service));
}

TEST(Determination, FundamentalOutcomesAgreeWithTheBendingCheck)
{
    using DeterminationChecks::BendingPasses;
    CProjectData pureBending = BendingBeam();
    pureBending.MQ2 = 0.0;
    struct Case { const char* name; CProjectData p; std::uint8_t status; };
    const Case cases[] = {
        // Newton converges on a plane of the bare section beyond the crushing strain.
        {"carried only by a plane beyond the crushing strain", LoadedRectangle(0.0, 3.0), kAreaFound},
        {"the least fabric on both faces uses the opposite one", LoadedRectangle(0.5, 0.0), kAreaFound},
        {"a pure moment the bare section carries", pureBending, kNoFabricNeeded},
    };
    // Each case is copied by value, not taken by reference, because the cases are const and
    // Determine writes into c.p.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        Determine(c.p);
        const DeterminationResult& d = c.p.Determination;
        EXPECT_EQ(d.StatusDetElu, c.status);
        EXPECT_TRUE(d.SolDetElu.IsValid());
        // After a mismatch, the rest of the case is skipped so that the fields of an invalid
        // solution are never indexed.
        if (d.StatusDetElu != c.status || !d.SolDetElu.IsValid())
            continue;
        if (c.status == kNoFabricNeeded) {
            // With no fabric needed, the plane carries as many layers as there are steel layers,
            // so it is the bare section's own plane.
            EXPECT_EQ(d.SolDetElu.AreaLayer.size(), c.p.SteelLayers.size()) << "the bare section's plane";
            EXPECT_NEAR(d.SolDetElu.M, d.MuDet, 1e-4);
            // A zero fabric area must pass the bending check, just as the no-fabric status claims.
            EXPECT_TRUE(BendingPasses(c.p, Combination::Fundamental, 0.0));
            continue;
        }
        const double area = d.SolDetElu.AreaLayer[0];
        EXPECT_EQ(d.SolDetElu.AreaLayer[1], 0.0) << "nothing on the opposite face";
        EXPECT_GE(d.Af_max, area);
        EXPECT_TRUE(BendingPasses(c.p, Combination::Fundamental, area));
        EXPECT_FALSE(BendingPasses(c.p, Combination::Fundamental, 0.97 * area));
    }
}

TEST(Determination, AnAreaTheCheckRefusesIsRaisedAndItsPlaneKept)
{
    using DeterminationChecks::BendingPasses;
    CProjectData p = HoggingBeam();
    Determine(p);
    const DeterminationResult& d = p.Determination;
    ASSERT_EQ(d.StatusDetElu, kAreaFound);
    const double area = d.SolDetElu.AreaLayer[0];
    const double searched = SearchedArea(p);
    ASSERT_GT(searched, 0.0);
    // The area from the search alone must fail the check. Otherwise this test would not exercise
    // the raising step.
    EXPECT_FALSE(BendingPasses(p, Combination::Fundamental, searched)) << "the search alone falls short";
    EXPECT_TRUE(BendingPasses(p, Combination::Fundamental, area));
    EXPECT_GT(area, searched);
    // The raise is bounded both ways: strictly above the searched area and below 1.01 times it.
    EXPECT_LT(area, 1.01 * searched) << "raised by a little";
    EXPECT_GE(d.Af_max, area);

    // The record holds the check's own plane of that area, the fabric first.
    CProjectData checked = WithFabricAtLevel(p, area);
    EluResult record;
    CheckElu(checked, record, Combination::Fundamental, true);
    ASSERT_TRUE(record.Sol.IsValid());
    EXPECT_EQ(d.SolDetElu.StrainPlane.a, record.Sol.StrainPlane.a);
    EXPECT_EQ(d.SolDetElu.StrainPlane.b, record.Sol.StrainPlane.b);
    EXPECT_EQ(d.SolDetElu.Fbc, record.Sol.Fbc);
    // The determination's layers are ordered fabric at zAf, opposite face, then steel. The check's
    // layers are ordered steel first, fabric last.
    EXPECT_EQ(d.SolDetElu.SigLayer[0], record.Sol.SigLayer.back());
    EXPECT_EQ(d.SolDetElu.AreaLayer[1], 0.0);
    EXPECT_EQ(d.SolDetElu.SigLayer[2], record.Sol.SigLayer[0]) << "the steel after the fabric layers";
}

// DetermineUltimate is called directly because Determine refuses inputs like these at the start,
// as AbsurdRecordsAreRefused shows for zero height and a NaN moment.
TEST(Determination, NoAdmissiblePlaneIsNeverNoFabricNeeded)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case { const char* name; std::function<void(CProjectData&)> spoil; };
    const Case cases[] = {
        {"NaN moment", [nan](CProjectData& p) { p.MG2 = nan; }},
        {"infinite moment", [infinity](CProjectData& p) { p.MQ2 = infinity; }},
        {"NaN load factor", [nan](CProjectData& p) { p.gG2 = p.gG3 = nan; }},
        {"zero height", [](CProjectData& p) { p.h = 0.0; }},
        {"vanishing height", [](CProjectData& p) { p.h = 1e-300; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectData p = Reference::Rectangle();
        c.spoil(p);
        DeriveValues(p);
        // Both the fundamental and the accidental combinations must report kNoAdmissiblePlane and
        // leave the solution invalid.
        for (Combination combination : {Combination::Fundamental, Combination::Accidental}) {
            const UltimateLoads loads = CombineUltimate(p, combination);
            CxFlcSolution solution;
            EXPECT_EQ(DetermineUltimate(p, combination, loads.N, loads.M, std::nullopt, solution), kNoAdmissiblePlane);
            EXPECT_FALSE(solution.IsValid());
        }
    }
}

TEST(Determination, OppositeFaceOfTheChosenLevel)
{
    struct Case { double zAf; double opposite; };
    // On the 1.0 m deep beam, a level below mid-height gets the top face as its opposite, and a
    // level at or above mid-height gets the bottom face. For example, 0.49 gives 1.0 and 0.5 gives
    // 0.0.
    for (const Case& c : {Case{0.0, 1.0}, Case{0.5, 0.0}, Case{0.49, 1.0}, Case{1.0, 0.0}}) {
        SCOPED_TRACE(c.zAf);
        CProjectData p = BendingBeam();
        p.zAf = c.zAf;
        Determine(p);
        // There are three layers: the fabric at zAf, the opposite face, and BendingBeam's single
        // steel layer.
        ASSERT_EQ(p.Determination.SolDetElu.zLayer.size(), 3u);
        EXPECT_EQ(p.Determination.SolDetElu.zLayer[0], c.zAf);
        EXPECT_EQ(p.Determination.SolDetElu.zLayer[1], c.opposite);
    }
}

TEST(Determination, TouchesOnlyItsOwnRecordAndTheServiceLimits)
{
    CProjectData p = Reference::TSection();
    // Verify fills the ultimate and service records first, so that the test can see whether
    // Determine overwrites them.
    Verify(p);
    const std::string verdict = p.Elu.VerifELUMessage;
    const double range = p.Elu.MmaxElu;
    const double n2 = p.Els.N2Els;
    // SigmaAsMin is zeroed so that the expected value can only come from Determine's service build
    // refreshing it.
    p.Els.SigmaAsMin = 0.0;
    Determine(p);
    EXPECT_EQ(p.Elu.VerifELUMessage, verdict);
    EXPECT_EQ(p.Elu.MmaxElu, range);
    EXPECT_EQ(p.Els.N2Els, n2);
    EXPECT_NEAR(p.Els.SigmaAsMin, -215.56, 0.005) << "refreshed by the service build";
}

TEST(Determination, TensileStrengthIsDerivedBeforeTheServiceLimits)
{
    CProjectData p = BendingBeam();
    p.Fissuration = 1;
    // With cracking level 1 and ftj left at zero, Determine has to derive the tensile strength
    // itself before it computes the steel stress limit. If it did not, SigmaAsMinDet would not
    // reach the expected value.
    p.ftj = 0.0; // never verified
    Determine(p);
    EXPECT_NEAR(p.Determination.SigmaAsMinDet, -215.56, 0.005);
}

TEST(Determination, AbsurdRecordsAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { const char* name; CProjectData p; };
    std::vector<Case> cases;
    // The generic lambda starts each case from a fresh reference rectangle, applies one spoiling
    // change, and stores a copy.
    auto add = [&](const char* name, auto spoil) {
        CProjectData p = Reference::Rectangle();
        spoil(p);
        cases.push_back({name, p});
    };
    add("zero height", [](CProjectData& p) { p.h = 0.0; });
    add("negative width", [](CProjectData& p) { p.b = -0.4; });
    add("NaN moment", [nan](CProjectData& p) { p.MG2 = nan; });
    add("infinite normal force", [](CProjectData& p) { p.NG1 = std::numeric_limits<double>::infinity(); });
    add("unknown section type", [](CProjectData& p) { p.SectionType = 7; });
    add("unknown cracking level", [](CProjectData& p) { p.Fissuration = 9; });
    add("fabric level far outside", [](CProjectData& p) { p.zAf = 50.0; });
    add("NaN fabric level", [nan](CProjectData& p) { p.zAf = nan; });
    add("steel above the section", [](CProjectData& p) { p.zAs1 = 5.0; });
    add("zero strengths", [](CProjectData& p) { p.fc = 0.0; p.fe = 0.0; });
    // Every refused record gets kInputRefused in all three states and no fabric area.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        Determine(c.p);
        const DeterminationResult& d = c.p.Determination;
        EXPECT_EQ(d.StatusDetEls, kInputRefused);
        EXPECT_EQ(d.StatusDetElu, kInputRefused);
        EXPECT_EQ(d.StatusDetEluA, kInputRefused);
        EXPECT_EQ(d.Af_max, -1.0);
    }
}
