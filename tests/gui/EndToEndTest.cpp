// The program driven as a user drives it: New, a T section with its steel, loads, fabric
// layers and shear arrangement typed into the pages, Vérification, the verdicts read in
// the results window, Save; then the saved project and note are read back, and the note is
// the one vak-cli writes from the saved file.
#include "cli/CliRunner.h"
#include "fixtures/GuiFixture.h"
#include "fixtures/TempDir.h"
#include "note/RtfText.h"
#include "project/ProjectFields.h"
#include "results/CResultsDialog.h"
#include "shell/CMainDialog.h"
#include "shell/CNumEdit.h"
#include "base/FileHelpers.h"
#include "shell/QtText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <regex>

namespace {

// The note with its dates ("13/12/2026 09:56") blanked: two writers need not share a minute.
std::string WithoutDates(const std::string& note)
{
    static const std::regex date(R"(\d\d/\d\d/\d{4} \d\d:\d\d)");
    return std::regex_replace(note, date, "<date>");
}

class EndToEndTest : public GuiFixture {
protected:
    EndToEndTest()
    {
        ShowActive(window);
    }

    template <typename Widget>
    Widget& Child(const QString& name, QWidget* parent = nullptr)
    {
        return FindChild<Widget>(parent ? *parent : window, name);
    }

    void MainTab(int tab) { Child<QTabWidget>("tabs_main").setCurrentIndex(tab); }
    void CalcTab(int tab)
    {
        MainTab(0);
        Child<QTabBar>("tabs").setCurrentIndex(tab);
    }

    // Types into fields of the page on show and moves on, as the user does.
    void Type(std::initializer_list<std::pair<const char*, const char*>> entries)
    {
        for (const auto& [field, text] : entries) {
            TypeInto(Child<CNumEdit>(QStringLiteral("field_") + field), text);
        }
    }

    // Verifies, reads the verdict of each tab and saves under the chosen name.
    // The results window stays open beside the inputs; it is read, saves, and is closed.
    QStringList VerifyReadAndSave(const QString& chosenName)
    {
        MainTab(2);
        QTest::mouseClick(&Child<QPushButton>("button_verification"), Qt::LeftButton);
        auto* results = window.findChild<CResultsDialog*>();
        EXPECT_NE(results, nullptr);
        if (!results)
            return {};
        EXPECT_TRUE(results->isVisible());
        QStringList verdicts;
        auto* tabs = results->findChild<QTabBar*>();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            verdicts << Child<QLabel>("verdictMessage", results).text();
        }
        prompts.files.push_back(chosenName);
        QTest::mouseClick(&Child<QPushButton>("saveButton", results), Qt::LeftButton);
        results->close();
        return verdicts;
    }

    CMainDialog window{context};
};

bool SameInputs(const CProjectData& a, const CProjectData& b)
{
    for (const ProjectField& field : ProjectFields()) {
        const bool same = std::visit([&](auto member) { return a.*member == b.*member; }, field.member);
        if (!same) {
            ADD_FAILURE() << "field " << field.name << " differs";
            return false;
        }
    }
    return true;
}

} // namespace

TEST_F(EndToEndTest, TSectionFromNewToTheSavedNote)
{
    prompts.answers.push_back(true);
    QTest::mouseClick(&Child<QPushButton>("button_new"), Qt::LeftButton);
    EXPECT_EQ(window.windowTitle(), ToQt(GetText(550)) + QStringLiteral("[*] - VAK"));

    CalcTab(0);
    QTest::keyClicks(&Child<QLineEdit>("text_Projet"), "Poutre d'essai");
    Child<QComboBox>("list_SectionType").setCurrentIndex(1);
    CalcTab(1);
    Type({{"b", "0.30"}, {"h", "0.90"}, {"bs", "1.20"}, {"hs", "0.15"},
          {"As1", "3HA20"}, {"zAs1", "0.04"}, {"As2", "2HA20"}, {"zAs2", "0.09"},
          {"As3", "2HA12"}, {"zAs3", "0.45"}, {"As4", "4HA12"}, {"zAs4", "0.86"}, {"AtSt", "4"}});
    CalcTab(2);
    Child<QComboBox>("list_Fissuration").setCurrentIndex(1);
    Type({{"MG1", "0.15"}, {"MQ1", "0.05"}, {"NG1", "0.05"}, {"VG1", "0.10"},
          {"MG2", "0.03"}, {"MQ2", "0.04"}, {"VG2", "0.05"}, {"VQ2", "0.08"}});

    MainTab(2);
    Type({{"nAfi1", "2"}, {"bAfi1", "0.30"}, {"nAfi2", "2"}, {"bAfi2", "0.15"}, {"eAfi2", "0.05"},
          {"nAfs2", "1"}, {"bAfs2", "0.10"}, {"eAfs2", "0.02"}});
    // Chosen as the user chooses: the list is activated, then the window derives.
    QComboBox& arrangements = Child<QComboBox>("list_VAKDisposition");
    const int continuedU = arrangements.findData(4);
    arrangements.setCurrentIndex(continuedU);
    emit arrangements.activated(continuedU);
    QCoreApplication::processEvents();
    EXPECT_EQ(project.VAKDisposition, 4);
    EXPECT_DOUBLE_EQ(project.zf, 0.75);
    EXPECT_EQ(Child<QLabel>("value_zf").text(), "0.750 m");

    TempDir dir;
    const QStringList verdicts = VerifyReadAndSave(ToQt(dir.File("Poutre.VAK")));
    ASSERT_EQ(verdicts.size(), 5);
    EXPECT_EQ(verdicts[0], ToQt(GetText(361)));
    EXPECT_EQ(verdicts[1], ToQt(GetText(362)));
    EXPECT_EQ(verdicts[2], ToQt(GetText(373)));
    EXPECT_EQ(verdicts[4], verdicts[1]) << "the diagram tab opens on the fundamental check";
    EXPECT_EQ(project.bVerifOk, 1);
    EXPECT_NEAR(project.As1, 3 * 0.0003141592653589793, 1e-15);

    EXPECT_EQ(window.windowTitle(), QStringLiteral("poutre.vak[*] - VAK"));
    EXPECT_FALSE(window.isWindowModified()) << "saved with its note";
    CProjectData reloaded;
    ASSERT_TRUE(reloaded.Load(dir.File("poutre.vak")));
    EXPECT_TRUE(SameInputs(reloaded, project));
    std::string note;
    ASSERT_TRUE(ReadWholeFile(dir.File("poutre.rtf"), note));
    EXPECT_NE(note.find("Poutre d'essai"), std::string::npos);
    for (long verdict : {361L, 362L, 373L})
        EXPECT_NE(note.find(RtfEscaped(GetText(verdict))), std::string::npos) << verdict;
    EXPECT_NE(note.find(RtfEscaped(project.Elu.VerifELUTMessage)), std::string::npos);
    EXPECT_EQ(note.find("@Erreur"), std::string::npos);

    // The same note, fingerprint and file name included, from the command line.
    ASSERT_EQ(Cli("note \"" + dir.File("cli.rtf") + "\" \"" + dir.File("poutre.vak") + "\" --lang 1").status, 0);
    std::string cliNote;
    ASSERT_TRUE(ReadWholeFile(dir.File("cli.rtf"), cliNote));
    EXPECT_EQ(WithoutDates(note), WithoutDates(cliNote));
}
