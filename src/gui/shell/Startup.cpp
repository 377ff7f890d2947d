// The start of the program.
#include "Startup.h"

#include "AppContext.h"
#include "CMainDialog.h"
#include "DialogUnits.h"
#include "LibraryFile.h"
#include "Prompts.h"
#include "QtText.h"
#include "project/CProjectData.h"
#include "shell/CSettingsStore.h"
#include "shell/DataDirectory.h"
#include "shell/LanguageLoader.h"
#include "shell/Languages.h"
#include "shell/RecentFiles.h"
#include "shell/Settings.h"
#include "WheelGuard.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

// The folder of VAK.ini and the language files: beside the executable, or where the
// installation put them.
QString DataFolder()
{
    // Converted with the path functions, not ToQt and FromQt, so a folder name with characters
    // outside Windows-1252 survives the round trip.
    return FromPath(DataDirectory(ToPath(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()))));
}

} // namespace

QString SettingsFilePath()
{
    // GenericConfigLocation, unlike the AppDataLocation of the library file, holds no application
    // folder, hence the explicit "VAK".
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/VAK/settings.reg";
}

int RunProgram(const QStringList& arguments)
{
    const QString directory = DataFolder();
    const LanguageLoadResult languages = LoadLanguages(ToPath(directory), AppLanguages());
    // Without the language texts no message can be shown in the program's language, so this
    // failure uses a fixed title and ends with code 1 before any settings are read.
    if (!languages.ok) {
        QMessageBox::critical(nullptr, QStringLiteral("VAK"), ToQt(languages.message));
        return 1;
    }
    CProjectData project;
    const QString settingsPath = SettingsFilePath();
    CSettingsStore store(ToPath(settingsPath));
    store.Load();
    std::string lastFolder;
    // LoadSettings fills the project and the last folder, which the prompts take over just below.
    LoadSettings(store, project, lastFolder);

    DesktopPrompts prompts;
    prompts.SetLastFolder(FromPath(lastFolder));
    AppContext context{project, prompts, QIcon(QStringLiteral(":/ball_green.svg")),
                       QIcon(QStringLiteral(":/ball_red.svg")), settingsPath};
    // Must come before LoadLibrary, which reads the path from the context.
    context.libraryPath = LibraryFilePath();
    LoadLibrary(context, nullptr);
    // Set before any window is built, so every window made afterwards uses the dialog font.
    QApplication::setFont(DialogUnits::DialogFont());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app_icon.svg")));
    WheelGuard wheelGuard;
    // The guard lives in this frame beyond the window and the event loop, so the installed filter
    // outlasts every event it sees.
    qApp->installEventFilter(&wheelGuard);
    std::vector<std::string> recentFiles;
    {
        // Scoped so the window is gone before the settings are written; its recent files are
        // copied out while it still exists.
        CMainDialog window(context);
        window.Document().SetRecentFiles(LoadRecentFiles(store));
        window.show();
        // arguments.at(0) is the program's name; only the first argument after it is opened, and
        // any others are left unused.
        if (arguments.size() > 1)
            window.OpenFile(arguments.at(1));
        QApplication::exec();
        recentFiles = window.Document().RecentFiles();
    }
    StoreRecentFiles(store, recentFiles);
    SaveSettings(store, project, ToPath(prompts.LastFolder()));
    return 0;
}
