// Fabric determination: service bisection and its statuses, the ultimate search, and
// the areas found checked against the verification.
#include "engine/Determination.h"
#include "engine/CSectionAnalyzer.h"
#include "engine/FabricSearch.h"
#include "engine/MaterialLaws.h"
#include "engine/MomentRange.h"
#include "engine/Verification.h"
#include "project/CProjectData.h"

#include "fixtures/ReferenceSections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// 0.5 x 1.0 m rectangle with 15 cm² at the bottom, in bending, fabric sought at the
// bottom face. Service: M1 = 0.3, M2 = 0.7 MN.m; fundamental: 1.005 MN.m.
CProjectData BendingBeam()
{
    CProjectData p;
    p.As1 = 0.0015; p.zAs1 = 0.05;
    p.MG1 = 0.3; p.MQ2 = 0.4;
    p.zp = 0.5;
    p.zAf = 0.0;
    return p;
}

// The beam with a bottom face layer of the given area (one ply of the matching width).
CProjectData WithBottomFabric(CProjectData p, double area)
{
    p.nAfi1 = 1;
    p.bAfi1 = area / CProjectData::ePli;
    return p;
}

} // namespace

TEST(Determination, LoadsTheBareSectionCarries)
{
    CProjectData p = BendingBeam();
    p.MQ2 = 0.0;
    p.NG1 = 1.0; // centre of pressure inside the section: the plain ultimate solve is tried first
    Determine(p);
    const DeterminationResult& d = p.Determination;
    EXPECT_EQ(d.StatusDetEls, kNoFabricNeeded);
    EXPECT_TRUE(d.SolDetEls1.IsValid());
    EXPECT_FALSE(d.SolDetEls2.IsValid());
    EXPECT_EQ(d.StatusDetElu, kNoFabricNeeded);
    EXPECT_EQ(d.SolDetElu.AreaLayer.size(), 1u) << "the plane of the bare section, steel only";
    EXPECT_EQ(d.Af_max, -1.0);
    EXPECT_DOUBLE_EQ(d.SigmabcMaxDet, 18.0);
    EXPECT_EQ(d.SigmaAfMaxDet, -450.0);
}

TEST(Determination, ServiceAreaIsTheUpperEndOfTheBisection)
{
    CProjectData p = BendingBeam();
    Determine(p);
    const DeterminationResult& d = p.Determination;
    ASSERT_EQ(d.StatusDetEls, kAreaFound);
    ASSERT_TRUE(d.SolDetEls2.IsValid());
    const double area = d.SolDetEls2.AreaLayer[0];
    EXPECT_GT(area, 0.0);
    EXPECT_NEAR(d.SolDetEls2.N, d.N2Det, 1e-4);
    EXPECT_NEAR(d.SolDetEls2.M, d.M2Det, 1e-4);

    CSectionAnalyzer model;
    model.AddFabricEls(0.0, area, -450.0, CProjectData::Ef, d.SolDetEls1.StrainPlane.Value(0.0));
    model.BuildForState(p, LimitState::Service, ModelPurpose::Verification);
    const MomentRangeResult range = MomentRange(model, p.zp, d.N2Det, kRangeTolerance);
    EXPECT_LE(d.M2Det, range.Mmax) << "the reported area carries M2";
    model.SetLayerArea(0, area - 2e-8);
    EXPECT_GT(d.M2Det, MomentRange(model, p.zp, d.N2Det, kRangeTolerance).Mmax) << "a smaller one does not";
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
    EXPECT_EQ(d.Af_max, std::max(ultimate, service));
    EXPECT_EQ(d.SolDetElu.AreaLayer[1], 0.0) << "nothing on the opposite face";

    // The search settles within its area tolerance, on the effective (divided) areas; the
    // service bisection reports the upper end of its bracket, which always suffices.
    const double ultimateTolerance = kSearchTolerance * CProjectData::CoefAf;
    CProjectData enough = WithBottomFabric(p, ultimate + ultimateTolerance);
    Verify(enough);
    EXPECT_EQ(enough.Elu.VerifELUMessage, "#362#");
    CProjectData short_ = WithBottomFabric(p, 0.97 * ultimate);
    Verify(short_);
    EXPECT_EQ(short_.Elu.VerifELUMessage, "#367#");

    CProjectData serviceEnough = WithBottomFabric(p, service);
    Verify(serviceEnough);
    EXPECT_EQ(serviceEnough.Els.VerifELSMessage, "#361#");
    CProjectData serviceShort = WithBottomFabric(p, 0.97 * service);
    Verify(serviceShort);
    EXPECT_EQ(serviceShort.Els.VerifELSMessage, "#366#");
}

TEST(Determination, PureBendingGoesStraightToTheSearch)
{
    CProjectData p = BendingBeam();
    p.MQ2 = 0.0; // the bare section carries the moment
    Determine(p);
    const DeterminationResult& d = p.Determination;
    EXPECT_NE(d.StatusDetElu, kNoSolution);
    EXPECT_EQ(d.SolDetElu.AreaLayer.size(), 3u) << "two fabric layers, then the steel";
    EXPECT_EQ(d.NuDet, 0.0);
}

TEST(Determination, OppositeFaceOfTheChosenLevel)
{
    struct Case { double zAf; double opposite; };
    for (const Case& c : {Case{0.0, 1.0}, Case{0.5, 0.0}, Case{0.49, 1.0}, Case{1.0, 0.0}}) {
        SCOPED_TRACE(c.zAf);
        CProjectData p = BendingBeam();
        p.zAf = c.zAf;
        Determine(p);
        ASSERT_EQ(p.Determination.SolDetElu.zLayer.size(), 3u);
        EXPECT_EQ(p.Determination.SolDetElu.zLayer[0], c.zAf);
        EXPECT_EQ(p.Determination.SolDetElu.zLayer[1], c.opposite);
    }
}

TEST(Determination, TouchesOnlyItsOwnRecordAndTheServiceLimits)
{
    CProjectData p = Reference::TSection();
    Verify(p);
    const std::string verdict = p.Elu.VerifELUMessage;
    const double range = p.Elu.MmaxElu;
    const double n2 = p.Els.N2Els;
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
    p.ftj = 0.0; // never verified
    Determine(p);
    EXPECT_NEAR(p.Determination.SigmaAsMinDet, -215.56, 0.005);
}

TEST(Determination, AbsurdRecordsReturnStatuses)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { const char* name; CProjectData p; };
    std::vector<Case> cases;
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
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        Determine(c.p);
        const DeterminationResult& d = c.p.Determination;
        EXPECT_LE(d.StatusDetEls, kPhase1NotSolved);
        EXPECT_LE(d.StatusDetElu, kAreaFound);
        EXPECT_LE(d.StatusDetEluA, kAreaFound);
        EXPECT_FALSE(std::isnan(d.Af_max));
    }
}
