// The margins of the checks: each quantity against its own limit, on the side the limit
// bounds, the worse state counted, the largest ratio governing, and a check's verdict and
// its margins telling the same story.
#include "engine/CheckMargins.h"
#include "engine/CheckVerdict.h"
#include "engine/ShearCheck.h"
#include "engine/Verification.h"
#include "project/CProjectData.h"

#include "fixtures/ReferenceSections.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <cmath>

namespace {

using Item = CheckMargins::Item;

// A record whose service figures are set by hand, as a verification leaves them.
CProjectData ServiceRecord(double M2, double M2min, double M2max)
{
    CProjectData p;
    p.SteelLayers = {{0.001, 0.05, "As1"}};
    ElsResult& r = p.Els;
    r.SigmabcMax = 18.0;
    r.SigmaAsMax = 500.0;
    r.SigmaAsMin = -200.0;
    r.SigmaAfMax = -450.0;
    r.bRange2Done = 1;
    r.M2Els = M2;
    r.M2minEls = M2min;
    r.M2maxEls = M2max;
    r.Sol2.Reset(2);
    r.Sol2.bInvalid = 0;
    r.Sol2.Sigbc = 9.0;
    r.Sol2.SigLayer = {-150.0, -300.0}; // the steel, then the fabric
    return p;
}

} // namespace

TEST(CheckMargins, EachQuantityAgainstItsOwnLimit)
{
    const CheckMargins m = ComputeCheckMargins(ServiceRecord(0.25, -0.2, 0.5));
    EXPECT_DOUBLE_EQ(m[Item::kServiceMoment].ratio, 0.5);
    EXPECT_EQ(m[Item::kServiceMoment].limit, 0.5);
    EXPECT_DOUBLE_EQ(m[Item::kServiceConcrete].ratio, 0.5);
    EXPECT_DOUBLE_EQ(m[Item::kServiceSteel].ratio, 0.75) << "tension against the tension limit";
    EXPECT_DOUBLE_EQ(m[Item::kServiceFabric].ratio, 300.0 / 450.0);
    EXPECT_DOUBLE_EQ(m.Governing(), 0.75);
    EXPECT_FALSE(m[Item::kUltimateMoment].Computed()) << "not reached by this record";
}

TEST(CheckMargins, MomentsAgainstTheBoundOnTheirSide)
{
    struct Case { const char* name; double M; double Mmin; double Mmax; double ratio; double limit; };
    const Case cases[] = {
        {"sagging", 0.3, -0.2, 0.6, 0.5, 0.6},
        {"hogging", -0.1, -0.2, 0.6, 0.5, -0.2},
        {"beyond the range", 0.9, -0.2, 0.6, 1.5, 0.6},
        {"no moment", 0.0, -0.2, 0.6, 0.0, 0.6},
        {"a range beside zero: from its middle", 0.5, 0.2, 0.6, 0.5, 0.6},
        {"below a range beside zero", 0.1, 0.2, 0.6, 1.5, 0.2},
        {"a range ending at zero", 0.1, -0.5, 0.0, INFINITY, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Margin m = ComputeCheckMargins(ServiceRecord(c.M, c.Mmin, c.Mmax))[Item::kServiceMoment];
        EXPECT_DOUBLE_EQ(m.ratio, c.ratio);
        EXPECT_EQ(m.limit, c.limit);
        EXPECT_EQ(m.Exceeded(), c.ratio > 1.0);
    }
}

// A verified section: every check that passes stands within its limits, the I section's
// anchorage stresses, 10 MPa and more, five times the 2 MPa limit.
TEST(CheckMargins, VerdictsAndMarginsAgree)
{
    // Under BAEL, under Eurocode 2 (the interface stress not checked by default) and with it.
    const std::function<void(CProjectData&)> codes[] = {
        [](CProjectData&) {}, [](CProjectData& p) { p.Reglement = kEurocode2; },
        [](CProjectData& p) { p.Reglement = kEurocode2; p.VerifInterface = 1; }};
    for (const auto& code : codes) {
        for (CProjectData (*make)() : {&Reference::Rectangle, &Reference::TSection, &Reference::ISection}) {
            CProjectData p = make();
            code(p);
            Verify(p);
            const CheckMargins m = ComputeCheckMargins(p);
            SCOPED_TRACE(std::to_string(p.SectionType) + (p.Reglement ? " Eurocode 2" : " BAEL")
                         + (p.VerifInterface ? ", interface" : ""));
            EXPECT_EQ(m.Governing() <= 1.0, p.bVerifOk == 1) << m.Governing();
            for (const auto& [check, items] :
                 {std::pair<Check, std::vector<Item>>{Check::Service, {Item::kServiceMoment}},
                  {Check::Fundamental, {Item::kUltimateMoment, Item::kUltimateInterface}},
                  {Check::Accidental, {Item::kAccidentalMoment, Item::kAccidentalInterface}},
                  {Check::Shear, {Item::kShearForce}}}) {
                bool exceeded = false;
                for (Item item : items)
                    exceeded = exceeded || m[item].Exceeded();
                EXPECT_EQ(exceeded, !CheckPassed(p, check)) << static_cast<int>(check);
            }
        }
    }
    CProjectData i = Reference::ISection();
    Verify(i);
    const Margin anchorage = ComputeCheckMargins(i)[Item::kUltimateInterface];
    EXPECT_EQ(anchorage.limit, 2.0);
    EXPECT_NEAR(anchorage.ratio, anchorage.value / 2.0, 1e-15);
    EXPECT_GT(anchorage.ratio, 4.0);
    i.Reglement = kEurocode2;
    Verify(i);
    EXPECT_FALSE(ComputeCheckMargins(i)[Item::kUltimateInterface].Exceeded()) << "not a check of the Eurocode";
}

TEST(CheckMargins, ShearFabricAgainstTheMaximumAndWhatIsLaid)
{
    CProjectData p = Reference::Rectangle(); // wrapped: 10 plies at most, 43 cm²/m
    p.VQ2 = 0.35;
    p.nAft = 1;
    p.bAft = 0.1;
    p.sAft = 0.4; // 2.15 cm²/m
    Verify(p);
    const CheckMargins m = ComputeCheckMargins(p);
    ASSERT_GT(p.Elu.Afsf, p.Elu.AfsfLaid);
    EXPECT_DOUBLE_EQ(m[Item::kShearFabricLaid].ratio, p.Elu.Afsf / p.Elu.AfsfLaid);
    EXPECT_DOUBLE_EQ(m[Item::kShearFabricMaximum].ratio, p.Elu.Afsf / MaxShearFabric(p));
    EXPECT_TRUE(m[Item::kShearForce].Exceeded()) << "the fabric laid does not carry the rest of V";

    p.VAKDisposition = 2; // U bands: 2 plies at most, 8.6 cm²/m
    p.VQ2 = 0.9;
    Verify(p);
    ASSERT_GT(p.Elu.Afsf, MaxShearFabric(p)) << "the need is kept beyond the maximum";
    EXPECT_TRUE(ComputeCheckMargins(p)[Item::kShearFabricMaximum].Exceeded());
}

TEST(CheckMargins, ARefusedRecordHasNone)
{
    CProjectData p = Reference::TSection();
    p.hs = 2.0;
    Verify(p);
    const CheckMargins m = ComputeCheckMargins(p);
    for (const Margin& margin : m.items)
        EXPECT_FALSE(margin.Computed());
    EXPECT_TRUE(std::isnan(m.Governing()));
    EXPECT_EQ(FormatRatio(m.Governing()), "-");
    EXPECT_EQ(FormatRatio(0.874), "0.87");
    EXPECT_EQ(FormatRatio(INFINITY), "> 100");
}

// A zero value is at no ratio; a value beyond a zero limit, or on the far side of its limit,
// is infinitely beyond; what is not a number is not computed. "> 100" past reading.
TEST(CheckMargins, RatiosAtTheEdges)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double value;
        double limit;
        double ratio;
        const char* shown;
    };
    const Case cases[] = {
        {"within", 1.5, 2.0, 0.75, "0.75"},
        {"tension within", -300.0, -400.0, 0.75, "0.75"},
        {"at the limit", 2.0, 2.0, 1.0, "1.00"},
        {"zero value", 0.0, 2.0, 0.0, "0.00"},
        {"beyond a zero limit", 0.1, 0.0, inf, "> 100"},
        {"far side of the limit", -0.1, 2.0, inf, "> 100"},
        {"far past", 250.0, 2.0, 125.0, "> 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Margin margin = MarginAgainst(c.value, c.limit);
        EXPECT_EQ(margin.ratio, c.ratio);
        EXPECT_EQ(FormatRatio(margin.ratio), c.shown);
        EXPECT_EQ(margin.Exceeded(), c.ratio > 1.0);
    }
    const Margin unknown = MarginAgainst(nan, 2.0);
    EXPECT_FALSE(unknown.Computed());
    EXPECT_FALSE(unknown.Exceeded());
    EXPECT_EQ(FormatRatio(unknown.ratio), "-");
    EXPECT_EQ(WorseMargin(unknown, MarginAgainst(1.0, 2.0)).ratio, 0.5) << "a computed one first";
    EXPECT_EQ(WorseMargin(MarginAgainst(1.0, 2.0), unknown).ratio, 0.5);
}
