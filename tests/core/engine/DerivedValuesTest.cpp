// The values the calculation derives from the inputs: each follows its rule, deriving twice
// changes nothing, an arrangement the section no longer offers is reset and said, and the
// verification reads the derived values whatever the record held.
#include "engine/DerivedValues.h"
#include "engine/InputProblemTexts.h"
#include "engine/SectionGeometry.h"
#include "engine/Verification.h"
#include "project/CProjectData.h"
#include "project/ProjectFields.h"

#include "fixtures/ReferenceSections.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

namespace {

struct Case {
    const char* name;
    std::function<void(CProjectData&)> set;
    std::function<void(const CProjectData&)> expect;
};

CProjectData TSection() { return Reference::TSection(); } // 0.30 x 0.90 m, flange 1.20 x 0.15 m

} // namespace

TEST(DerivedValues, EachValueFollowsItsRule)
{
    const Case cases[] = {
        {"ftj from fc", [](CProjectData& p) { p.fc = 25.0; p.ftj = 9.0; },
         [](const CProjectData& p) { EXPECT_DOUBLE_EQ(p.ftj, 2.1); }},
        {"bn follows b without a net width", [](CProjectData& p) { p.b = 0.35; p.bn = 0.2; },
         [](const CProjectData& p) { EXPECT_EQ(p.bn, 0.35); }},
        {"a net width typed is kept", [](CProjectData& p) { p.LargeurNette = true; p.bn = 0.2; },
         [](const CProjectData& p) { EXPECT_EQ(p.bn, 0.2); }},
        {"zp at the centroid", [](CProjectData& p) { p.EffortsAuCDG = true; p.zp = 0.0; },
         [](const CProjectData& p) {
             EXPECT_DOUBLE_EQ(p.zp, ComputeCentroid(p));
             EXPECT_GT(p.zp, 0.45) << "the flange lifts the centroid";
         }},
        {"a level typed is kept", [](CProjectData& p) { p.EffortsAuCDG = false; p.zp = 0.1; },
         [](const CProjectData& p) { EXPECT_EQ(p.zp, 0.1); }},
        {"zf and SigmaFu of the T's continued U", [](CProjectData& p) { p.VAKDisposition = 4; p.zf = 7.0; p.SigmaFu = 5000.0; },
         [](const CProjectData& p) {
             EXPECT_NEAR(p.zf, 0.75, 1e-12);
             EXPECT_EQ(p.SigmaFu, 840.0);
         }},
        {"zf follows h", [](CProjectData& p) { p.VAKDisposition = 2; p.h = 1.5; },
         [](const CProjectData& p) {
             EXPECT_NEAR(p.zf, 1.5 - 0.15 - 0.1, 1e-12);
             EXPECT_NEAR(p.SigmaFu, 465.116, 0.001);
         }},
        {"section properties and layers", [](CProjectData& p) { p.Asection = 0.0; p.SteelLayers.clear(); },
         [](const CProjectData& p) {
             EXPECT_NEAR(p.Asection, 0.30 * 0.75 + 1.20 * 0.15, 1e-12);
             EXPECT_EQ(p.SteelLayers.size(), 4u);
             EXPECT_EQ(p.FabricLayers.size(), 3u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectData p = TSection();
        c.set(p);
        EXPECT_TRUE(DeriveValues(p).empty());
        c.expect(p);
    }
}

TEST(DerivedValues, AnArrangementTheSectionNoLongerOffersIsResetAndSaid)
{
    CProjectData p = Reference::Rectangle();
    p.h = 1.0;
    p.VAKDisposition = 3;
    EXPECT_TRUE(DeriveValues(p).empty());
    EXPECT_EQ(p.VAKDisposition, 3);
    p.h = 0.15; // side bands need more than twice the anchorage length
    const std::vector<InputProblem> changed = DeriveValues(p);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed.front().field, "VAKDisposition");
    EXPECT_EQ(changed.front().textKey, InputProblemText::kArrangementReset);
    EXPECT_EQ(p.VAKDisposition, 0);
    EXPECT_EQ(p.zf, 0.0);
    EXPECT_TRUE(DeriveValues(p).empty()) << "a derived record stays as it is";

    // A code beyond the list, or a section that cannot be built, is the check's to refuse.
    p.VAKDisposition = 9;
    EXPECT_TRUE(DeriveValues(p).empty());
    EXPECT_EQ(p.VAKDisposition, 9);
    p.VAKDisposition = 3;
    p.h = 0.0;
    EXPECT_TRUE(DeriveValues(p).empty());
    EXPECT_EQ(p.VAKDisposition, 3);
}

// The record's list of derived fields and the derivation agree: a derived value given
// otherwise is replaced, and an input is never touched.
TEST(DerivedValues, ExactlyTheDerivedFieldsAreWritten)
{
    for (bool atCentroid : {true, false}) {
        for (const ProjectField& field : ProjectFields()) {
            const auto* number = std::get_if<double CProjectData::*>(&field.member);
            if (!number)
                continue;
            SCOPED_TRACE(std::string(field.name) + (atCentroid ? " at the centroid" : ""));
            CProjectData p = TSection();
            p.EffortsAuCDG = atCentroid;
            DeriveValues(p);
            const double derived = p.**number;
            p.**number = derived + 0.125;
            DeriveValues(p);
            EXPECT_EQ(p.**number, IsDerivedField(p, field.name) ? derived : derived + 0.125);
        }
    }
}

// The same inputs give the same figures, whatever derived values the record brought.
TEST(DerivedValues, TheVerificationReadsTheDerivedValuesOnly)
{
    CProjectData derived = TSection();
    derived.MQ2 = 0.07;
    derived.VQ2 = 0.2;
    derived.VAKDisposition = 4;
    CProjectData stale = derived;
    stale.zp = 0.0;
    stale.zf = 7.0;
    stale.SigmaFu = 5000.0;
    stale.bn = 0.1;
    stale.ftj = 0.0;
    DeriveValues(derived);
    Verify(derived);
    Verify(stale);
    EXPECT_EQ(stale.bVerifOk, derived.bVerifOk);
    EXPECT_EQ(stale.Els.M2maxEls, derived.Els.M2maxEls);
    EXPECT_EQ(stale.Elu.MElu, derived.Elu.MElu);
    EXPECT_EQ(stale.Elu.Afsf, derived.Elu.Afsf);
    EXPECT_GT(derived.Elu.Afsf, 0.0) << "the shear needs fabric";
}
