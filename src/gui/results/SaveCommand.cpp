// The save command of the results window.
#include "SaveCommand.h"

#include "note/CReportBuilder.h"
#include "project/CProjectData.h"
#include "shell/AppContext.h"
#include "shell/FileHelpers.h"
#include "shell/Languages.h"
#include "shell/Prompts.h"
#include "shell/QtText.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QTime>

namespace {

constexpr long kTitle = 512;
constexpr long kFileType = 513;
constexpr long kReplaceOne = 517;
constexpr long kProjectNotSaved = 518;
constexpr long kReplaceTwo = 519;
constexpr long kOpenNote = 520;
constexpr long kNoteNotWritten = 521;
constexpr long kDialogTitle = 516;

enum class SavePlan { Nothing, ProjectOnly, ProjectAndNote };

QString Text(long key) { return ToQt(GetText(key)); }

// A language text with its "%s" filled in turn by the paths.
QString WithPaths(long key, const QStringList& paths)
{
    QString text = Text(key);
    int from = 0;
    for (const QString& path : paths) {
        const int at = text.indexOf(QStringLiteral("%s"), from);
        if (at < 0)
            break;
        text.replace(at, 2, path);
        from = at + path.size();
    }
    return text;
}

std::string LowerFileName(const std::string& path)
{
    const std::string folder = DirectoryOf(path);
    return folder + FromQt(ToQt(path.substr(folder.size())).toLower());
}

// Asks before replacing the files that exist, the project first.
SavePlan AskBeforeReplacing(Prompts& prompts, QWidget* parent, const SavePaths& paths)
{
    const bool projectExists = FileExists(paths.project);
    const bool noteExists = FileExists(paths.note);
    QStringList existing;
    if (projectExists)
        existing << ToQt(paths.project);
    if (noteExists)
        existing << ToQt(paths.note);
    if (existing.isEmpty())
        return SavePlan::ProjectAndNote;
    const long question = existing.size() == 2 ? kReplaceTwo : kReplaceOne;
    if (prompts.AskYesNo(parent, Text(kTitle), WithPaths(question, existing)))
        return SavePlan::ProjectAndNote;
    // Keeping the old note alone still saves the project.
    return projectExists ? SavePlan::Nothing : SavePlan::ProjectOnly;
}

std::string CurrentTemplatePath()
{
    const CLanguages& languages = AppLanguages();
    return languages.Count() > 0 ? languages.TemplatePath(languages.CurrentIndex()) : std::string();
}

// False, after telling the user, when the note could not be written.
bool WriteNoteFile(AppContext& context, QWidget* parent, const QString& dateText, const std::string& notePath)
{
    const TemplateResult result = WriteNote(context.project, FromQt(dateText), CurrentTemplatePath(), notePath);
    if (result.ok)
        return true;
    QString message = Text(kNoteNotWritten);
    // An over-long macro stopped the note: say which.
    if (!result.message.empty())
        message += QStringLiteral("\n\n") + ToQt(result.message);
    context.prompts.Tell(parent, Text(kTitle), message, Prompts::Icon::Stop);
    return false;
}

} // namespace

SavePaths SavePathsFor(const QString& chosen)
{
    const std::string path = FromQt(QDir::toNativeSeparators(chosen));
    return {LowerFileName(ReplaceExtension(path, "vak")), LowerFileName(ReplaceExtension(path, "rtf"))};
}

QString NoteDateText()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat) + QStringLiteral(" ")
           + QTime::currentTime().toString(QStringLiteral("HH:mm"));
}

void SaveProjectAndNote(AppContext& context, QWidget* parent, const QString& dateText)
{
    Prompts& prompts = context.prompts;
    const auto chosen = prompts.SaveFileName(parent, Text(kDialogTitle), Text(kFileType) + QStringLiteral(" (*.vak)"),
                                             QStringLiteral("vak"));
    if (!chosen)
        return;
    // The next file dialog, and the next run, start in the folder chosen here.
    QDir::setCurrent(QFileInfo(*chosen).absolutePath());
    const SavePaths paths = SavePathsFor(*chosen);
    const SavePlan plan = AskBeforeReplacing(prompts, parent, paths);
    if (plan == SavePlan::Nothing)
        return;
    if (!context.project.Save(paths.project))
        prompts.Tell(parent, Text(kTitle), Text(kProjectNotSaved), Prompts::Icon::Stop);
    if (plan == SavePlan::ProjectOnly || !WriteNoteFile(context, parent, dateText, paths.note))
        return;
    if (prompts.CanOpenRtf() && prompts.AskYesNo(parent, Text(kTitle), Text(kOpenNote)))
        prompts.OpenDocument(ToQt(paths.note));
}
