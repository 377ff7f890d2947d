// The verification run: derived data, the order and independence of the checks, the
// records before strengthening, repeatability, equilibrium of the solved planes, and
// absurd records.
#include "engine/Verification.h"
#include "project/CArchive.h"
#include "project/CProjectData.h"
#include "shell/Languages.h"

#include "fixtures/ReferenceSections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The solved N and M must match the applied loads to this absolute tolerance.
constexpr double kSolverTolerance = 1e-4;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The solution is serialized through CArchive, and the bInvalid flag is appended as a digit, so it
// takes part in the comparison whether or not the archive holds it.
std::string Stored(CxFlcSolution solution)
{
    CArchive archive;
    solution.Serialize(archive);
    return archive.Bytes() + char('0' + solution.bInvalid);
}

void ExpectEquilibrium(const CxFlcSolution& s, double N, double M)
{
    // Planes left unsolved are skipped; only valid ones must balance their loads.
    if (!s.IsValid())
        return;
    EXPECT_NEAR(s.N, N, kSolverTolerance);
    EXPECT_NEAR(s.M, M, kSolverTolerance);
}

// Every check left a verdict and, where it failed, cleared the overall flag.
void ExpectVerdicts(const CProjectData& p)
{
    // Each of the four verdict texts must be set, passing or failing.
    for (const std::string* text : {&p.Els.VerifELSMessage, &p.Elu.VerifELUMessage, &p.Elu.VerifELUTMessage,
                                    &p.EluA.VerifELUMessage})
        EXPECT_FALSE(text->empty());
    // The overall flag must be exactly the AND of these four check flags.
    const bool allPassed = p.Els.bOk && p.Elu.bOk && p.Elu.bShearOk && p.EluA.bOk;
    EXPECT_EQ(p.bVerifOk, allPassed ? 1 : 0);
}

} // namespace

TEST(Verification, ReferenceSectionsSolveTheirLoads)
{
    // Each reference is copied, so verifying one leaves the fixtures untouched.
    for (CProjectData p : {Reference::Rectangle(), Reference::TSection(), Reference::ISection()}) {
        SCOPED_TRACE(p.SectionType);
        Verify(p);
        ExpectVerdicts(p);
        // Both phases of both service records; a phase left unsolved is skipped by
        // ExpectEquilibrium.
        for (const ElsResult* r : {&p.Els, &p.ElsBefore}) {
            ExpectEquilibrium(r->Sol1, r->N1Els, r->M1Els);
            ExpectEquilibrium(r->Sol2, r->N2Els, r->M2Els);
        }
        for (const EluResult* r : {&p.Elu, &p.EluA, &p.EluBefore, &p.EluABefore})
            ExpectEquilibrium(r->Sol, r->NElu, r->MElu);
    }
}

TEST(Verification, RectangleReferencePassesEveryCheck)
{
    CProjectData p = Reference::Rectangle();
    Verify(p);
    EXPECT_EQ(p.bVerifOk, 1);
    EXPECT_EQ(p.Els.VerifELSMessage, "#361#");
    EXPECT_EQ(p.Elu.VerifELUMessage, "#362#");
    EXPECT_EQ(p.Elu.VerifELUTMessage, "#370#");
    EXPECT_EQ(p.EluA.VerifELUMessage, "#373#");
    EXPECT_DOUBLE_EQ(p.ftj, 2.4);
    EXPECT_DOUBLE_EQ(p.zG, 0.4);
    EXPECT_EQ(p.SteelLayers.size(), 2u);
    EXPECT_EQ(p.FabricLayers.size(), 1u);
    EXPECT_EQ(p.Els.SigmaAfMax, -450.0);
    // The record before strengthening keeps the preset I/S, while the strengthened ones may only
    // raise it.
    EXPECT_DOUBLE_EQ(p.EluBefore.dzElu, p.Isection / p.Ssection) << "preset lever arm";
    EXPECT_GE(p.Elu.dzElu, p.Isection / p.Ssection) << "raised by the tensile resultant";
    EXPECT_GE(p.EluA.dzElu, p.Isection / p.Ssection);
}

TEST(Verification, RecordsBeforeStrengtheningOnlyWithSectionPositionOne)
{
    CProjectData p = Reference::Rectangle();
    // Figures planted from an earlier run must be cleared when SectionPosition is 0.
    p.ElsBefore.N1Els = 123.0;
    p.EluBefore.MElu = 456.0;
    Verify(p);
    EXPECT_EQ(p.ElsBefore.N1Els, 0.0) << "no figure of an earlier run stays";
    EXPECT_EQ(p.EluBefore.MElu, 0.0);

    // With SectionPosition 1 the records before strengthening receive the same loads; their range
    // is narrower because that model has no fabric.
    p.SectionPosition = 1;
    Verify(p);
    EXPECT_EQ(p.ElsBefore.N1Els, p.Els.N1Els);
    EXPECT_EQ(p.EluBefore.MElu, p.Elu.MElu);
    EXPECT_EQ(p.EluABefore.MElu, p.EluA.MElu);
    EXPECT_LT(p.EluBefore.MmaxElu, p.Elu.MmaxElu) << "no fabric before strengthening";
}

TEST(Verification, AFailingCheckDoesNotStopTheOthers)
{
    CProjectData p = Reference::Rectangle();
    // MG1 = 2.0 overloads both the service and the ultimate checks, VQ2 brings a shear force, and
    // the nAft fields lay shear fabric strips of 0.1 m at 0.1 m spacing.
    p.MG1 = 2.0; // beyond the service limits before strengthening, and beyond the ultimate range
    p.VQ2 = 0.5;
    p.nAft = 2;
    p.bAft = p.sAft = 0.1; // continuous: 17.2 cm²/m
    Verify(p);
    // Each check writes its own verdict even after an earlier one has failed, and both ultimate
    // ranges are still worked out.
    EXPECT_EQ(p.Els.VerifELSMessage, "#365#");
    EXPECT_EQ(p.Elu.VerifELUMessage, "#367#");
    EXPECT_EQ(p.Elu.bRangeDone, 1);
    EXPECT_EQ(p.EluA.bRangeDone, 1);
    EXPECT_EQ(p.Elu.VerifELUTMessage, "#371#");
    EXPECT_EQ(p.bVerifOk, 0);
}

TEST(Verification, VerdictsAreWholeTextsOfTheCurrentLanguage)
{
    // AppLanguages is shared by the whole process; one table is added and made current, and it is
    // cleared again after the run.
    CLanguages& languages = AppLanguages();
    CLanguageTexts texts;
    // The literal is split after "\xE9" so the hex escape ends there and does not swallow the
    // following "e", a C++ rule.
    texts.LoadFromBytes("362|Flexion ELU v\xE9rifi\xE9" "e\n370|Pas de renfort \xE0 l'effort tranchant\n");
    languages.Append(texts, "Fran\xE7" "ais", "", "");
    languages.SetCurrentIndex(0);
    CProjectData p = Reference::Rectangle();
    Verify(p);
    // The languages are cleared before the checks, so the verdicts must already hold whole texts
    // when Verify stores them.
    languages.Clear();
    EXPECT_EQ(p.Elu.VerifELUMessage, "Flexion ELU v\xE9rifi\xE9" "e");
    EXPECT_EQ(p.Elu.VerifELUTMessage, "Pas de renfort \xE0 l'effort tranchant");
    EXPECT_EQ(p.Els.VerifELSMessage, "#361#") << "a text the language lacks shows its number";
}

TEST(Verification, RunningTwiceGivesIdenticalRecords)
{
    CProjectData first = Reference::ISection();
    Verify(first);
    // The second record is a copy of an already verified one, so Verify must not carry anything
    // over from the earlier run into the results.
    CProjectData second = first;
    Verify(second);
    // Pointers to members run the same comparison over both phases of each service record.
    for (auto member : {&ElsResult::Sol1, &ElsResult::Sol2}) {
        EXPECT_EQ(Stored(first.Els.*member), Stored(second.Els.*member));
        EXPECT_EQ(Stored(first.ElsBefore.*member), Stored(second.ElsBefore.*member));
    }
    for (auto record : {&CProjectData::Elu, &CProjectData::EluA, &CProjectData::EluBefore, &CProjectData::EluABefore}) {
        const EluResult& a = first.*record;
        const EluResult& b = second.*record;
        EXPECT_EQ(Stored(a.Sol), Stored(b.Sol));
        EXPECT_EQ(a.MminElu, b.MminElu);
        EXPECT_EQ(a.MmaxElu, b.MmaxElu);
        EXPECT_EQ(a.FfElu, b.FfElu);
        EXPECT_EQ(a.Tau_af, b.Tau_af);
        EXPECT_EQ(a.dzElu, b.dzElu);
        EXPECT_EQ(a.VerifELUMessage, b.VerifELUMessage);
    }
    EXPECT_EQ(first.Elu.Afsf, second.Elu.Afsf);
    EXPECT_EQ(first.bVerifOk, second.bVerifOk);
}

TEST(Verification, AbsurdRecordsAreRefusedWithOneVerdict)
{
    // Each case spoils one or two fields of a valid rectangle.
    struct Case { const char* name; void (*spoil)(CProjectData&); };
    const Case cases[] = {
        {"zero height", [](CProjectData& p) { p.h = 0.0; }},
        {"zero width", [](CProjectData& p) { p.b = 0.0; p.bn = 0.0; }},
        {"negative dimensions", [](CProjectData& p) { p.b = -0.4; p.h = -0.8; }},
        {"flange thicker than the section", [](CProjectData& p) { p.SectionType = kTSection; p.bs = 1.0; p.hs = 2.0; }},
        {"NaN moment", [](CProjectData& p) { p.MG1 = kNaN; }},
        {"infinite normal force", [](CProjectData& p) { p.NQ2 = kInfinity; }},
        {"NaN shear force", [](CProjectData& p) { p.VG2 = kNaN; }},
        {"NaN factor", [](CProjectData& p) { p.gG2 = kNaN; }},
        {"unknown section type", [](CProjectData& p) { p.SectionType = 7; }},
        {"unknown cracking level", [](CProjectData& p) { p.Fissuration = 9; }},
        {"unknown bar type and duration", [](CProjectData& p) { p.TypeArmatures = 9; p.DureeChargement = 9; }},
        {"65535 plies", [](CProjectData& p) { p.nAfi1 = 65535; p.nAfs1 = 65535; p.bAfs1 = 0.4; }},
        {"steel above the section", [](CProjectData& p) { p.zAs1 = 5.0; p.zAs2 = 7.0; }},
        {"zero concrete strength", [](CProjectData& p) { p.fc = 0.0; }},
        {"zero steel strength", [](CProjectData& p) { p.fe = 0.0; }},
        {"unknown arrangement and joint", [](CProjectData& p) { p.VAKDisposition = 200; p.RepriseBeton = 9; }},
        {"section position 7", [](CProjectData& p) { p.SectionPosition = 7; }},
        {"band higher than the section", [](CProjectData& p) { p.nAfi2 = 2; p.bAfi2 = 3.0; p.eAfi2 = -1.0; }},
    };
    // Every spoiled record must clear the overall flag and give the same verdict in all four
    // texts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectData p = Reference::Rectangle();
        c.spoil(p);
        Verify(p);
        EXPECT_EQ(p.bVerifOk, 0);
        for (const std::string* text : {&p.Els.VerifELSMessage, &p.Elu.VerifELUMessage, &p.Elu.VerifELUTMessage,
                                        &p.EluA.VerifELUMessage})
            EXPECT_EQ(*text, "#386#");
    }
}
