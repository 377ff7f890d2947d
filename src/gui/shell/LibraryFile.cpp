// The file of the strengthening systems.
#include "LibraryFile.h"

#include "AppContext.h"
#include "Prompts.h"
#include "QtText.h"
#include "project/ReinforcementLibrary.h"
#include "shell/LibraryLoadText.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A language-text key, looked up through LanguageText for the title of both the load warning and
// the save error below.
constexpr long kTitle = 512;

} // namespace

QString LibraryFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/systemes.ini");
}

// Reads the file at context.libraryPath, not LibraryFilePath(), so the caller must set that path
// in the context first, as RunProgram does; a failed load only produces a warning and the program
// goes on.
void LoadLibrary(AppContext& context, QWidget* parent)
{
    const std::string path = ToPath(context.libraryPath);
    if (const LibraryLoadResult loaded = context.library.Load(path); !loaded)
        context.prompts.Tell(parent, LanguageText(kTitle), ToQt(LibraryLoadText(loaded, path)), Prompts::Icon::Warning);
}

bool SaveLibrary(AppContext& context, const ReinforcementLibrary& library, QWidget* parent)
{
    const QString path = context.libraryPath;
    // Creates the folder and any missing parents, so the first save can work before the data
    // folder exists.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (const FileWriteResult saved = library.Save(ToPath(path)); !saved) {
        context.prompts.Tell(parent, LanguageText(kTitle), NotSavedMessage(QDir::toNativeSeparators(path), saved.error),
                             Prompts::Icon::Stop);
        return false;
    }
    // The context's library is replaced only after the file was written, so a failed save leaves
    // the program holding what the file still holds.
    context.library = library;
    return true;
}
