// The report variables: names, order and texts that the note templates read.
#include "note/CReportBuilder.h"

#include "drawing/DrawInteractionDiagram.h"
#include "drawing/RtfPicture.h"
#include "engine/InteractionDiagram.h"
#include "engine/Verification.h"
#include "fixtures/ReferenceSections.h"
#include "fixtures/ScopedLocale.h"
#include "fixtures/TempDir.h"
#include "project/CProjectData.h"
#include "project/ReinforcementSystem.h"
#include "project/CUnitTable.h"
#include "base/Cp1252.h"
#include "base/FileHelpers.h"
#include "shell/Languages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace {

// Value returns this marker for a variable the table lacks. It is distinct from "" and " ", which
// the builder itself writes.
const std::string kAbsent = "<absent>";
// The builder receives this date as it stands and must print it back unchanged as "Date".
const char* const kDate = "05/03/2024 14:07";
constexpr double kPi = 3.14159265358979323846;

using Edit = std::function<void(CProjectData&)>;
using Expected = std::vector<std::pair<std::string, std::string>>;

// A record edited from a start, and the values its table must then hold.
struct EditCase {
    const char* name;
    Edit edit;
    Expected expected;
};

class ReportBuilderTest : public ::testing::Test {
protected:
    // The units and languages are process-wide, so they are put back after each test, or one
    // test's choice would change the next test's output.
    void TearDown() override
    {
        AppUnits().Rebuild(kDefaultUnitCodes, kDefaultUnitDecimals);
        AppLanguages().Clear();
    }

    void Build(const CProjectData& project)
    {
        // Each Build starts from an empty table, so no variable of a previous build survives; the
        // kAbsent checks rely on this.
        m_table = CTemplateProcessor();
        CReportBuilder(project, kDate, "").Build(m_table);
    }

    // The value of a variable whatever the case of its name, or kAbsent.
    std::string Value(const std::string& name) const
    {
        std::string value;
        // The table stores names in upper case, so the name is upper-cased with Cp1252Upper before
        // the lookup.
        return m_table.Lookup(Cp1252Upper(name), value) ? value : kAbsent;
    }

    void ExpectValues(const Expected& expected) const
    {
        for (const auto& [name, value] : expected)
            EXPECT_EQ(Value(name), value) << name;
    }

    template <std::size_t N>
    void RunEdits(const EditCase (&cases)[N], void (*start)(CProjectData&) = [](CProjectData&) {})
    {
        for (const EditCase& c : cases) {
            SCOPED_TRACE(c.name);
            CProjectData p;
            start(p);
            c.edit(p);
            Build(p);
            ExpectValues(c.expected);
        }
    }

    std::string Expand(const std::string& text)
    {
        std::string output;
        // EXPECT_TRUE does not stop the test, so the output is returned even when the expansion
        // fails.
        EXPECT_TRUE(m_table.Expand(text, output).ok);
        return output;
    }

    // A table where every text is "T" and its key, so choices show which key they took.
    static void LoadNumberedTexts()
    {
        CLanguageTexts texts;
        // Keys 200 to 449 each map to "T" and their number, so a choice shows which key it took;
        // keys outside that range have no text.
        for (long key = 200; key < 450; ++key)
            texts.Add(key, "T" + std::to_string(key));
        AppLanguages().Clear();
        AppLanguages().Append(texts, "Test", "", "");
        AppLanguages().SetCurrentIndex(0);
    }

    CTemplateProcessor m_table;
};

// One steel layer at the bottom and one fabric face layer under it, as the engine lists them.
void SetLayers(CProjectData& p)
{
    // One steel layer of 12 cm² at 0.05 m and one fabric face layer of two plies, 0.30 m wide.
    p.SteelLayers = {{12.0e-4, 0.05, "As1"}};
    FabricLayer face;
    face.name = "Afi1";
    face.plies = 2;
    face.width = 0.30;
    p.FabricLayers = {face};
}

void MarkSolved(CxFlcSolution& solution, std::vector<double> stresses)
{
    // bInvalid = 0 marks the solution as solved; the stresses are listed one per layer, in layer
    // order.
    solution.bInvalid = 0;
    solution.SigLayer = std::move(stresses);
}

} // namespace

TEST_F(ReportBuilderTest, FabricLayersAreNumberedInVisitingOrder)
{
    // With numbered texts, an empty fabric list shows key 444 as its first name.
    LoadNumberedTexts();
    const EditCase cases[] = {
        {"only Afi1",
         [](CProjectData& p) { p.nAfi1 = 3; p.bAfi1 = 0.30; },
         {{"NameAf1", "Afi1"}, {"nAf1", "3"}, {"bAf1", "0.300"}, {"eAf1", " "}, {"Af1", "3.87"},
          {"NameAf2", kAbsent}}},
        {"Afs3 on a T section",
         [](CProjectData& p) { p.SectionType = kTSection; p.nAfs3 = 1; p.bAfs3 = 0.20; },
         {{"NameAf1", "T444"}, {"nAf1", " "}, {"bAf1", " "}, {"eAf1", " "}, {"Af1", " "}}},
        {"Afs3 and Afi3 on an I section, bands doubled",
         [](CProjectData& p) {
             p.SectionType = kISection;
             p.nAfi1 = 1; p.bAfi1 = 0.50;
             p.nAfi3 = 1; p.bAfi3 = 0.15;
             p.nAfs3 = 1; p.bAfs3 = 0.20;
             p.nAfs2 = 2; p.bAfs2 = 0.10; p.eAfs2 = 0.15;
         },
         {{"NameAf1", "Afs2"}, {"eAf1", "0.150"}, {"Af1", "1.72"},
          {"NameAf2", "Afs3"}, {"eAf2", " "}, {"Af2", "1.72"},
          {"NameAf3", "Afi3"}, {"Af3", "1.29"},
          {"NameAf4", "Afi1"}, {"Af4", "2.15"}, {"NameAf5", kAbsent}}},
        {"plies without width, width without plies",
         [](CProjectData& p) { p.nAfi1 = 2; p.bAfi1 = 1e-11; p.bAfs1 = 0.30; },
         {{"NameAf1", "T444"}, {"Af1", " "}}},
    };
    RunEdits(cases);
}

TEST_F(ReportBuilderTest, SteelLevelsKeepTheirOwnLabels)
{
    CProjectData p;
    p.As2 = 3.14e-4; p.zAs2 = 0.10;
    p.As4 = 6.28e-4; p.zAs4 = 0.75;
    Build(p);
    // The steel entries close up: As2 and As4 become entries 1 and 2, each keeping its own label,
    // and entry 3 does not exist.
    ExpectValues({{"zAs1", "zAs2 : 0.100 m"}, {"As1", "As2 : 3.14 cm\xB2"},
                  {"zAs2", "zAs4 : 0.750 m"}, {"As2", "As4 : 6.28 cm\xB2"}, {"zAs3", kAbsent}});

    LoadNumberedTexts();
    Build(CProjectData());
    // With no steel, entry 1 shows key 445 as its level and a blank section.
    ExpectValues({{"zAs1", "T445"}, {"As1", " "}, {"zAs2", kAbsent}});
}

TEST_F(ReportBuilderTest, TransverseSteelOnlyWhenPresent)
{
    CProjectData p;
    Build(p);
    ExpectValues({{"bAtSt", "0"}, {"AtSt", kAbsent}, {"Alphas", kAbsent}});
    // Without transverse steel AtSt is not defined, so expanding it gives the template's error
    // marker.
    EXPECT_EQ(Expand("[@=AtSt@]"), "[@Erreur=>=AtSt@]");

    p.AtSt = 0.0012;
    p.Alphas = kPi / 2;
    Build(p);
    // 0.0012 m²/m prints as 12.00 cm²/m, and π/2 prints as 90.000 deg.
    ExpectValues({{"bAtSt", "1"}, {"AtSt", "12.00 cm\xB2/m"}, {"Alphas", "90.000 deg"}});
}

TEST_F(ReportBuilderTest, LoadsAreDashedWhenZero)
{
    // Forces in kN and moments in kN·m. Values are dashed only when zero at the shown decimals:
    // 0.00001 MN prints as 0.010 kN, while −5e-11 MN rounds to zero and is dashed.
    AppUnits().Choose(kForceGroup, 21, 3); // kN and kN.m
    CProjectData p;
    p.NG1 = 0.00001;
    p.MQ1 = 0.0123;
    p.VQ2 = -5e-11;
    p.NQ2 = -0.25;
    Build(p);
    ExpectValues({{"MG1", "-"}, {"MQ1", "12.300"}, {"NG1", "0.010"}, {"NQ2", "-250.000"}, {"VQ2", "-"}});
}

TEST_F(ReportBuilderTest, NumbersThatAreNotNumbersPrintAsDashes)
{
    // A damaged project file can hold them; the note must not print "nan m".
    CProjectData p;
    // NaN and both infinities must print as a bare dash.
    p.h = std::nan("");
    p.fc = HUGE_VAL;
    p.gG2 = std::nan("");
    p.EffortsAuCDG = false;
    p.zp = -HUGE_VAL;
    Build(p);
    ExpectValues({{"h", "h : -"}, {"fc", "-"}, {"gG2", "-"}, {"zp", "-"}});
}

TEST_F(ReportBuilderTest, DimensionsFollowTheSectionType)
{
    struct Case {
        const char* name;
        std::int32_t type;
        Expected expected;
    };
    // Each section type shows only its own dimensions and blanks the others; an unknown type
    // defines none of them but still prints its number.
    const Case cases[] = {
        {"rectangle", kRectangle,
         {{"bi", " "}, {"hi", " "}, {"bs", " "}, {"hs", " "}, {"bn", "bn : 0.250 m"}, {"b", "b : 0.300 m"},
          {"h", "h : 0.900 m"}}},
        {"T section", kTSection,
         {{"bi", " "}, {"hi", " "}, {"bs", "bs : 1.200 m"}, {"hs", "hs : 0.150 m"}, {"b", "b : 0.300 m"}}},
        {"I section", kISection,
         {{"bi", "bi : 0.600 m"}, {"hi", "hi : 0.200 m"}, {"bs", "bs : 1.200 m"}, {"h", "h : 0.900 m"}}},
        {"unknown type", 7,
         {{"SectionType", "7"}, {"bi", kAbsent}, {"bs", kAbsent}, {"bn", kAbsent}, {"b", kAbsent},
          {"h", kAbsent}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectData p;
        p.SectionType = c.type;
        p.b = 0.30; p.h = 0.90; p.bn = 0.25;
        p.bs = 1.20; p.hs = 0.15; p.bi = 0.60; p.hi = 0.20;
        Build(p);
        ExpectValues(c.expected);
    }
}

TEST_F(ReportBuilderTest, ChoicesAreLanguageTexts)
{
    LoadNumberedTexts();
    const EditCase cases[] = {
        {"first choices",
         [](CProjectData& p) { p.TypeArmatures = 0; p.DureeChargement = 0; p.EffortsAuCDG = false; },
         {{"RepriseBeton", "T311"}, {"bVAKDisposition", "0"}, {"VAKDisposition", "T305"},
          {"SectionPosition", "T314"}, {"bSectionPosition", "0"}, {"Fissuration", "T204"}, {"TypeArmatures", "T207"},
          {"DureeChargement", "T229"}, {"zp", "0.000 m"}}},
        {"last choices",
         [](CProjectData& p) {
             p.RepriseBeton = 2; p.VAKDisposition = 5; p.SectionPosition = 1; p.Fissuration = 2;
             p.TypeArmatures = 2; p.DureeChargement = 2; p.zp = 0.40; p.EffortsAuCDG = true;
         },
         {{"RepriseBeton", "T313"}, {"bVAKDisposition", "1"}, {"VAKDisposition", "T310"},
          {"SectionPosition", "T315"}, {"bSectionPosition", "1"}, {"Fissuration", "T206"}, {"TypeArmatures", "T209"},
          {"DureeChargement", "T231"}, {"zp", "0.400 m (T228)"}}},
        {"values outside the choices",
         [](CProjectData& p) {
             p.RepriseBeton = 3; p.VAKDisposition = 6; p.Fissuration = 3; p.TypeArmatures = 255;
             p.DureeChargement = 3;
         },
         {{"RepriseBeton", ""}, {"bVAKDisposition", "1"}, {"VAKDisposition", ""}, {"Fissuration", ""},
          {"TypeArmatures", ""}, {"DureeChargement", ""}}},
    };
    RunEdits(cases);
}

TEST_F(ReportBuilderTest, NumbersIgnoreTheLocale)
{
    // A French locale would write decimal commas, yet the numbers must keep points.
    const ScopedLocale french(kFrenchLocale);
    // Stress unit 40 with no decimals, so fc prints as "25 MPa".
    AppUnits().Choose(kStressGroup, 40, 0);
    CProjectData p;
    p.gG1 = 1.35; p.gQ1 = 1.5; p.gG2 = 0.0; p.gQ3 = 0.8;
    p.fc = 25.0;
    p.Projet = "Pont \xE0 poutres";
    Build(p);
    ExpectValues({{"gG1", "1.35"}, {"gQ1", "1.50"}, {"gG2", "0.00"}, {"gQ3", "0.80"}, {"fc", "25 MPa"},
                  {"Projet", "Pont \xE0 poutres"}, {"Date", kDate}, {"SectionType", "0"}});
}

// In phase 2 the strengthened figure comes first and the figure before strengthening in
// parentheses. The fabric row has no figure before strengthening, and phase 1 compares nothing.
TEST_F(ReportBuilderTest, ServiceComparesBothSectionsInPhase2)
{
    CProjectData p;
    p.SectionPosition = 1;
    SetLayers(p);
    ElsResult& now = p.Els;
    ElsResult& before = p.ElsBefore;
    now.bRange1Done = now.bSol1Tried = 1;
    now.M1minEls = 0.5;
    MarkSolved(now.Sol1, {-150.0});
    for (ElsResult* r : {&now, &before})
        r->bRange2Done = r->bSol2Tried = 1;
    now.M2minEls = 1.234;
    before.M2minEls = 1.1;
    MarkSolved(now.Sol2, {-200.0, -50.0});
    MarkSolved(before.Sol2, {-210.0});
    now.Sol2.Sigbc = 10.0;
    before.Sol2.Sigbc = 11.0;
    Build(p);
    ExpectValues({{"M1minEls", "0.500 MN.m"}, {"Lit1Els1", "As1"}, {"Sig1Els1", "-150.00"}, {"Lit1Els2", kAbsent},
                  {"M2minEls", "1.234 (1.100) MN.m"}, {"Sigbc2Els", "10.00 (11.00) MPa"},
                  {"Lit2Els1", "As1"}, {"z2Els1", "0.050"}, {"Sig2Els1", "-200.00 (-210.00) "},
                  {"Lit2Els2", "Afi1"}, {"z2Els2", "0.000"}, {"Sig2Els2", "-50.00"}});

    // Without SectionPosition 1 the parentheses disappear.
    p.SectionPosition = 0;
    Build(p);
    ExpectValues({{"M2minEls", "1.234 MN.m"}, {"Sig2Els1", "-200.00"}});
}

// Every value beyond its limit is marked with the limit, the half of a pair on its own.
TEST_F(ReportBuilderTest, ValuesBeyondTheirLimitsAreMarked)
{
    // Both service records get the same limits; only the maximum phase-2 moment differs, 1.2 after
    // and 0.9 before.
    CProjectData p;
    p.SectionPosition = 1;
    SetLayers(p);
    for (ElsResult* r : {&p.Els, &p.ElsBefore}) {
        r->bRange2Done = r->bSol2Tried = 1;
        r->SigmaAsMin = -205.0;
        r->SigmaAsMax = 400.0;
        r->SigmabcMax = 10.5;
        r->SigmaAfMax = -40.0;
        r->M2Els = 1.0;
        r->M2minEls = -1.5;
    }
    p.Els.M2maxEls = 1.2;
    p.ElsBefore.M2maxEls = 0.9;
    MarkSolved(p.Els.Sol2, {-200.0, -50.0});
    MarkSolved(p.ElsBefore.Sol2, {-210.0});
    p.Els.Sol2.Sigbc = 10.0;
    p.ElsBefore.Sol2.Sigbc = 11.0;

    EluResult& r = p.Elu;
    r.bRangeDone = r.bSolTried = 1;
    r.MElu = 0.6;
    r.MminElu = -0.2;
    r.MmaxElu = 0.5;
    MarkSolved(r.Sol, {-400.0, -60.0});
    r.Sol.EpsLayer = {-0.01, -0.0008};
    // The fabric's area factor and modulus are copied into the result, as the BAEL check writes
    // them, so the fabric stresses can be worked out.
    r.FabricAreaFactor = BuiltInSystem().ultimateFactor; // as the BAEL check writes it
    r.FabricModulus = BuiltInSystem().modulus;
    r.Tau_af = {-2.5}; // read by anchorage at this end
    r.Beta_u = kPi / 6;
    r.VElu = -0.5;
    r.Vb = 0.2;
    r.Vs = 0.2;
    // V is compared in absolute value with Vb + Vs = 0.4, and the anchorage stress −2.5 with 2.00.
    Build(p);
    ExpectValues({{"Sig2Els1", "-200.00 (-210.00 < -205.00) "}, {"Sigbc2Els", "10.00 (11.00 > 10.50) MPa"},
                  {"Sig2Els2", "-50.00 < -40.00"}, {"M2Els", "1.000 > 0.900 MN.m"},
                  {"MElu", "0.600 > 0.500 MN.m"}, {"TauElu2", "-2.50 > 2.00"}, {"V", "-0.500 > 0.400 MN"}});

    // Within their limits, the same values stand alone.
    p.ElsBefore.M2maxEls = 1.1;
    p.ElsBefore.Sol2.SigLayer = {-190.0};
    p.ElsBefore.Sol2.Sigbc = 10.5;
    p.Els.Sol2.SigLayer = {-200.0, -40.0};
    r.MElu = -0.2;
    r.Tau_af = {2.0};
    r.Vs = 0.3;
    Build(p);
    ExpectValues({{"Sig2Els1", "-200.00 (-190.00) "}, {"Sigbc2Els", "10.00 (10.50) MPa"}, {"Sig2Els2", "-40.00"},
                  {"M2Els", "1.000 MN.m"}, {"MElu", "-0.200 MN.m"}, {"TauElu2", "2.00"}, {"V", "-0.500 MN"}});
}

TEST_F(ReportBuilderTest, UltimateRowsOfSideBandsAndFaces)
{
    CProjectData p;
    SetLayers(p);
    FabricLayer band;
    band.name = "Afi2";
    band.lower = 0.05;
    band.upper = 0.20;
    band.middle = 0.125;
    p.FabricLayers.insert(p.FabricLayers.begin(), band);
    EluResult& r = p.Elu;
    r.bRangeDone = r.bSolTried = 1;
    // The band's own stress and strain entries are not what its rows show; its two rows take the
    // plane at its lower and upper edges.
    MarkSolved(r.Sol, {-400.0, 3.0, -80.0});
    r.Sol.EpsLayer = {-0.01, 0.5, -0.0009};
    // ε(z) = −0.002 + 0.02 z, so ε(0.05) = −0.001 (−1.00 ‰) and ε(0.20) = +0.002 (2.00 ‰). The
    // stress at the lower edge is 105000 × (−0.001) / 1.25 = −84 MPa; the compressed top takes
    // none.
    r.Sol.StrainPlane = CxLine(-0.002, 0.02); // tension at the band's bottom, compression at its top
    r.FabricAreaFactor = BuiltInSystem().ultimateFactor;
    r.FabricModulus = BuiltInSystem().modulus;
    r.Tau_ef = {1.5, 0.0};
    // Without SectionPosition 1 the anchorage stresses are not shown: the band's rows take
    // Tau_ef[0], the face's row stays blank, and the accidental rows are blank because that check
    // never ran.
    r.Tau_af = {9.0, 9.0};
    Build(p);
    // The fabric's stress is its force over its nominal area: Ef ε / 1.25.
    ExpectValues({{"LitElu1", "As1"}, {"EpsElu1", "-10.00"}, {"SigElu1", "-400.00"}, {"TauElu1", " "},
                  {"LitElu2", "Afi2"}, {"zElu2", "0.050"}, {"EpsElu2", "-1.00"}, {"SigElu2", "-84.00"},
                  {"TauElu2", "1.50"},
                  {"LitElu3", "Afi2"}, {"zElu3", "0.200"}, {"EpsElu3", "2.00"}, {"SigElu3", "0.00"},
                  {"TauElu3", "1.50"},
                  {"LitElu4", "Afi1"}, {"zElu4", "0.000"}, {"EpsElu4", "-0.90"}, {"SigElu4", "-75.60"},
                  {"TauElu4", " "}, {"LitElu5", kAbsent},
                  {"LitEluA1", " "}, {"hCompEluA", "-"}});
}

TEST_F(ReportBuilderTest, UltimateComparesSteelButNotFabric)
{
    CProjectData p;
    p.SectionPosition = 1;
    SetLayers(p);
    for (EluResult* r : {&p.EluA, &p.EluABefore})
        r->bRangeDone = r->bSolTried = 1;
    MarkSolved(p.EluA.Sol, {-400.0, -60.0});
    MarkSolved(p.EluABefore.Sol, {-430.0});
    p.EluA.Sol.EpsLayer = {-0.01, -0.0008};
    p.EluABefore.Sol.EpsLayer = {-0.012};
    p.EluA.FabricAreaFactor = BuiltInSystem().ultimateFactor;
    p.EluA.FabricModulus = BuiltInSystem().modulus;
    p.EluA.dzElu = 0.7;
    p.EluABefore.dzElu = 0.6;
    p.EluA.Tau_af = {0.8};
    p.EluA.Tau_ef = {1.9};
    Build(p);
    // The steel row compares before and after; the fabric row stands alone, at 105000 × (−0.0008)
    // / 1.25 = −67.20 MPa, with its anchorage stress 0.80 because SectionPosition is 1.
    ExpectValues({{"dzEluA", "0.700 (0.600) m"}, {"MminEluA", "0.000 (0.000) MN.m"},
                  {"EpsEluA1", "-10.00 (-12.00) "}, {"SigEluA1", "-400.00 (-430.00) "},
                  {"EpsEluA2", "-0.80"}, {"SigEluA2", "-67.20"}, {"TauEluA2", "0.80"},
                  {"dzElu", "0.000 (0.000) m"}, {"MminElu", "-"}});
}

TEST_F(ReportBuilderTest, DashesAndBlanksWhereChecksStopped)
{
    // Where nothing was reached, number cells print "-", row cells print " ", and only one row
    // exists.
    const Expected unreached = {
        {"M1minEls", "-"}, {"M1maxEls", "-"}, {"hComp1Els", "-"}, {"Sigbc1Els", "-"}, {"Lit1Els1", " "},
        {"z1Els1", " "}, {"Sig1Els1", " "}, {"M2minEls", "-"}, {"Sigbc2Els", "-"}, {"Lit2Els1", " "},
        {"MminElu", "-"}, {"MmaxElu", "-"}, {"hCompElu", "-"}, {"EpsbcElu", "-"}, {"SigbcElu", "-"},
        {"zbcElu", "-"}, {"zAftElu", "-"}, {"LitElu1", " "}, {"zElu1", " "}, {"EpsElu1", " "},
        {"SigElu1", " "}, {"TauElu1", " "}, {"MmaxEluA", "-"}, {"TauEluA1", " "}, {"LitElu2", kAbsent}};
    const EditCase cases[] = {
        {"no range", [](CProjectData&) {}, unreached},
        {"range without a solution",
         [](CProjectData& p) {
             p.Els.bRange1Done = p.Els.bSol1Tried = 1;
             p.Els.M1minEls = -0.25;
             // Once the range is done, its bounds print even though the solver found no plane;
             // values taken from the plane stay dashed.
             p.Elu.bRangeDone = p.Elu.bSolTried = 1; // the solver failed: Sol stays invalid
         },
         {{"M1minEls", "-0.250 MN.m"}, {"hComp1Els", "-"}, {"Lit1Els1", " "}, {"MminElu", "0.000 MN.m"},
          {"hCompElu", "-"}, {"LitElu1", " "}}},
        {"neither section reached",
         [](CProjectData& p) { p.SectionPosition = 1; },
         {{"M2minEls", "-"}, {"hComp2Els", "-"}, {"Lit2Els1", " "}, {"MminElu", "-"}, {"zAftElu", "-"},
          {"LitElu1", " "}, {"dzElu", "0.000 (0.000) m"}}},
    };
    RunEdits(cases, SetLayers);
}

// A compared section shows each state's own figures; a dash marks only the state that
// did not get that far, and fabric rows need the strengthened section's solution.
TEST_F(ReportBuilderTest, ComparedSectionsShowTheStateThatHasAValue)
{
    // Each helper fills one state as a finished check would, with a valid phase-2 or ultimate
    // solution.
    const auto solveService = [](ElsResult& r, double hComp, std::vector<double> stresses) {
        r.bRange2Done = r.bSol2Tried = 1;
        r.M2minEls = -0.5;
        r.Sol2.hComp = hComp;
        MarkSolved(r.Sol2, std::move(stresses));
    };
    const auto solveUltimate = [](EluResult& r, double zAft, std::vector<double> strains) {
        r.bRangeDone = r.bSolTried = 1;
        r.MmaxElu = 1.25;
        r.zAftElu = zAft;
        MarkSolved(r.Sol, {-400.0, -60.0});
        r.Sol.EpsLayer = std::move(strains);
    };
    const auto compared = [](CProjectData& p) {
        SetLayers(p);
        p.SectionPosition = 1;
    };
    const EditCase cases[] = {
        {"before strengthening failed",
         [&](CProjectData& p) {
             solveService(p.Els, 0.25, {-200.0, -50.0});
             p.ElsBefore.bRange2Done = 1;
             p.ElsBefore.M2minEls = -0.4;
             solveUltimate(p.Elu, 0.03, {-0.01, -0.008});
             p.EluBefore.bRangeDone = 1;
             // The range was done but no plane was found, so its range figures print while its
             // plane figures show "(-)".
             p.EluBefore.bSolTried = 1; // the solver found no plane
         },
         {{"M2minEls", "-0.500 (-0.400) MN.m"}, {"hComp2Els", "0.250 (-) m"}, {"Sig2Els1", "-200.00 (-) "},
          {"Lit2Els2", "Afi1"}, {"Sig2Els2", "-50.00"},
          {"MmaxElu", "1.250 (0.000) MN.m"}, {"hCompElu", "0.000 (-) m"}, {"zAftElu", "0.030 (-) m"},
          {"EpsElu1", "-10.00 (-) "}, {"LitElu2", "Afi1"}, {"EpsElu2", "-8.00"}}},
        {"after strengthening failed",
         [&](CProjectData& p) {
             solveService(p.ElsBefore, 0.30, {-210.0});
             solveUltimate(p.EluBefore, 0.05, {-0.012});
         },
         {{"M2minEls", "- (-0.500) MN.m"}, {"hComp2Els", "- (0.300) m"}, {"Lit2Els1", "As1"},
          {"Sig2Els1", "- (-210.00) "}, {"Lit2Els2", kAbsent},
          {"MminElu", "- (0.000) MN.m"}, {"MmaxElu", "- (1.250) MN.m"}, {"zAftElu", "- (0.050) m"},
          {"LitElu1", "As1"}, {"EpsElu1", "- (-12.00) "}, {"SigElu1", "- (-400.00) "}, {"TauElu1", " "},
          {"LitElu2", kAbsent}}},
    };
    // After strengthening failed, the rows follow the record before strengthening: only its steel
    // row, with no fabric row.
    RunEdits(cases, compared);
}

TEST_F(ReportBuilderTest, ShearBlock)
{
    CProjectData p;
    p.Asection = 0.32;
    p.Ssection = 0.032;
    p.Isection = 0.0170667;
    p.zf = 0.70;
    p.SigmaFu = 800.0;
    p.Elu.VElu = 0.45;
    p.Elu.Vb = 0.25;
    p.Elu.Vs = 0.25;
    p.Elu.Sigma_xu = 1.2;
    p.Elu.Beta_u = kPi / 4;
    p.Elu.k = 0.12345;
    p.EluA.VElu = 9.0;
    Build(p);
    // The section figures print with six decimals. Sigma_m shows the same 1.20 as Sigma_xu here,
    // and Sigma_f shows SigmaFu.
    ExpectValues({{"Asection", "0.320000 m\xB2"}, {"Ssection", "0.032000 m3"}, {"Isection", "0.017067 m4"},
                  {"V", "0.450 MN"}, {"Sigma_xu", "1.20 MPa"}, {"Sigma_m", "1.20 MPa"}, {"Sigma_f", "800.00 MPa"},
                  {"Beta_u", "45.000 deg"}, {"k", "0.123"}, {"zf", "0.700 m"}});
    const auto& names = m_table.Names();
    // zf appears in two blocks of the note but is defined only once.
    EXPECT_EQ(std::count(names.begin(), names.end(), "ZF"), 1);

    struct Case {
        const char* name;
        double noFabric;
        double area;
        std::string expected;
    };
    // A nonzero bNoFabricShear prints 0.00 whatever Afsf holds; otherwise a negative Afsf prints
    // "-", and zero or more prints as cm²/m.
    const Case cases[] = {
        {"concrete and steel suffice", 1.0, -1.0, "0.00 cm\xB2/m"},
        {"fabric required", 0.0, 5.0e-4, "5.00 cm\xB2/m"},
        {"no fabric needed by the search", 0.0, 0.0, "0.00 cm\xB2/m"},
        {"no fabric enough", 0.0, -1.0, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.Elu.bNoFabricShear = c.noFabric;
        p.Elu.Afsf = c.area;
        Build(p);
        EXPECT_EQ(Value("Afsf"), c.expected);
    }

    // The fabric laid: its plies, strips and spacing, and the section per length they give.
    EXPECT_EQ(Value("ShearFabricLaid"), "#322#") << "not given";
    // With no strips given, both laid-fabric variables are key 322 shown as its number.
    EXPECT_EQ(Value("AfsfLaid"), "#322#");
    p.nAft = 2;
    p.bAft = 0.1;
    p.sAft = 0.4;
    p.Elu.AfsfLaid = 4.3e-4;
    Build(p);
    // 4.3e-4 m²/m prints as 4.30 cm²/m once plies, width and spacing are given.
    EXPECT_EQ(Value("AfsfLaid"), "4.30 cm\xB2/m");
    EXPECT_EQ(Value("ShearFabricLaid"), "#323#");
}

TEST_F(ReportBuilderTest, VerdictFlagsOfEachCheckAndOfTheWhole)
{
    // Every check flag is set, but bVerifOk is not, so the printed overall flag must come from the
    // check flags.
    const auto allPassed = [](CProjectData& p) {
        for (ElsResult* r : {&p.Els, &p.ElsBefore})
            r->bOk = 1;
        for (EluResult* r : {&p.Elu, &p.EluA, &p.EluBefore, &p.EluABefore})
            r->bOk = 1;
        p.Elu.bShearOk = 1;
    };
    const auto flags = [](const char* service, const char* fundamental, const char* accidental, const char* shear,
                          const char* whole) {
        return Expected{{"bVerifELS", service}, {"bVerifELU", fundamental}, {"bVerifELUA", accidental},
                        {"bVerifELUT", shear}, {"bVerifOk", whole}};
    };
    // The records before strengthening count only with SectionPosition 1. Each printed flag joins
    // the after and before records of its check, and the overall flag joins all four checks.
    const EditCase cases[] = {
        {"every check passed", [](CProjectData&) {}, flags("1", "1", "1", "1", "1")},
        {"the section before strengthening counts only when compared",
         [](CProjectData& p) { p.ElsBefore.bOk = p.EluBefore.bOk = p.EluABefore.bOk = 0; },
         flags("1", "1", "1", "1", "1")},
        {"compared, failed before strengthening",
         [](CProjectData& p) { p.SectionPosition = 1; p.ElsBefore.bOk = 0; p.EluABefore.bOk = 0; },
         flags("0", "1", "0", "1", "0")},
        {"compared, failed after strengthening",
         [](CProjectData& p) { p.SectionPosition = 1; p.Elu.bOk = 0; },
         flags("1", "0", "1", "1", "0")},
        {"shear alone", [](CProjectData& p) { p.Elu.bShearOk = 0; }, flags("1", "1", "1", "0", "0")},
        {"never verified", [](CProjectData& p) { p = CProjectData(); }, flags("0", "0", "0", "0", "0")},
    };
    RunEdits(cases, allPassed);
}

TEST_F(ReportBuilderTest, VerdictsSayWhichStateFails)
{
    CLanguageTexts english;
    ASSERT_TRUE(english.LoadFromFile(VAK_DATA_DIR "/VAK_EN.txt"));
    AppLanguages().Clear();
    AppLanguages().Append(english, "English", "", "");
    AppLanguages().SetCurrentIndex(0);
    // Els, EluBefore and EluABefore pass and the other records keep their defaults. With a
    // comparison, each verdict shows the state that fails, and both states when both fail.
    const auto verdicts = [](CProjectData& p) {
        p.Els.VerifELSMessage = "service now";
        p.ElsBefore.VerifELSMessage = "service before";
        p.Elu.VerifELUMessage = "fundamental now";
        p.EluBefore.VerifELUMessage = "fundamental before";
        p.EluA.VerifELUMessage = "accidental now";
        p.EluABefore.VerifELUMessage = "accidental before";
        p.Els.bOk = p.EluBefore.bOk = p.EluABefore.bOk = 1;
        p.Elu.bShearOk = 1;
        p.VAKDisposition = 1;
        p.Elu.Afsf = 1.12e-4;
        p.Elu.AfsfLaid = 2.87e-4;
        p.Elu.VerifELUTMessage = "shear";
    };
    const EditCase cases[] = {
        {"strengthened section only",
         [](CProjectData&) {},
         {{"VerifELSMessage", "service now"}, {"VerifELUMessage", "fundamental now"},
          {"VerifELUAMessage", "accidental now"}, {"VerifELUTMessage", "VAK needed: Af/sf = 1.12 cm\xB2/m; VAK laid: 2.87 cm\xB2/m"}}},
        {"both sections",
         [](CProjectData& p) { p.SectionPosition = 1; },
         {{"VerifELSMessage", "Before strengthening: service before"},
          {"VerifELUMessage", "After strengthening: fundamental now"},
          {"VerifELUAMessage", "After strengthening: accidental now"}}},
        {"both states fail",
         [](CProjectData& p) { p.SectionPosition = 1; p.EluBefore.bOk = 0; },
         {{"VerifELUMessage", "Before strengthening: fundamental before\nAfter strengthening: fundamental now"}}},
    };
    RunEdits(cases, verdicts);
    // A line break inside a verdict expands to the RTF "\line " control word.
    EXPECT_EQ(Expand("@=VerifELUMessage@"),
              "Before strengthening: fundamental before\\line After strengthening: fundamental now");
}

TEST_F(ReportBuilderTest, ConstantsInTheCurrentUnits)
{
    struct Case {
        const char* name;
        std::uint8_t distanceCode, distanceDecimals, stressCode, stressDecimals, strainCode;
        Expected expected;
    };
    // Fields: distance unit and decimals, stress unit and decimals, strain unit. The ply thickness
    // gets more decimals than chosen when it needs them: 0.00043 m, 0.043 cm, 0.43 mm, and with
    // three chosen decimals 0.430 mm.
    const Case cases[] = {
        {"default units", 0, 3, 40, 2, 52,
         {{"ePli", "0.00043 m"}, {"Ef", "105000.00 MPa"}, {"EpsAfu", "10.00 \x89"}, {"fAfu", "840.00 MPa"},
          {"CoefAf", "1.25"}, {"GammaB", "1.50"}, {"GammaBA", "1.15"}, {"GammaS", "1.15"}, {"GammaSA", "1.00"},
          {"n", "15"}}},
        {"centimetres, kN/m\xB2, per cent", 2, 1, 42, 0, 51,
         {{"ePli", "0.043 cm"}, {"Ef", "105000000 kN/m\xB2"}, {"EpsAfu", "1.00 /100"},
          {"fAfu", "840000 kN/m\xB2"}, {"CoefAf", "1.25"}}},
        {"millimetres with their own decimals", 3, 3, 40, 0, 52, {{"ePli", "0.430 mm"}, {"fAfu", "840 MPa"}}},
        {"millimetres with fewer decimals", 3, 0, 40, 2, 52, {{"ePli", "0.43 mm"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppUnits().Choose(kDistanceGroup, c.distanceCode, c.distanceDecimals);
        AppUnits().Choose(kStressGroup, c.stressCode, c.stressDecimals);
        AppUnits().Choose(kStrainGroup, c.strainCode, 2);
        Build(CProjectData());
        ExpectValues(c.expected);
    }
}

// The design assumptions are the figures the checks use, worked here by hand for
// fc = 30 MPa and fe = 500 MPa.
TEST_F(ReportBuilderTest, AssumptionsAreTheFiguresTheChecksUse)
{
    // The figures below work out as ftj = 0.6 + 0.06 × 30 = 2.4 and SigmabcLimit = 0.6 × 30 = 18.
    // fbu = 0.85 × 30 / (θ × 1.5) = 17.00, and with 1.15 it is 22.17; with θ = 0.85 they are 20.00
    // and 26.09. 110 √(1.6 × 2.4) = 215.56 and 90 √3.84 = 176.36.
    const auto materials = [](CProjectData& p) {
        p.fc = 30.0;
        p.fe = 500.0;
        p.TypeArmatures = 1; // high bond, eta = 1.6
    };
    const EditCase cases[] = {
        {"not harmful cracking, loads over 24 h",
         [](CProjectData& p) { p.Fissuration = 0; p.DureeChargement = 2; },
         {{"ftj", "2.40 MPa"}, {"SigmabcLimit", "18.00 MPa"}, {"Eta", "1.60"}, {"SigmaAsLimit", "-500.00 MPa"},
          {"Theta", "1.00"}, {"fbu", "17.00 MPa"}, {"fbuA", "22.17 MPa"}, {"TauLimit", "2.00 MPa"},
          {"SigmaAfLimit", "-450.00 MPa"}, {"AnchorageLength", "0.100 m"}}},
        {"harmful cracking: 110 sqrt(eta ftj)",
         [](CProjectData& p) { p.Fissuration = 1; }, {{"SigmaAsLimit", "-215.56 MPa"}}},
        {"very harmful cracking: 90 sqrt(eta ftj)",
         [](CProjectData& p) { p.Fissuration = 2; }, {{"SigmaAsLimit", "-176.36 MPa"}}},
        {"loads under an hour: theta = 0.85",
         [](CProjectData& p) { p.DureeChargement = 0; },
         {{"Theta", "0.85"}, {"fbu", "20.00 MPa"}, {"fbuA", "26.09 MPa"}}},
    };
    RunEdits(cases, materials);
}

TEST_F(ReportBuilderTest, SectionPictureIsInsertedAsRtf)
{
    CProjectData p = Reference::Rectangle();
    // Braces, a backslash and é in the project name test the escaping of ordinary text next to the
    // picture.
    p.Projet = "{braces} \\ \xE9";
    Verify(p);
    Build(p);
    const std::string picture = Value("SectionPicture");
    // rfind from position 0 returns 0 only if the text starts with the prefix.
    ASSERT_EQ(picture.rfind("{\\pict\\wmetafile8\\picw", 0), 0u) << picture.substr(0, 40);
    EXPECT_EQ(picture.back(), '}');
    // 5670 twips is ten centimetres, at 567 twips to the centimetre.
    EXPECT_NE(picture.find("\\picwgoal5670\\pichgoal"), std::string::npos) << "ten centimetres wide";
    EXPECT_EQ(Expand("@=SectionPicture@"), picture);
    // A variable holding a picture still tests as non-empty in an IF.
    EXPECT_EQ(Expand("@IF SectionPicture<>@shown@END@"), "shown");
    EXPECT_EQ(Expand("@=Projet@"), "\\{braces\\} \\\\ \\'e9") << "other texts stay escaped";
}

TEST_F(ReportBuilderTest, DiagramPicturesAreInsertedAsRtf)
{
    CProjectData p = Reference::ISection();
    Verify(p);
    Build(p);
    const struct {
        const char* name;
        Combination combination;
    } cases[] = {{"DiagramPictureElu", Combination::Fundamental}, {"DiagramPictureEluA", Combination::Accidental}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string picture = Value(c.name);
        // Each diagram must be exactly the interaction diagram of its combination, drawn and
        // wrapped at 6804 twips, twelve centimetres.
        EXPECT_EQ(picture, PictureToRtf(DrawInteractionDiagram(ComputeInteractionDiagram(p, c.combination)), 6804));
        EXPECT_NE(picture.find("\\picwgoal6804\\pichgoal"), std::string::npos) << "twelve centimetres wide";
        EXPECT_EQ(Expand(std::string("@=") + c.name + "@"), picture) << "not escaped";
    }
    EXPECT_NE(Value("DiagramPictureElu"), Value("DiagramPictureEluA")) << "each check its own diagram";
}

TEST_F(ReportBuilderTest, AnEmptyUnitLeavesNoBlank)
{
    // Strain unit 50 has an empty symbol, so values print with no trailing blank; 0.0035 at three
    // decimals prints 0.004.
    AppUnits().Choose(kStrainGroup, 50, 3);
    CProjectData p;
    p.Elu.bRangeDone = p.Elu.bSolTried = 1;
    p.Elu.Sol.bInvalid = 0;
    p.Elu.Sol.Epsbc = 0.0035;
    Build(p);
    ExpectValues({{"UEps", ""}, {"EpsbcElu", "0.004"}, {"EpsAfu", "0.010"}, {"hCompElu", "0.000 m"}});
}

TEST_F(ReportBuilderTest, UnitSymbolsFollowTheSettings)
{
    // Distance in centimetres with one decimal, so zf = 0.7 m prints as 70.0 cm.
    AppUnits().Choose(kDistanceGroup, 2, 1);
    AppUnits().Choose(kForceGroup, 21, 1);
    CProjectData p;
    p.zf = 0.7;
    Build(p);
    ExpectValues({{"UnitD", "cm"}, {"UnitA", "cm\xB2"}, {"UM", "kN.m"}, {"UF", "kN"}, {"US", "MPa"},
                  {"UEps", "\x89"}, {"zf", "70.0 cm"}});
}

TEST_F(ReportBuilderTest, FixedNamesInOrderAfterAFullVerification)
{
    CProjectData p = Reference::Rectangle();
    p.Alphas = kPi / 2;
    Verify(p);
    ASSERT_TRUE(p.Els.bSol1Tried && p.Els.Sol1.IsValid() && p.Els.bSol2Tried && p.Els.Sol2.IsValid());
    ASSERT_TRUE(p.Elu.bSolTried && p.Elu.Sol.IsValid() && p.EluA.bSolTried && p.EluA.Sol.IsValid());
    Build(p);

    // The fixed names must appear in exactly this order once the numbered families are filtered
    // out.
    const std::vector<std::string> fixed = {
        "Projet", "NomSection", "Affaire", "Note", "Ingenieur", "Date", "SectionType", "bAtSt", "AtSt", "Alphas",
        "Alphaf", "RepriseBeton", "bVAKDisposition", "VAKDisposition", "zf", "SigmaFu", "ShearFabricLaid", "SectionPosition", "bi",
        "hi", "bs", "hs", "bn", "b", "h", "fc", "fe", "Fissuration", "TypeArmatures", "gG1", "gQ1", "gG2", "gQ2",
        "gG3", "gQ3", "DureeChargement", "zp", "MG1", "MQ1", "MG2", "MQ2", "NG1", "NQ1", "NG2", "NQ2", "VG1",
        "VQ1", "VG2", "VQ2", "VerifELSMessage", "SigmabcMax", "SigmaAsMin", "SigmaAsMax", "SigmaAfMax", "N1Els",
        "M1Els", "M1minEls", "M1maxEls", "hComp1Els", "Sigbc1Els", "N2Els", "M2Els", "M2minEls", "M2maxEls",
        "hComp2Els", "Sigbc2Els", "VerifELUAMessage", "NEluA", "MEluA", "dzEluA", "MminEluA", "MmaxEluA",
        "hCompEluA", "EpsbcEluA", "SigbcEluA", "zbcEluA", "zAftEluA", "VerifELUMessage", "NElu", "MElu", "dzElu",
        "MminElu", "MmaxElu", "hCompElu", "EpsbcElu", "SigbcElu", "zbcElu", "zAftElu", "VerifELUTMessage",
        "Asection", "Ssection", "Isection", "Vb", "Vs", "V", "Sigma_xu", "Sigma_m", "Sigma_f", "Tau_u", "Beta_u",
        "k", "Afsf", "AfsfLaid", "UnitD", "UnitA", "UM", "UF", "US", "UEps", "bVerifELS", "bVerifELU", "bVerifELUA",
        "bVerifELUT", "bVerifOk", "ePli", "Ef", "EpsAfu", "fAfu", "CoefAf", "GammaB", "GammaBA", "GammaS",
        "GammaSA", "n", "SectionPicture", "DiagramPictureElu", "DiagramPictureEluA"};
    std::set<std::string> fixedUpper;
    std::vector<std::string> expected;
    for (const std::string& name : fixed) {
        expected.push_back(Cp1252Upper(name));
        fixedUpper.insert(expected.back());
    }
    const std::vector<std::string>& names = m_table.Names();
    std::vector<std::string> actual;
    std::copy_if(names.begin(), names.end(), std::back_inserter(actual),
                 [&](const std::string& n) { return fixedUpper.count(n) != 0; });
    EXPECT_EQ(actual, expected);

    // Each numbered family sits between the fixed names around it.
    const auto position = [&names](const std::string& name) {
        return std::find(names.begin(), names.end(), Cp1252Upper(name)) - names.begin();
    };
    const struct {
        const char* member;
        const char* after;
        const char* before;
    } families[] = {{"NameAf1", "SectionType", "bAtSt"}, {"Af1", "SectionType", "bAtSt"},
                    {"zAs2", "Alphas", "Alphaf"}, {"As2", "Alphas", "Alphaf"},
                    {"Sig1Els2", "Sigbc1Els", "N2Els"}, {"Sig2Els3", "Sigbc2Els", "VerifELUAMessage"},
                    {"TauEluA3", "zAftEluA", "VerifELUMessage"}, {"TauElu3", "zAftElu", "VerifELUTMessage"}};
    for (const auto& f : families) {
        SCOPED_TRACE(f.member);
        ASSERT_LT(position(f.member), static_cast<long>(names.size()));
        EXPECT_LT(position(f.after), position(f.member));
        EXPECT_LT(position(f.member), position(f.before));
    }
    // The rectangle has two steel layers and one fabric layer, so row 3 is the fabric and ultimate
    // row 4 does not exist.
    EXPECT_EQ(Value("Lit2Els3"), "Afi1");
    EXPECT_EQ(Value("LitElu3"), "Afi1");
    EXPECT_EQ(Value("LitElu4"), kAbsent);
}

TEST_F(ReportBuilderTest, TemplatesNameVariablesInAnyCase)
{
    CProjectData p;
    p.Projet = "Pont";
    p.As1 = 3.14e-4;
    p.zAs1 = 0.05;
    p.As2 = 1.57e-4;
    p.zAs2 = 0.75;
    Build(p);
    // Names match in any case, and blanks around the name are allowed.
    EXPECT_EQ(Expand("@=projet@|@=PROJET@|@ = Projet @|@=date@"), "Pont|Pont|Pont|05/03/2024 14:07");
    // Brackets after a family name expand every member, joined by a newline and "\par ".
    EXPECT_EQ(Expand("@=zas[]@"), "zAs1 : 0.050 m\n\\par zAs2 : 0.750 m");
}

TEST_F(ReportBuilderTest, WriteNoteExpandsATemplateFile)
{
    const TempDir dir;
    CProjectData p;
    p.Projet = "Pont";
    p.SectionType = kTSection;
    // The IF compares SectionType with 1 and T is expected, so kTSection must be 1.
    const std::string templatePath = dir.Write("note.rtf", "{\\rtf1 @=Projet@ @IF SectionType=1@T@ELSE@R@END@}");
    const std::string notePath = dir.File("out.rtf");

    const TemplateResult written = WriteNote(p, kDate, "", templatePath, notePath);
    EXPECT_TRUE(written.ok);
    std::string note;
    ASSERT_TRUE(ReadWholeFile(notePath, note));
    EXPECT_EQ(note, "{\\rtf1 Pont T}");

    // A missing template must report failure and leave no output file behind.
    const TemplateResult missing = WriteNote(p, kDate, "", dir.File("none.rtf"), dir.File("other.rtf"));
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(FileExists(dir.File("other.rtf")));
}
