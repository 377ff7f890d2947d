// vak-screenshots OUTDIR EXAMPLES: loads the languages and the example projects as the
// program does and writes PNG pictures of the main window on each tab and sub-tab (at
// its default size and its smallest, and maximised on the first tab), of the dialogs and
// the help window, and of the results window on each tab for a passing and a failing
// example (at its default size and its smallest), and of the calculation page and the
// regulation parameters dialog under Eurocode 2, of the calculation and fabric pages under
// laminates with the strengthening systems dialog, in every language, with distances in
// metres and again in millimetres ("fr_main_calc_project.png", "fr_main_minimum_fabric.png",
// "en_mm_results_failing_minimum_shear.png", "fr_eurocode_minimum_calc_materials.png", ...).
#include "engine/Verification.h"
#include "pages/CAboutDialog.h"
#include "pages/COptionsDialog.h"
#include "pages/CRegulationDialog.h"
#include "pages/CSystemsDialog.h"
#include "project/CProjectData.h"
#include "project/CUnitTable.h"
#include "results/CResultsDialog.h"
#include "shell/AppContext.h"
#include "shell/CHelpWindow.h"
#include "shell/CMainDialog.h"
#include "shell/CPage.h"
#include "shell/DialogUnits.h"
#include "shell/LanguageLoader.h"
#include "shell/Languages.h"
#include "shell/Prompts.h"
#include "shell/QtText.h"

#include <QApplication>
#include <QDir>
#include <QTabBar>

#include <clocale>
#include <cstdio>
#include <iterator>

namespace {

// No one is there to answer: questions get No, messages go to the error output.
class UnattendedPrompts : public Prompts {
public:
    bool AskYesNo(QWidget*, const QString& title, const QString& text) override
    {
        Report(title, text);
        return false;
    }
    SaveChoice AskSaveChanges(QWidget*, const QString& title, const QString& text) override
    {
        Report(title, text);
        return SaveChoice::Discard;
    }
    void Tell(QWidget*, const QString& title, const QString& text, Icon) override { Report(title, text); }
    std::optional<QString> OpenFileName(QWidget*, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> SaveFileName(QWidget*, const QString&, const QString&, const QString&,
                                        const QString&) override
    {
        return std::nullopt;
    }
    void Beep() override {}
    bool OpenDocument(const QString&) override { return false; }
    bool CanOpenRtf() override { return false; }
    bool ChoosePrinter(QWidget*, QPrinter&) override { return false; }

private:
    static void Report(const QString& title, const QString& text)
    {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
    }
};

// The file names start with the language's tag.
QString LanguageTag(int language)
{
    const char* tags[] = {"fr", "en"};
    return language < 2 ? QString::fromLatin1(tags[language]) : QStringLiteral("language%1").arg(language + 1);
}

bool Capture(QWidget& window, const QString& path)
{
    QApplication::processEvents();
    if (window.grab().save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(path));
    return false;
}

// The calculation page on each of its own tabs.
bool CaptureCalcTabs(CMainDialog& window, const QString& prefix)
{
    window.ShowPage(0);
    auto* tabs = window.Page(0)->findChild<QTabBar*>();
    if (!tabs) {
        std::fprintf(stderr, "the calculation page has no tab bar\n");
        return false;
    }
    const char* subPages[] = {"project", "section", "materials"};
    bool ok = true;
    for (int tab = 0; tab < tabs->count() && tab < 3; ++tab) {
        tabs->setCurrentIndex(tab);
        ok = Capture(window, prefix + "calc_" + subPages[tab] + ".png") && ok;
    }
    return ok;
}

// Every page of the main window as it stands: the calculation page's own tabs, then the
// determination and fabric pages.
bool CaptureMainPages(CMainDialog& window, const QString& prefix)
{
    bool ok = CaptureCalcTabs(window, prefix);
    window.ShowPage(1);
    ok = Capture(window, prefix + "determination.png") && ok;
    window.ShowPage(2);
    ok = Capture(window, prefix + "fabric.png") && ok;
    return ok;
}

bool CaptureMainWindow(AppContext& context, const QString& prefix)
{
    CMainDialog window(context);
    window.show();
    bool ok = CaptureMainPages(window, prefix + "main_");
    window.resize(window.minimumSizeHint());
    ok = CaptureMainPages(window, prefix + "main_minimum_") && ok;
    // The offscreen platform has no desktop to maximise into: a large screen's size.
    window.ShowPage(0);
    window.resize(1600, 1000);
    ok = Capture(window, prefix + "main_maximised.png") && ok;
    return ok;
}

bool CaptureDialog(QDialog& dialog, const QString& path)
{
    dialog.show();
    const bool ok = Capture(dialog, path);
    dialog.close();
    return ok;
}

// The calculation page under Eurocode 2 (at its default size and its smallest) and the
// regulation parameters dialog; the project of the other pictures is kept.
bool CaptureEurocode(AppContext& context, const QString& prefix)
{
    const CProjectData kept = context.project;
    context.project.Reglement = kEurocode2;
    bool ok = true;
    {
        CMainDialog window(context);
        window.show();
        ok = CaptureCalcTabs(window, prefix + "eurocode_");
        window.resize(window.minimumSizeHint());
        ok = CaptureCalcTabs(window, prefix + "eurocode_minimum_") && ok;
        CRegulationDialog parameters(context, &window);
        ok = CaptureDialog(parameters, prefix + "regulation_parameters.png") && ok;
    }
    context.project = kept;
    return ok;
}

// The calculation and fabric pages with laminate strips on an I section, and the
// strengthening systems dialog; the project and library of the other pictures are kept.
bool CaptureLaminates(AppContext& context, const QString& prefix)
{
    const CProjectData kept = context.project;
    const ReinforcementLibrary keptLibrary = context.library;
    ReinforcementSystem laminate = BuiltInSystem();
    laminate.name = "Lamelle carbone 1.2 mm";
    laminate.kind = kLaminateStrips;
    laminate.modulus = 165000.0;
    laminate.thickness = 0.0012;
    laminate.approval = "AT 3/20-1004";
    context.library.Add(laminate);
    ApplySystem(context.project, laminate);
    context.project.SectionType = kISection;
    context.project.nAfi1 = 3;
    context.project.bAfi1 = 0.08;
    context.project.nAfs3 = 2;
    context.project.bAfs3 = 0.05;
    context.project.VAKDisposition = 3;
    bool ok = true;
    {
        CMainDialog window(context);
        window.show();
        ok = Capture(window, prefix + "laminates_calc.png");
        window.ShowPage(2);
        ok = Capture(window, prefix + "laminates_fabric.png") && ok;
        window.resize(window.minimumSizeHint());
        ok = Capture(window, prefix + "laminates_minimum_fabric.png") && ok;
        CSystemsDialog systems(context, &window);
        ok = CaptureDialog(systems, prefix + "systems.png") && ok;
    }
    context.project = kept;
    context.library = keptLibrary;
    return ok;
}

bool CaptureResultTabs(CResultsDialog& window, const QString& prefix)
{
    auto* tabs = window.findChild<QTabBar*>();
    const char* pages[] = {"service", "fundamental", "accidental", "shear", "diagram"};
    bool ok = tabs != nullptr;
    for (int tab = 0; ok && tab < tabs->count() && tab < static_cast<int>(std::size(pages)); ++tab) {
        tabs->setCurrentIndex(tab);
        ok = Capture(window, prefix + pages[tab] + ".png");
    }
    return ok;
}

// The results window on each of its tabs, after a verification of the project, at its
// default size and at its smallest.
bool CaptureResults(AppContext& context, const QString& prefix)
{
    Verify(context.project);
    CResultsDialog window(context);
    window.show();
    bool ok = CaptureResultTabs(window, prefix);
    window.resize(window.minimumSizeHint());
    return CaptureResultTabs(window, prefix + "minimum_") && ok;
}

// A passing and a failing example; the project of the other pictures is kept.
bool CaptureResultsWindows(AppContext& context, const QString& prefix, const std::string& examples)
{
    const CProjectData kept = context.project;
    bool ok = true;
    for (const auto& [name, file] : {std::pair{"passing", "t-section.vak"}, std::pair{"failing", "i-section.vak"}}) {
        CProjectData example;
        if (!example.Load(examples + "/" + file)) {
            std::fprintf(stderr, "cannot load %s/%s\n", examples.c_str(), file);
            ok = false;
            continue;
        }
        context.project = example;
        ok = CaptureResults(context, prefix + "results_" + name + "_") && ok;
    }
    context.project = kept;
    return ok;
}

bool CaptureLanguage(AppContext& context, const QString& prefix, const std::string& examples)
{
    bool ok = CaptureMainWindow(context, prefix);
    COptionsDialog options(context);
    ok = CaptureDialog(options, prefix + "options.png") && ok;
    CAboutDialog about;
    ok = CaptureDialog(about, prefix + "about.png") && ok;
    CHelpWindow help(context.prompts);
    ok = CaptureDialog(help, prefix + "help.png") && ok;
    ok = CaptureEurocode(context, prefix) && ok;
    ok = CaptureLaminates(context, prefix) && ok;
    return CaptureResultsWindows(context, prefix, examples) && ok;
}

int Run(const QString& outputFolder, const std::string& examples)
{
    const QString directory = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QDir::separator());
    const LanguageLoadResult languages = LoadLanguages(ToPath(directory), AppLanguages());
    if (!languages.ok) {
        std::fprintf(stderr, "%s\n", languages.message.c_str());
        return 1;
    }
    CProjectData project;
    const std::string projectPath = examples + "/t-section.vak";
    if (!project.Load(projectPath)) {
        std::fprintf(stderr, "cannot load %s\n", projectPath.c_str());
        return 1;
    }
    if (!QDir().mkpath(outputFolder)) {
        std::fprintf(stderr, "cannot create %s\n", qUtf8Printable(outputFolder));
        return 1;
    }
    UnattendedPrompts prompts;
    AppContext context{project, prompts, QIcon(QStringLiteral(":/ball_green.svg")),
                       QIcon(QStringLiteral(":/ball_red.svg")), {}};
    QApplication::setFont(DialogUnits::DialogFont());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app_icon.svg")));
    bool ok = true;
    // Distances in metres, then in millimetres, whose figures are the widest.
    for (const auto& [unit, tag] : {std::pair{std::uint8_t{0}, ""}, std::pair{std::uint8_t{3}, "mm_"}}) {
        AppUnits().Choose(kDistanceGroup, unit, 3);
        for (int language = 0; language < AppLanguages().Count(); ++language) {
            AppLanguages().SetCurrentIndex(language);
            const QString prefix = LanguageTag(language) + "_" + QString::fromLatin1(tag);
            ok = CaptureLanguage(context, QDir(outputFolder).filePath(prefix), examples) && ok;
        }
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(resources);
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (argc != 3) {
        std::fprintf(stderr, "usage: vak-screenshots OUTDIR EXAMPLES_FOLDER\n");
        return 2;
    }
    return Run(QString::fromLocal8Bit(argv[1]), argv[2]);
}
