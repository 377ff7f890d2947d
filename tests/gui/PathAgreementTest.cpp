// The same project gives the same verdicts and figures by every path: the core after
// loading the file, the program after opening it and pressing F5 with no tab shown, the
// program after every tab has been shown, vak-cli verify and a row of vak-cli batch. The
// files hold stale derived values (a level of the forces, a lever arm and a stress of the
// shear fabric, a net width that no longer follow the inputs), as older files and other
// tools may; and pressing F5 leaves the project unmodified.
#include "cli/CliRunner.h"
#include "fixtures/GuiFixture.h"
#include "fixtures/TempDir.h"

#include "BatchReport.h"
#include "JsonReport.h"
#include "engine/CheckVerdict.h"
#include "engine/InputCheck.h"
#include "engine/Verification.h"
#include "project/ReinforcementSystem.h"
#include "results/CResultsDialog.h"
#include "shell/CMainDialog.h"
#include "shell/CVerdictStatus.h"

#include <QAction>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>

#include <functional>

namespace {

using json = nlohmann::ordered_json;

struct EditedProject {
    const char* name;
    const char* example;
    std::function<void(CProjectData&)> edit;
};

// Three strips of 90 mm of a 1.2 mm, 165 GPa laminate under the bottom face, bands on
// the side faces for shear.
void LayLaminate(CProjectData& p)
{
    ReinforcementSystem laminate = BuiltInSystem();
    laminate.name = "Lamelle 1.2";
    laminate.kind = kLaminateStrips;
    laminate.modulus = 165000.0;
    laminate.thickness = 0.0012;
    laminate.ruptureStrain = 0.012;
    ApplySystem(p, laminate);
    p.nAfi1 = 3;
    p.bAfi1 = 0.09;
    p.nAfi2 = p.nAfs2 = 0;
    p.VAKDisposition = 3;
}

// Each edit leaves the derived values the file held before it: stale where it matters.
const EditedProject kProjects[] = {
    {"rectangle", "rectangle.vak", [](CProjectData&) {}},
    {"T section", "t-section.vak", [](CProjectData&) {}},
    {"I section", "i-section.vak", [](CProjectData&) {}},
    {"T section, more variable moment: zp from the file is 0", "t-section.vak",
     [](CProjectData& p) { p.MQ2 = 0.07; }},
    {"T section 1.5 m high", "t-section.vak", [](CProjectData& p) { p.h = 1.5; }},
    {"rectangle with U bands for a larger shear", "rectangle.vak",
     [](CProjectData& p) {
         p.VQ2 = 0.20;
         p.VAKDisposition = 2;
         p.nAft = 1;
         p.bAft = 0.1;
         p.sAft = 0.2;
     }},
    {"rectangle 0.6 m high", "rectangle.vak", [](CProjectData& p) { p.h = 0.6; }},
    {"rectangle web 0.3 m wide", "rectangle.vak", [](CProjectData& p) { p.b = 0.3; }},
    {"T section made a rectangle: its arrangement is not offered", "t-section.vak",
     [](CProjectData& p) { p.SectionType = kRectangle; }},
    {"I section, strengthened section only", "i-section.vak", [](CProjectData& p) { p.SectionPosition = 0; }},
    {"I section, forces at a level of their own", "i-section.vak",
     [](CProjectData& p) {
         p.EffortsAuCDG = false;
         p.zp = 0.5;
     }},
    // Eurocode 2: the fabric glued on the strain at bonding, its debonding strain, the
    // truss of the shear; a stale ftj of BAEL's formula left in the file.
    {"rectangle under Eurocode 2", "rectangle.vak", [](CProjectData& p) { p.Reglement = kEurocode2; }},
    {"T section under Eurocode 2, class C, horizontal branch, αe 10", "t-section.vak",
     [](CProjectData& p) {
         p.Reglement = kEurocode2;
         p.ClasseAcier = 2;
         p.PalierHorizontal = 1;
         p.AlphaE = 10.0;
         p.MQ2 = 0.07;
     }},
    {"I section under Eurocode 2, debonding strain given, interface checked", "i-section.vak",
     [](CProjectData& p) {
         p.Reglement = kEurocode2;
         p.EpsFdd = 0.004;
         p.VerifInterface = 1;
         p.K1Applique = 0;
     }},
    {"rectangle under Eurocode 2 with U bands", "rectangle.vak",
     [](CProjectData& p) {
         p.Reglement = kEurocode2;
         p.VQ2 = 0.20;
         p.VAKDisposition = 2;
         p.nAft = 1;
         p.bAft = 0.1;
         p.sAft = 0.2;
     }},
    // A user's laminate: its values travel in the file, under both regulations.
    {"rectangle with laminate strips and side-face bands", "rectangle.vak", [](CProjectData& p) { LayLaminate(p); }},
    {"rectangle with laminate strips under Eurocode 2", "rectangle.vak",
     [](CProjectData& p) {
         LayLaminate(p);
         p.Reglement = kEurocode2;
     }},
};

class PathAgreementTest : public GuiFixture {
protected:
    // The example with its edit, written as it stands: nothing derived again.
    std::string WriteProject(const EditedProject& c)
    {
        CProjectData p;
        EXPECT_TRUE(p.Load(std::string(VAK_EXAMPLES) + "/" + c.example));
        c.edit(p);
        const std::string path = folder.File("project.vak");
        EXPECT_TRUE(p.Save(path).ok);
        return path;
    }

    // Opens the file in a new main window, shows every tab when asked, presses F5 and
    // closes the results window. The verdicts of the status bar must be those of the run.
    json ProgramVerified(const std::string& path, bool everyTab)
    {
        CMainDialog window(context);
        ShowActive(window);
        EXPECT_TRUE(window.OpenFile(QString::fromStdString(path)));
        if (everyTab)
            ShowEveryTab(window);
        PressF5(window);
        EXPECT_FALSE(window.isWindowModified()) << "a calculation changes no input";
        EXPECT_FALSE(window.Document().CanUndo()) << "nor leaves a step to undo";
        ExpectStatusBarVerdicts(window);
        return VerificationJson(project);
    }

    static void ShowEveryTab(CMainDialog& window)
    {
        auto& main = FindChild<QTabWidget>(window, "tabs_main");
        auto& calculation = FindChild<QTabBar>(window, "tabs");
        for (int tab : {2, 1, 0}) {
            main.setCurrentIndex(0);
            calculation.setCurrentIndex(tab);
            main.setCurrentIndex(2);
            main.setCurrentIndex(1);
        }
        main.setCurrentIndex(0);
    }

    static void PressF5(CMainDialog& window)
    {
        QAction* verify = nullptr;
        for (QAction* action : window.menuBar()->findChildren<QAction*>())
            if (action->shortcut() == QKeySequence(Qt::Key_F5))
                verify = action;
        ASSERT_NE(verify, nullptr);
        verify->trigger();
        QApplication::processEvents(); // the window hears of the button the command pressed
        auto* results = window.findChild<CResultsDialog*>();
        ASSERT_NE(results, nullptr);
        EXPECT_TRUE(results->isVisible());
        results->close();
    }

    void ExpectStatusBarVerdicts(CMainDialog& window) const
    {
        const auto* status = window.findChild<CVerdictStatus*>();
        ASSERT_NE(status, nullptr);
        const Check checks[] = {Check::Service, Check::Fundamental, Check::Accidental, Check::Shear};
        const bool refused = !FindInputProblems(project, CheckUse::Verification).empty();
        for (std::size_t i = 0; i < std::size(checks); ++i) {
            const auto expected = refused                        ? CVerdictStatus::Verdict::NotComputed
                                  : CheckPassed(project, checks[i]) ? CVerdictStatus::Verdict::Passed
                                                                  : CVerdictStatus::Verdict::Failed;
            EXPECT_EQ(status->VerdictOf(i), expected) << "check " << i;
        }
    }

    TempDir folder;
};

// What another path gives differently, as a JSON patch: empty when they agree.
json Differences(const json& expected, const json& actual) { return json::diff(expected, actual); }

json ParsedOutput(const CliRun& run)
{
    const json parsed = json::parse(run.out, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << run.out;
    return parsed;
}

} // namespace

TEST_F(PathAgreementTest, EveryPathGivesTheSameVerdictsAndFigures)
{
    for (const EditedProject& c : kProjects) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteProject(c);
        CProjectData core;
        ASSERT_TRUE(core.Load(path));
        Verify(core);
        const json expected = VerificationJson(core);

        EXPECT_EQ(Differences(expected, ProgramVerified(path, false)), json::array()) << "F5 with no tab shown";
        EXPECT_EQ(Differences(expected, ProgramVerified(path, true)), json::array()) << "F5 after every tab";

        // A record the calculation refuses is bad input for the command line: exit 2, its
        // problems listed beside the same refused records, and a batch row of its own.
        const bool refused = !FindInputProblems(core, CheckUse::Verification).empty();
        const CliRun verified = Cli("verify \"" + path + "\" --json");
        EXPECT_EQ(verified.status, refused ? 2 : core.bVerifOk ? 0 : 1);
        json cli = ParsedOutput(verified);
        EXPECT_EQ(cli.contains("InputProblems"), refused);
        cli.erase("InputProblems");
        EXPECT_EQ(Differences(expected, cli), json::array()) << "vak-cli verify";

        const json batch = ParsedOutput(Cli("batch --jsonl \"" + path + "\""));
        json row = {{"file", path}};
        AddResults(row, core, BatchCalculation::Verification, core.bVerifOk != 0);
        if (refused)
            EXPECT_EQ(batch["result"], "error") << "vak-cli batch";
        else
            EXPECT_EQ(Differences(row, batch), json::array()) << "vak-cli batch";
    }
}
