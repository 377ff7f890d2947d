// The verdicts of the checks in words: the record's own message, the state that fails
// when the section is checked before strengthening too, and what the shear needs.
#include "engine/CheckVerdict.h"

#include "engine/Verification.h"
#include "fixtures/ReferenceSections.h"
#include "project/CProjectData.h"
#include "project/CUnitTable.h"
#include "shell/Languages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The French texts of the verdicts in words, French typography included.
constexpr const char* kTexts = "370|Pas de VAK n\xE9" "cessaire.\n"
                               "580|Avant renforcement : %s\n"
                               "581|Apr\xE8s renforcement : %s\n"
                               "322|non renseign\xE9\n"
                               "410|VAK n\xE9" "cessaire : Af/sf = %s > maximum %s\n"
                               "582|VAK n\xE9" "cessaire : Af/sf = %s ; VAK pos\xE9 : %s\n";

// Before each test, loads a one-language text table and the default units. After each test, it
// clears the languages and rebuilds the default units, so an area unit chosen in one case cannot
// reach later tests.
class CheckVerdictTest : public testing::Test {
protected:
    void SetUp() override
    {
        CLanguageTexts texts;
        // The id|text lines of kTexts are parsed before the language is appended and made current,
        // so the verdicts find ids 370, 322, 410 and 580 to 582 there.
        texts.LoadFromBytes(kTexts);
        AppLanguages().Append(texts, "Fran\xE7" "ais", "", "");
        AppLanguages().SetCurrentIndex(0);
        AppUnits().Rebuild(kDefaultUnitCodes, kDefaultUnitDecimals);
    }
    void TearDown() override
    {
        AppLanguages().Clear();
        AppUnits().Rebuild(kDefaultUnitCodes, kDefaultUnitDecimals);
    }
};

// A bending check's two records: after and before strengthening.
struct BendingRecords {
    Check check;
    const char* name;
    // Writes this check's after and before records with the given outcomes and with messages
    // naming each state.
    std::function<void(CProjectData&, bool passedNow, bool passedBefore)> set;
};

// bOk is stored as 1 or 0, and the message goes to the service message field.
void SetRecord(ElsResult& r, bool passed, const char* message)
{
    r.bOk = passed ? 1 : 0;
    r.VerifELSMessage = message;
}

// The ultimate overload does the same, keeping its message in VerifELUMessage.
void SetRecord(EluResult& r, bool passed, const char* message)
{
    r.bOk = passed ? 1 : 0;
    r.VerifELUMessage = message;
}

// There is one row per bending check, each writing only its own record pair, so a verdict that
// read the wrong pair would show the wrong message.
const BendingRecords kBendingChecks[] = {
    {Check::Service, "service",
     [](CProjectData& p, bool now, bool before) {
         SetRecord(p.Els, now, now ? "ok after" : "fails after");
         SetRecord(p.ElsBefore, before, before ? "ok before" : "fails before");
     }},
    {Check::Fundamental, "fundamental",
     [](CProjectData& p, bool now, bool before) {
         SetRecord(p.Elu, now, now ? "ok after" : "fails after");
         SetRecord(p.EluBefore, before, before ? "ok before" : "fails before");
     }},
    {Check::Accidental, "accidental",
     [](CProjectData& p, bool now, bool before) {
         SetRecord(p.EluA, now, now ? "ok after" : "fails after");
         SetRecord(p.EluABefore, before, before ? "ok before" : "fails before");
     }},
};

TEST_F(CheckVerdictTest, BendingVerdictSaysWhichStateFails)
{
    struct Case {
        const char* name;
        std::uint8_t position;
        bool passedNow;
        bool passedBefore;
        std::string expected;
        bool passed;
    };
    // At position 0 only the after record is read. At position 1 both are read: a failing state's
    // message gets the text 580 or 581 prefix, and the before line comes first when both fail.
    const Case cases[] = {
        {"strengthened only, passed", 0, true, false, "ok after", true},
        {"strengthened only, failed", 0, false, true, "fails after", false},
        {"both states pass", 1, true, true, "ok after", true},
        {"fails before only", 1, true, false, "Avant renforcement : fails before", false},
        {"fails after only", 1, false, true, "Apr\xE8s renforcement : fails after", false},
        {"fails in both, before first", 1, false, false,
         "Avant renforcement : fails before\nApr\xE8s renforcement : fails after", false},
    };
    for (const BendingRecords& records : kBendingChecks) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(records.name) + ": " + c.name);
            CProjectData p;
            p.SectionPosition = c.position;
            records.set(p, c.passedNow, c.passedBefore);
            EXPECT_EQ(VerdictOfCheck(p, records.check), c.expected);
            // The verdict and CheckPassed must agree: at position 1, a failure in either state
            // fails the check.
            EXPECT_EQ(CheckPassed(p, records.check), c.passed);
        }
    }
}

TEST_F(CheckVerdictTest, EachCheckReadsItsOwnRecords)
{
    // The records give each check a different outcome: service passes, fundamental fails after,
    // and accidental fails before.
    CProjectData p;
    p.SectionPosition = 1;
    SetRecord(p.Els, true, "service");
    SetRecord(p.ElsBefore, true, "service before");
    SetRecord(p.Elu, false, "fundamental");
    SetRecord(p.EluBefore, true, "fundamental before");
    SetRecord(p.EluA, true, "accidental");
    SetRecord(p.EluABefore, false, "accidental before");
    EXPECT_EQ(VerdictOfCheck(p, Check::Service), "service");
    EXPECT_EQ(VerdictOfCheck(p, Check::Fundamental), "Apr\xE8s renforcement : fundamental");
    EXPECT_EQ(VerdictOfCheck(p, Check::Accidental), "Avant renforcement : accidental before");
    EXPECT_TRUE(CheckPassed(p, Check::Service));
    EXPECT_FALSE(CheckPassed(p, Check::Fundamental));
    EXPECT_FALSE(CheckPassed(p, Check::Accidental));
}

TEST_F(CheckVerdictTest, ShearVerdictSaysWhatIsNeeded)
{
    struct Case {
        const char* name;
        double noFabric;
        double Afsf;
        double laid;
        std::uint8_t shearOk;
        std::uint8_t areaCode;
        std::uint8_t areaDecimals;
        std::string expected;
    };
    // A nonzero noFabric gives text 370 alone. Otherwise text 582 shows need and laid, or text 410
    // shows need and maximum when Afsf passes 43 cm²/m. A laid area of -1 shows text 322. A failed
    // check puts VerifELUTMessage first, and a negative Afsf leaves only that message.
    const Case cases[] = {
        {"concrete and steel suffice", 1.0, 0.0, -1.0, 1, 12, 2, "Pas de VAK n\xE9" "cessaire."},
        {"fabric laid covers the need", 0.0, 1.02e-4, 3.44e-4, 1, 12, 2,
         "VAK n\xE9" "cessaire : Af/sf = 1.02 cm\xB2/m ; VAK pos\xE9 : 3.44 cm\xB2/m"},
        {"fabric in the current area unit", 0.0, 1.02e-4, 3.44e-4, 1, 13, 0,
         "VAK n\xE9" "cessaire : Af/sf = 102 mm\xB2/m ; VAK pos\xE9 : 344 mm\xB2/m"},
        {"fabric laid short: the check's message, then both", 0.0, 1.02e-4, 0.5e-4, 0, 12, 2,
         "no arrangement\nVAK n\xE9" "cessaire : Af/sf = 1.02 cm\xB2/m ; VAK pos\xE9 : 0.50 cm\xB2/m"},
        {"fabric laid not given", 0.0, 1.02e-4, -1.0, 0, 12, 2,
         "no arrangement\nVAK n\xE9" "cessaire : Af/sf = 1.02 cm\xB2/m ; VAK pos\xE9 : non renseign\xE9"},
        {"beyond the arrangement's maximum: the need and the maximum", 0.0, 50.0e-4, -1.0, 0, 12, 2,
         "no arrangement\nVAK n\xE9" "cessaire : Af/sf = 50.00 cm\xB2/m > maximum 43.00 cm\xB2/m"},
        {"no arrangement: the check's own message", 0.0, -1.0, -1.0, 0, 12, 2, "no arrangement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Area unit code 12 with 2 decimals shows 1.02e-4 m²/m as 1.02 cm²/m. Code 13 with 0
        // decimals shows it as 102 mm²/m.
        AppUnits().Choose(kAreaGroup, c.areaCode, c.areaDecimals);
        CProjectData p;
        p.SectionPosition = 1; // the shear is checked on the strengthened section alone
        p.VAKDisposition = 1;  // wrapped: 43 cm²/m at most
        p.Elu.bNoFabricShear = c.noFabric;
        p.Elu.Afsf = c.Afsf;
        p.Elu.AfsfLaid = c.laid;
        p.Elu.bShearOk = c.shearOk;
        p.Elu.VerifELUTMessage = "no arrangement";
        EXPECT_EQ(VerdictOfCheck(p, Check::Shear), c.expected);
        // The shear verdict passes exactly when bShearOk is nonzero, whatever the messages say.
        EXPECT_EQ(CheckPassed(p, Check::Shear), c.shearOk != 0);
    }
}

TEST_F(CheckVerdictTest, SectionFailingBeforeStrengtheningAfterARun)
{
    // The I section: the factored moment is beyond the bare section's range, and the
    // strengthened section fails on the anchorage of its fabric.
    CProjectData p = Reference::ISection();
    p.nAft = 1; // strips 0.10 m wide every 0.30 m: 2.87 cm²/m
    p.bAft = 0.1;
    p.sAft = 0.3;
    // A full run fills both ultimate records. The asserts fix the case where both states fail and
    // the shear passes with fabric needed.
    Verify(p);
    ASSERT_EQ(p.EluBefore.bOk, 0);
    ASSERT_EQ(p.Elu.bOk, 0);
    // With both states failing, the verdict joins the run's own before and after messages under
    // their prefixes, in that order.
    EXPECT_EQ(VerdictOfCheck(p, Check::Fundamental),
              "Avant renforcement : " + p.EluBefore.VerifELUMessage + "\nApr\xE8s renforcement : " +
                  p.Elu.VerifELUMessage);
    EXPECT_FALSE(CheckPassed(p, Check::Fundamental));
    ASSERT_EQ(p.Elu.bShearOk, 1);
    ASSERT_EQ(p.Elu.bNoFabricShear, 0.0);
    // The need is formatted in the current area unit with "/m" appended. The laid area prints as
    // 2.87 cm²/m under the default units set in SetUp.
    EXPECT_EQ(VerdictOfCheck(p, Check::Shear), "VAK n\xE9" "cessaire : Af/sf = " +
                                                   UnitOf(kAreaGroup).Format(p.Elu.Afsf, 0, true) +
                                                   "/m ; VAK pos\xE9 : 2.87 cm\xB2/m");
}

} // namespace
