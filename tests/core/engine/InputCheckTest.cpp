// The plausibility check of the project record: each kind of problem names its field,
// a sound record has none, and the verification refuses a record that has any.
#include "engine/InputCheck.h"
#include "engine/InputProblemTexts.h"
#include "engine/Determination.h"
#include "engine/Verification.h"
#include "project/CProjectData.h"
#include "project/ReinforcementSystem.h"
#include "shell/CLanguageTexts.h"
#include "shell/Languages.h"

#include "fixtures/ReferenceSections.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using namespace InputProblemText;

// Values used to spoil numeric fields, so that the check must catch non-finite input and not only
// input outside a range.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// One spoiled record: record picks the reference section, spoil alters it, and field and textKey
// are the problem expected in the result. Captureless lambdas convert to the spoil function
// pointer.
struct Case {
    const char* name;
    CProjectData (*record)();
    void (*spoil)(CProjectData&);
    const char* field;
    long textKey;
};

CProjectData Rectangle() { return Reference::Rectangle(); } // 0.40 x 0.80 m
CProjectData TSection() { return Reference::TSection(); }   // 0.30 x 0.90 m, flange 1.20 x 0.15 m
CProjectData ISection() { return Reference::ISection(); }   // 0.25 x 1.20 m, flanges 0.18 and 0.20 m

// Each case spoils one aspect of a sound reference record. The test only asks that the expected
// problem appear, not that it be the only one. Equal values are also refused, as a flange exactly
// as thick as the 0.9 m beam shows. Overlapping flanges are reported on hi. The Eurocode limits
// apply only after Reglement is switched, so those cases set it first. 65535 is the largest value
// a std::uint16_t ply count holds.
const Case kCases[] = {
    {"zero height", Rectangle, [](CProjectData& p) { p.h = 0.0; }, "h", kOutOfRange},
    {"negative width", Rectangle, [](CProjectData& p) { p.b = -0.4; }, "b", kOutOfRange},
    {"infinite concrete strength", Rectangle, [](CProjectData& p) { p.fc = kInfinity; }, "fc", kNotFinite},
    {"zero concrete strength", Rectangle, [](CProjectData& p) { p.fc = 0.0; }, "fc", kNotPositive},
    {"zero steel strength", Rectangle, [](CProjectData& p) { p.fe = 0.0; }, "fe", kNotPositive},
    {"NaN moment", Rectangle, [](CProjectData& p) { p.MG2 = kNaN; }, "MG2", kNotFinite},
    {"infinite normal force", Rectangle, [](CProjectData& p) { p.NQ1 = -kInfinity; }, "NQ1", kNotFinite},
    {"NaN factor", Rectangle, [](CProjectData& p) { p.gG2 = kNaN; }, "gG2", kNotFinite},
    {"factor above its range", Rectangle, [](CProjectData& p) { p.gQ3 = 101.0; }, "gQ3", kOutOfRange},
    {"NaN level of the forces", Rectangle, [](CProjectData& p) { p.zp = kNaN; }, "zp", kNotFinite},
    {"negative steel area", ISection, [](CProjectData& p) { p.As1 = -1.0; }, "As1", kOutOfRange},
    {"steel below the section", ISection, [](CProjectData& p) { p.zAs1 = -1.0; }, "zAs1", kOutOfRange},
    {"steel above the section", Rectangle, [](CProjectData& p) { p.zAs2 = 0.85; }, "zAs2", kSteelOutside},
    {"zero net width", Rectangle, [](CProjectData& p) { p.LargeurNette = true; p.bn = 0.0; }, "bn", kOutOfRange},
    {"net width above the width", Rectangle, [](CProjectData& p) { p.LargeurNette = true; p.bn = 0.5; }, "bn",
     kNetWidthTooLarge},
    {"flange thicker than the beam", TSection, [](CProjectData& p) { p.hs = 1.5; }, "hs", kFlangeTooThick},
    {"flange as thick as the beam", TSection, [](CProjectData& p) { p.hs = 0.9; }, "hs", kFlangeTooThick},
    {"negative flange width", TSection, [](CProjectData& p) { p.bs = -1.0; }, "bs", kOutOfRange},
    {"flange narrower than the web", TSection, [](CProjectData& p) { p.bs = 0.2; }, "bs", kFlangeNarrowerThanWeb},
    {"overlapping flanges", ISection, [](CProjectData& p) { p.hs = 0.6; p.hi = 0.6; }, "hi", kFlangesTooThick},
    {"lower flange narrower than the web", ISection, [](CProjectData& p) { p.bi = 0.2; }, "bi",
     kFlangeNarrowerThanWeb},
    {"65535 plies", Rectangle, [](CProjectData& p) { p.nAfi1 = 65535; }, "nAfi1", kOutOfRange},
    {"face layer wider than its face", Rectangle, [](CProjectData& p) { p.bAfi1 = 0.5; }, "bAfi1", kFabricOutside},
    {"band 4.2 m above a 0.8 m beam", Rectangle,
     [](CProjectData& p) { p.nAfi2 = 1; p.bAfi2 = 0.1; p.eAfi2 = 4.2; }, "bAfi2", kFabricOutside},
    {"band deeper than the flange it lies on", TSection, [](CProjectData& p) { p.bAfs2 = 0.85; }, "bAfs2",
     kFabricOutside},
    {"bands of a rectangle that overlap", Rectangle,
     [](CProjectData& p) { p.nAfs2 = p.nAfi2 = 1; p.bAfs2 = p.bAfi2 = 0.5; }, "bAfi2", kFabricOutside},
    {"negative band offset", TSection, [](CProjectData& p) { p.eAfi2 = -0.1; }, "eAfi2", kOutOfRange},
    {"flange layer wider than the overhang", ISection, [](CProjectData& p) { p.bAfi3 = 0.2; }, "bAfi3",
     kFabricOutside},
    {"unknown section type", Rectangle, [](CProjectData& p) { p.SectionType = 7; }, "SectionType", kChoiceOutOfList},
    {"unknown cracking level", Rectangle, [](CProjectData& p) { p.Fissuration = 9; }, "Fissuration",
     kChoiceOutOfList},
    {"arrangement 255", Rectangle, [](CProjectData& p) { p.VAKDisposition = 255; }, "VAKDisposition",
     kChoiceOutOfList},
    {"section position 7", Rectangle, [](CProjectData& p) { p.SectionPosition = 7; }, "SectionPosition",
     kChoiceOutOfList},
    {"fibre angle above pi", Rectangle, [](CProjectData& p) { p.Alphaf = 3.2; }, "Alphaf", kOutOfRange},
    {"six plies of shear fabric", Rectangle, [](CProjectData& p) { p.nAft = 6; }, "nAft", kOutOfRange},
    {"shear strips wider than their spacing", Rectangle,
     [](CProjectData& p) { p.nAft = 1; p.bAft = 0.3; p.sAft = 0.2; }, "bAft", kStripWiderThanSpacing},
    {"C100 under Eurocode 2", Rectangle, [](CProjectData& p) { p.Reglement = kEurocode2; p.fc = 100.0; }, "fc",
     kConcreteOutsideEurocode},
    {"links at 30 degrees under Eurocode 2", Rectangle,
     [](CProjectData& p) { p.Reglement = kEurocode2; p.Alphas = 0.5235987755982988; }, "Alphas",
     kLinksOutsideEurocode},
    {"system of no stiffness", Rectangle, [](CProjectData& p) { p.SystemeEf = 0.0; }, "SystemeEf", kOutOfRange},
    {"NaN ply thickness", Rectangle, [](CProjectData& p) { p.SystemeEpaisseur = kNaN; }, "SystemeEpaisseur",
     kNotFinite},
    {"no interface stress", Rectangle, [](CProjectData& p) { p.SystemeTauMax = 0.0; }, "SystemeTauMax", kOutOfRange},
    {"unknown kind of system", Rectangle, [](CProjectData& p) { p.TypeRenfort = 2; }, "TypeRenfort",
     kChoiceOutOfList},
    {"laminate on a side band", Rectangle,
     [](CProjectData& p) { p.TypeRenfort = kLaminateStrips; p.nAfi2 = 1; p.bAfi2 = 0.1; }, "nAfi2",
     kLaminateSideBand},
    {"laminate wrapped for shear", Rectangle,
     [](CProjectData& p) { p.TypeRenfort = kLaminateStrips; p.VAKDisposition = 2; }, "VAKDisposition",
     kLaminateWrapped},
    {"laminate strips wider together than their face", Rectangle,
     [](CProjectData& p) { p.TypeRenfort = kLaminateStrips; p.nAfi1 = 3; p.bAfi1 = 0.15; }, "bAfi1",
     kFabricOutside},
};

// Linear search: true as soon as any problem matches both the field and the text key.
bool Names(const std::vector<InputProblem>& problems, const char* field, long key)
{
    for (const InputProblem& problem : problems)
        if (problem.field == field && problem.textKey == key)
            return true;
    return false;
}

} // namespace

TEST(InputCheck, ReferenceSectionsAndANewRecordAreSound)
{
    // A default-constructed record must also pass the broadest use, so the defaults themselves
    // form a plausible record.
    for (const CProjectData& p : {Reference::Rectangle(), Reference::TSection(), Reference::ISection(), CProjectData()}) {
        SCOPED_TRACE(p.SectionType);
        EXPECT_TRUE(FindInputProblems(p, CheckUse::Everything).empty());
    }
}

TEST(InputCheck, EachProblemNamesItsField)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A fresh record for each case, so one spoiled field never leaks into the next case.
        CProjectData p = c.record();
        c.spoil(p);
        const std::vector<InputProblem> problems = FindInputProblems(p, CheckUse::Verification);
        // The problem count is printed to help diagnose a case whose key is missing or reported
        // under another field.
        EXPECT_TRUE(Names(problems, c.field, c.textKey)) << problems.size() << " problems";
    }
}

TEST(InputCheck, EveryProblemIsListed)
{
    CProjectData p = Reference::TSection();
    p.hs = 2.0;
    p.MG1 = kNaN;
    p.nAfi1 = 6;
    // Three independent faults give exactly three problems: the check goes on after the first one
    // and reports nothing extra.
    const std::vector<InputProblem> problems = FindInputProblems(p, CheckUse::Verification);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_TRUE(Names(problems, "hs", kFlangeTooThick));
    EXPECT_TRUE(Names(problems, "MG1", kNotFinite));
    EXPECT_TRUE(Names(problems, "nAfi1", kOutOfRange));
}

TEST(InputCheck, EachCalculationChecksWhatItUses)
{
    CProjectData level = Reference::Rectangle();
    level.zAf = 4.2;
    // zAf is checked only for the determination; the verification does not read it.
    EXPECT_TRUE(FindInputProblems(level, CheckUse::Verification).empty());
    EXPECT_TRUE(Names(FindInputProblems(level, CheckUse::Determination), "zAf", kFabricLevelOutside));

    CProjectData fabric = Reference::Rectangle();
    fabric.bAfi1 = 2.0;
    fabric.VAKDisposition = 9;
    // Fabric dimensions and the arrangement code are checked neither for the determination nor for
    // the verification, only under Everything. There they give one problem each, two in all.
    EXPECT_TRUE(FindInputProblems(fabric, CheckUse::Determination).empty());
    EXPECT_EQ(FindInputProblems(fabric, CheckUse::Everything).size(), 2u);
}

TEST(InputCheck, AbsentLayersAndUnusedFlangesAreNotChecked)
{
    CProjectData p = Reference::Rectangle();
    p.As3 = 0.0;
    p.zAs3 = -5.0;          // no area: no layer
    p.nAfs2 = 0;
    p.bAfs2 = 7.0;          // no plies: no layer
    p.bs = -1.0;            // a rectangle has no flange
    p.nAfi3 = 65535;        // nor a lower flange layer
    // Layers with no area or no plies are skipped, and so are the flange fields of a rectangle,
    // however absurd their values.
    EXPECT_TRUE(FindInputProblems(p, CheckUse::Everything).empty());
}

TEST(InputCheck, DescriptionFillsTheFieldAndTheRangeInTheDisplayUnits)
{
    CLanguages& languages = AppLanguages();
    CLanguageTexts texts;
    // Texts 388, 390 and 394 are loaded as one French language, whose %s slots take the field name
    // and the limits.
    texts.LoadFromBytes("388|%s : hors du domaine admis, de %s \xE0 %s.\n390|%s : table trop \xE9paisse.\n"
                        "394|%s : d\xE9" "borde, %s au plus.\n");
    languages.Append(texts, "Fran\xE7" "ais", "", "");
    // The flange type is set and h zeroed so that the range problem on h comes first in the list
    // that front() reads.
    languages.SetCurrentIndex(0);
    CProjectData p = Reference::TSection();
    p.h = 0.0;
    p.SectionType = kTSection;
    const std::vector<InputProblem> problems = FindInputProblems(p, CheckUse::Verification);
    ASSERT_FALSE(problems.empty());
    const std::string range = DescribeInputProblem(problems.front());
    p.h = 0.9;
    p.hs = 1.0;
    const std::string flange = DescribeInputProblem(FindInputProblems(p, CheckUse::Verification).front());
    p.hs = 0.15;
    p.bAfs2 = 0.85; // room beside the flange: hs - eAfs2 = 0.13 m
    const std::string band = DescribeInputProblem(FindInputProblems(p, CheckUse::Verification).front());
    // The language list is cleared once the three strings are built, so later tests do not run
    // with this language loaded.
    languages.Clear();
    // The limits are written in the display unit with three decimals, from 0.001 m to 100.000 m.
    EXPECT_EQ(range, "h : hors du domaine admis, de 0.001 m \xE0 100.000 m.");
    EXPECT_EQ(flange, "hs : table trop \xE9paisse.");
    EXPECT_EQ(band, "bAfs2 : d\xE9" "borde, 0.130 m au plus.");
}

TEST(InputCheck, VerificationRefusesAnImplausibleRecordAndKeepsNoOldFigure)
{
    CProjectData p = Reference::ISection();
    // A valid first verification shows that the refusal below really clears earlier figures.
    Verify(p);
    ASSERT_TRUE(p.Elu.Sol.IsValid());
    p.hs = 2.0;
    Verify(p);
    const std::string refused = GetText(kCalculationRefused);
    EXPECT_EQ(p.bVerifOk, 0);
    // Both serviceability records and all four ultimate records are reset: the message becomes the
    // refusal text, the flag drops to 0 and each solution becomes invalid.
    for (const ElsResult* r : {&p.Els, &p.ElsBefore}) {
        EXPECT_EQ(r->VerifELSMessage, refused);
        EXPECT_EQ(r->bOk, 0);
        EXPECT_FALSE(r->Sol1.IsValid() || r->Sol2.IsValid());
    }
    for (const EluResult* r : {&p.Elu, &p.EluA, &p.EluBefore, &p.EluABefore}) {
        EXPECT_EQ(r->VerifELUMessage, refused);
        EXPECT_EQ(r->bOk, 0);
        EXPECT_FALSE(r->Sol.IsValid());
    }
    EXPECT_EQ(p.Elu.VerifELUTMessage, refused);
    EXPECT_EQ(p.Elu.bShearOk, 0);
    // Refusal leaves the derived steel layers in place, still built from the inputs, so they keep
    // their count of two.
    EXPECT_EQ(p.SteelLayers.size(), 2u) << "the derived values follow the inputs as they stand";
}

TEST(InputCheck, DeterminationRefusesAnImplausibleRecordAndKeepsNoOldFigure)
{
    CProjectData p = Reference::TSection();
    p.MQ2 = 0.6;
    Determine(p);
    // MQ2 = 0.6 gives a positive Af_max to compare against after the refusal.
    ASSERT_GT(p.Determination.Af_max, 0.0);
    p.zAf = 4.2; // above the 0.9 m section
    Determine(p);
    const DeterminationResult& d = p.Determination;
    for (std::uint8_t status : {d.StatusDetEls, d.StatusDetElu, d.StatusDetEluA})
        EXPECT_EQ(status, kInputRefused);
    // After refusal, each status reads kInputRefused and Af_max reads −1 instead of its old value.
    EXPECT_EQ(d.Af_max, -1.0);
    for (const CxFlcSolution* s : {&d.SolDetEls1, &d.SolDetEls2, &d.SolDetElu, &d.SolDetEluA})
        EXPECT_FALSE(s->IsValid());
}

TEST(InputCheck, GeometricRulesOfEachKindOfLayer)
{
    using Place = FabricLayerPlace;
    // Makes a predicate for one steel level; the level is captured by value so that each rule
    // keeps its own.
    const auto steelAt = [](double level) {
        return [level](const CProjectData& p) { return SteelLevelOnSection(p, level); };
    };
    // The rules use std::function because the steelAt predicates capture a value and cannot become
    // plain function pointers.
    struct Rule { const char* name; CProjectData (*record)(); std::function<void(CProjectData&)> set;
                  std::function<bool(const CProjectData&)> rule; bool onSection; };
    // The limits are inclusive: steel at 0.0 and 0.8 m, an upper layer 1.2 m wide and a band of
    // 0.13 m all lie on the section. A T overhang is (1.2 − 0.3) / 2 = 0.45 m, so 0.46 m is
    // refused. Two 0.4 m bands meeting in the 0.8 m rectangle are accepted.
    const Rule rules[] = {
        {"steel on the lower face", Rectangle, [](CProjectData&) {}, steelAt(0.0), true},
        {"steel on the upper face", Rectangle, [](CProjectData&) {}, steelAt(0.8), true},
        {"steel below the section", Rectangle, [](CProjectData&) {}, steelAt(-0.01), false},
        {"steel above the section", Rectangle, [](CProjectData&) {}, steelAt(0.81), false},
        {"zAf on the section", TSection, [](CProjectData& p) { p.zAf = 0.9; },
         [](const CProjectData& p) { return FabricLevelOnSection(p); }, true},
        {"zAf below the section", TSection, [](CProjectData& p) { p.zAf = -0.1; },
         [](const CProjectData& p) { return FabricLevelOnSection(p); }, false},
        {"upper face layer as wide as the flange", TSection, [](CProjectData& p) { p.bAfs1 = 1.2; },
         [](const CProjectData& p) { return FabricLayerOnSection(p, Place::TopFace); }, true},
        {"upper face layer wider than the flange", TSection, [](CProjectData& p) { p.bAfs1 = 1.3; },
         [](const CProjectData& p) { return FabricLayerOnSection(p, Place::TopFace); }, false},
        {"band starting above the upper face", TSection, [](CProjectData& p) { p.eAfs2 = -0.05; },
         [](const CProjectData& p) { return FabricLayerOnSection(p, Place::TopBand); }, false},
        {"band running past the upper face", Rectangle, [](CProjectData& p) { p.bAfi2 = 0.5; p.eAfi2 = 0.4; },
         [](const CProjectData& p) { return FabricLayerOnSection(p, Place::BottomBand); }, false},
        {"T band within its flange's side", TSection, [](CProjectData& p) { p.bAfs2 = 0.13; },
         [](const CProjectData& p) { return FabricLayerOnSection(p, Place::TopBand); }, true},
        {"T band deeper than its flange", TSection, [](CProjectData& p) { p.bAfs2 = 0.14; },
         [](const CProjectData& p) { return FabricLayerOnSection(p, Place::TopBand); }, false},
        {"bands of a rectangle meeting", Rectangle,
         [](CProjectData& p) { p.nAfs2 = p.nAfi2 = 1; p.bAfs2 = p.bAfi2 = 0.4; p.eAfs2 = p.eAfi2 = 0.0; },
         [](const CProjectData& p) { return FabricLayerOnSection(p, Place::BottomBand); }, true},
        {"band of negative height", Rectangle, [](CProjectData& p) { p.bAfi2 = -0.1; },
         [](const CProjectData& p) { return FabricLayerOnSection(p, Place::BottomBand); }, false},
        {"T flange layer within the overhang", TSection, [](CProjectData& p) { p.bAfs3 = 0.45; },
         [](const CProjectData& p) { return FabricLayerOnSection(p, Place::UnderTopFlange); }, true},
        {"T flange layer wider than the overhang", TSection, [](CProjectData& p) { p.bAfs3 = 0.46; },
         [](const CProjectData& p) { return FabricLayerOnSection(p, Place::UnderTopFlange); }, false},
        {"I lower flange layer wider than the overhang", ISection, [](CProjectData& p) { p.bAfi3 = 0.2; },
         [](const CProjectData& p) { return FabricLayerOnSection(p, Place::OnBottomFlange); }, false},
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.name);
        CProjectData p = r.record();
        r.set(p);
        // Each rule is evaluated on a fresh copy after its setter has run, and the result is
        // compared with the expected on-section answer.
        EXPECT_EQ(r.rule(p), r.onSection);
    }
}
