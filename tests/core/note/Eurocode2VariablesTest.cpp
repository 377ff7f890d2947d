// The report variables of a note under Eurocode 2, on the T-section example checked under
// it with the regulation's default parameters. Expected figures are worked by hand from
// EN 1992-1-1 (table 3.1, 3.1.6, 3.2.7, 7.2, annex C), with the French National Annex's
// values, and from CNR-DT 200 R1/2013 4.1.4 for debonding.
#include "note/Eurocode2Variables.h"

#include "engine/Verification.h"
#include "note/CReportBuilder.h"
#include "project/CProjectData.h"
#include "project/CUnitTable.h"
#include "base/Cp1252.h"
#include "shell/Languages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Expected = std::vector<std::pair<std::string, std::string>>;

class Eurocode2VariablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppUnits().Rebuild(kDefaultUnitCodes, kDefaultUnitDecimals);
        CLanguageTexts english;
        ASSERT_TRUE(english.LoadFromFile(VAK_DATA_DIR "/VAK_EN.txt"));
        AppLanguages().Clear();
        AppLanguages().Append(english, "English", "", "");
        AppLanguages().SetCurrentIndex(0);
    }
    void TearDown() override
    {
        AppUnits().Rebuild(kDefaultUnitCodes, kDefaultUnitDecimals);
        AppLanguages().Clear();
    }

    // The T-section example under Eurocode 2, edited, then verified; the record stays for
    // the test to read.
    void Verified(const std::function<void(CProjectData&)>& edit = nullptr)
    {
        m_project = CProjectData();
        ASSERT_TRUE(m_project.Load(VAK_EXAMPLES "/t-section.vak"));
        m_project.Reglement = kEurocode2;
        if (edit)
            edit(m_project);
        Verify(m_project);
        BuildTable();
    }

    void BuildTable()
    {
        m_table = CTemplateProcessor();
        CReportBuilder(m_project, "01/02/2026 09:30", "").Build(m_table);
    }

    std::string Value(const std::string& name) const
    {
        std::string value;
        return m_table.Lookup(Cp1252Upper(name), value) ? value : "<absent>";
    }

    void ExpectValues(const Expected& expected) const
    {
        for (const auto& [name, value] : expected)
            EXPECT_EQ(Value(name), value) << name;
    }

    CProjectData m_project;
    CTemplateProcessor m_table;
};

// A name the note builds earlier keeps its first value: every Eurocode variable must reach
// the note with its own.
TEST_F(Eurocode2VariablesTest, NoNameIsTakenByAnotherVariable)
{
    Verified();
    CTemplateProcessor own;
    AddEurocode2Variables(m_project, own);
    ASSERT_GT(own.Names().size(), 40u);
    for (const std::string& name : own.Names()) {
        std::string value;
        ASSERT_TRUE(own.Lookup(name, value));
        EXPECT_EQ(Value(name), value) << name;
    }
    m_project.Reglement = kBael99;
    BuildTable();
    EXPECT_EQ(Value("fcd"), "<absent>") << "a BAEL note has none of them";
}

// fck 30, fyk 500, class B, inclined branch, k1 applied, αe 15 and the fabric's defaults.
TEST_F(Eurocode2VariablesTest, ParametersAndTheValuesTheyGive)
{
    Verified();
    ExpectValues({{"Regulation", "Eurocode 2 (NF EN 1992-1-1/NA)"}, {"ClasseAcier", "B"}, {"PalierHorizontal", "0"},
                  {"K1Applique", "1"}, {"VerifInterface", "0"}, {"bEpsFddGiven", "0"}, {"AlphaE", "15"},
                  {"EpsFk", "10.00 \x89"}, {"GammaF", "1.10"}, {"EtaA", "0.95"}, {"GammaFd", "1.20"},
                  {"Kq", "1.00"}, {"FactorFC", "1.00"}, {"EpsFdd", "0.00 \x89"},
                  // fcm = 30 + 8; fctm = 0.30 × 30^(2/3) = 2.896; fcd = 30 / 1.5 and 30 / 1.2
                  {"fcm", "38.00 MPa"}, {"fctm", "2.90 MPa"}, {"AlphaCc", "1.00"}, {"fcd", "20.00 MPa"},
                  {"fcdA", "25.00 MPa"}, {"EpsC2", "2.00 \x89"}, {"EpsCu2", "3.50 \x89"}, {"ExponentN", "2.00"},
                  {"k1", "0.60"}, {"k1fck", "18.00 MPa"},
                  // fyd = 500 / 1.15 and 500 / 1.0; class B: k 1.08, εuk 5 %, εud = 0.9 εuk
                  {"fyd", "434.78 MPa"}, {"fydA", "500.00 MPa"}, {"kSteel", "1.08"}, {"EpsUk", "50.00 \x89"},
                  {"EpsUd", "45.00 \x89"}, {"EpsUdRatio", "0.90"}, {"k3", "0.80"}, {"k3fyk", "400.00 MPa"},
                  // ηa εfk / γf = 0.95 × 0.010 / 1.10
                  {"EpsFdRupture", "8.64 \x89"}, {"kG2", "0.10 mm"}, {"LeastWidthRatio", "0.25"},
                  {"GammaSw", "1.15"}, {"fywd", "434.78 MPa"}});
}

TEST_F(Eurocode2VariablesTest, ParametersOfTheOtherChoices)
{
    Verified([](CProjectData& p) {
        p.ClasseAcier = 2;
        p.K1Applique = 0;
        p.VerifInterface = 1;
        p.AlphaE = 9.5;
        p.EtaA = 0.875;
    });
    // Class C: k 1.15, εuk 7.5 %; without k1 the bound is fck itself.
    ExpectValues({{"ClasseAcier", "C"}, {"kSteel", "1.15"}, {"EpsUk", "75.00 \x89"}, {"EpsUd", "67.50 \x89"},
                  {"K1Applique", "0"}, {"k1fck", "30.00 MPa"}, {"VerifInterface", "1"}, {"AlphaE", "9.5"},
                  {"EtaA", "0.875"}});
}

// Afi1: 2 plies (tf 0.86 mm) over the whole bottom face (bf/b = 1, kb = max(1, √(1/2)) = 1).
// ffdd,2 = (1 / 1.2) √(2 × 105000 × 1 × 0.10 × √(38 × 2.896) / 0.86) = 421.8 MPa, εfdd =
// 4.02 ‰ < 8.64 ‰: debonding governs. Given εfdd: 20 ‰ leaves rupture to govern, 3 ‰ governs.
TEST_F(Eurocode2VariablesTest, DesignStrainOfEachFabricLayerAndWhatGovernsIt)
{
    struct Case {
        const char* name;
        double givenDebonding;
        Expected expected;
    };
    const Case cases[] = {
        {"debonding by CNR-DT 200", 0.0,
         {{"LayerName1", "Afi1"}, {"LayerTf1", "0.86 mm"}, {"LayerBfB1", "1.00"}, {"LayerKb1", "1.000"},
          {"LayerEpsFdd1", "4.02 \x89"}, {"LayerEpsFd1", "4.02 \x89"}, {"LayerGoverns1", "debonding"},
          {"LayerFfd1", "421.79 MPa"}, {"LayerName3", "Afs2"}, {"LayerTf3", "0.43 mm"}, {"LayerName4", "<absent>"}}},
        {"rupture below the approval's debonding strain", 0.020,
         {{"bEpsFddGiven", "1"}, {"LayerEpsFdd1", "20.00 \x89"}, {"LayerEpsFd1", "8.64 \x89"},
          {"LayerGoverns1", "rupture"}, {"LayerFfd1", "906.82 MPa"}}},
        {"debonding given by the approval", 0.003,
         {{"LayerEpsFdd1", "3.00 \x89"}, {"LayerEpsFd1", "3.00 \x89"}, {"LayerGoverns1", "debonding (given)"},
          {"LayerFfd1", "315.00 MPa"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Verified([&c](CProjectData& p) { p.EpsFdd = c.givenDebonding; });
        ExpectValues(c.expected);
    }
}

// ε0 is the strain that phase 1 of the service check leaves at the layer's middle; without
// that phase the ultimate check has no fabric law, and the note says so with a dash.
TEST_F(Eurocode2VariablesTest, StrainAtBondingIsThatOfTheFirstServicePhase)
{
    Verified();
    const CxLine& phase1 = m_project.Els.Sol1.StrainPlane;
    for (std::size_t i = 0; i < m_project.FabricLayers.size(); ++i) {
        const FabricLayer& layer = m_project.FabricLayers[i];
        SCOPED_TRACE(layer.name);
        const std::string number = std::to_string(i + 1);
        EXPECT_EQ(Value("LayerEps0" + number), UnitOf(kStrainGroup).Format(phase1.Value(layer.middle), 0, true));
    }
    EXPECT_EQ(Value("LayerEps01"), "-0.80 \x89") << "tension under the sagging moment of G1 + Q1";

    Verified([](CProjectData& p) { p.MG1 = 50.0; }); // phase 1 has no solution
    ExpectValues({{"LayerEps01", "-"}, {"LayerEpsFd1", "-"}, {"LayerFfd1", "-"}, {"LayerGoverns1", "debonding"}});

    Verified([](CProjectData& p) { p.nAfi1 = p.nAfi2 = p.nAfs2 = 0; });
    ExpectValues({{"LayerName1", "no layer"}, {"LayerEps01", " "}});
}

// The ultimate tables: the fabric's own strain beside the section's, its stress Ef (ε − ε0)
// on the area not factored; steel rows leave the fabric's strain blank.
TEST_F(Eurocode2VariablesTest, UltimateRowsShowTheFabricsOwnStrain)
{
    Verified();
    const std::size_t steel = m_project.SteelLayers.size();
    ASSERT_EQ(Value("LitElu" + std::to_string(steel + 1)), "Afi1");
    EXPECT_EQ(Value("EpsfElu1"), " ");
    for (const char* suffix : {"Elu", "EluA"}) {
        SCOPED_TRACE(suffix);
        const std::string row = suffix + std::to_string(steel + 1);
        const double strain = std::atof(Value("Eps" + row).c_str());
        const double own = std::atof(Value("Epsf" + row).c_str());
        const double stress = std::atof(Value("Sig" + row).c_str());
        EXPECT_LT(own, 0.0);
        EXPECT_GT(own, strain) << "the strain at bonding is a tension";
        EXPECT_NEAR(stress, 105000.0 * own / 1000.0, 105000.0 * 0.005 / 1000.0) << "within the rounding of εf";
    }
    EXPECT_EQ(Value("UEpsBracketed"), " [\x89]");
    AppUnits().Choose(kStrainGroup, 50, 3);
    BuildTable();
    EXPECT_EQ(Value("UEpsBracketed"), "") << "no brackets around the plain strain";
}

// The shear of 6.2 as the shear check leaves it in the record.
TEST_F(Eurocode2VariablesTest, ShearOfTheRecord)
{
    Verified();
    EluResult& r = m_project.Elu;
    r.dShear = 0.83;
    r.zShear = 0.747;
    r.RhoL = 0.01052;
    r.SigmaCp = 0.19;
    r.VRdc = 0.121;
    r.VRdmax = 0.95;
    r.CotTheta = 2.5;
    BuildTable();
    ExpectValues({{"dV", "0.830 m"}, {"zV", "0.747 m"}, {"RhoL", "0.0105"}, {"SigmaCp", "0.19 MPa"},
                  {"VRdc", "0.121 MN"}, {"VRdmax", "0.950 MN"}, {"CotTheta", "2.500"}, {"bConcreteAlone", "0"}});
    r.CotTheta = 0.0;
    BuildTable();
    EXPECT_EQ(Value("bConcreteAlone"), "1") << "no truss: the concrete alone carries VEd";
}

} // namespace
