// Saving the project with its note, and the note alone.
#include "SaveCommand.h"

#include "engine/Verification.h"
#include "note/CReportBuilder.h"
#include "note/NoteDate.h"
#include "note/NoteTemplate.h"
#include "project/CProjectData.h"
#include "shell/AppContext.h"
#include "base/FileHelpers.h"
#include "shell/Prompts.h"
#include "shell/QtText.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <ctime>

namespace {

constexpr long kTitle = 512;
constexpr long kFileType = 513;
constexpr long kReplaceOne = 517;
constexpr long kReplaceTwo = 519;
constexpr long kOpenNote = 520;
constexpr long kNoteNotWritten = 521;
constexpr long kDialogTitle = 516;
constexpr long kNoteDialogTitle = 557;

enum class SavePlan { Nothing, ProjectOnly, ProjectAndNote };

// Lowering the folder could name another folder: only the file name is lowered.
std::string LowerFileName(const std::string& path)
{
    const std::string folder = DirectoryOf(path);
    return folder + ToPath(FromPath(path.substr(folder.size())).toLower());
}

std::string WithExtension(const std::string& path, const char* extension)
{
    return LowerFileName(ReplaceExtension(path, extension));
}

// Asks before replacing the files that exist, the project first.
SavePlan AskBeforeReplacing(Prompts& prompts, QWidget* parent, const SavePaths& paths)
{
    const bool projectExists = FileExists(paths.project);
    const bool noteExists = FileExists(paths.note);
    QStringList existing;
    if (projectExists)
        existing << FromPath(paths.project);
    if (noteExists)
        existing << FromPath(paths.note);
    if (existing.isEmpty())
        return SavePlan::ProjectAndNote;
    const long question = existing.size() == 2 ? kReplaceTwo : kReplaceOne;
    if (prompts.AskYesNo(parent, LanguageText(kTitle), TextWith(question, existing)))
        return SavePlan::ProjectAndNote;
    // Keeping the old note alone still saves the project.
    return projectExists ? SavePlan::Nothing : SavePlan::ProjectOnly;
}

// False, after telling the user, when the note could not be written. projectFile names the
// project's file in the note, empty for a project that has none.
bool WriteNoteFile(AppContext& context, QWidget* parent, const QString& dateText, const std::string& projectFile,
                   const std::string& notePath)
{
    const TemplateResult result =
        WriteNote(context.project, FromQt(dateText), projectFile, CurrentNoteTemplate(context.project), notePath);
    if (result.ok)
        return true;
    // The template, an over-long macro or the system stopped the note: say which.
    context.prompts.Tell(parent, LanguageText(kTitle), NoteFailureMessage(result, context.project), Prompts::Icon::Stop);
    return false;
}

void OfferToOpen(Prompts& prompts, QWidget* parent, const std::string& notePath)
{
    if (prompts.CanOpenRtf() && prompts.AskYesNo(parent, LanguageText(kTitle), LanguageText(kOpenNote)))
        prompts.OpenDocument(FromPath(notePath));
}

void TellSaved(const AppContext& context, const SavePaths& paths, bool withNote)
{
    if (context.projectSaved)
        context.projectSaved(FromPath(paths.project), withNote ? FromPath(paths.note) : QString());
}

} // namespace

SavePaths SavePathsFor(const QString& chosen)
{
    const std::string path = ToPath(chosen);
    return {WithExtension(path, "vak"), WithExtension(path, "rtf")};
}

QString NoteDateText()
{
    return ToQt(FormatNoteDate(std::time(nullptr)));
}

QString NoteFailureReason(const TemplateResult& result, const CProjectData& project)
{
    const long text = NoteFailureText(result);
    if (text == 0 && result.fault != NoteFault::TemplateNotNamed)
        return ToQt(result.message);
    QString reason = text == 0 ? ToQt(result.message)
                               : TextWith(text, {QDir::toNativeSeparators(FromPath(CurrentNoteTemplate(project))),
                                                 ToQt(result.message)});
    // A paragraph of its own: a sentence.
    if (!reason.isEmpty())
        reason[0] = reason[0].toUpper();
    return reason + QLatin1Char('.');
}

QString NoteFailureMessage(const TemplateResult& result, const CProjectData& project)
{
    const QString reason = NoteFailureReason(result, project);
    return reason.isEmpty() ? LanguageText(kNoteNotWritten) : LanguageText(kNoteNotWritten) + QStringLiteral("\n\n") + reason;
}

void SaveProjectAndNote(AppContext& context, QWidget* parent, const QString& dateText)
{
    Prompts& prompts = context.prompts;
    const auto chosen = prompts.SaveFileName(parent, LanguageText(kDialogTitle), LanguageText(kFileType) + QStringLiteral(" (*.vak)"),
                                             QStringLiteral("vak"), QString());
    if (!chosen)
        return;
    // The next file dialog, and the next run, start in the folder chosen here.
    prompts.SetLastFolder(QFileInfo(*chosen).absolutePath());
    const SavePaths paths = SavePathsFor(*chosen);
    const SavePlan plan = AskBeforeReplacing(prompts, parent, paths);
    if (plan == SavePlan::Nothing)
        return;
    // A project that cannot be written still gets its note, as the command always did.
    const FileWriteResult saved = context.project.Save(paths.project);
    const bool projectSaved = saved.ok;
    if (!projectSaved)
        prompts.Tell(parent, LanguageText(kTitle), NotSavedMessage(FromPath(paths.project), saved.error), Prompts::Icon::Stop);
    const bool withNote = plan == SavePlan::ProjectAndNote
                          && WriteNoteFile(context, parent, dateText, projectSaved ? paths.project : std::string(),
                                           paths.note);
    if (projectSaved)
        TellSaved(context, paths, withNote);
    if (withNote)
        OfferToOpen(prompts, parent, paths.note);
}

bool SaveNoteOnly(AppContext& context, QWidget* parent, const QString& dateText, const QString& projectPath)
{
    Prompts& prompts = context.prompts;
    const QString proposed = projectPath.isEmpty() ? QString() : FromPath(WithExtension(ToPath(projectPath), "rtf"));
    const auto chosen = prompts.SaveFileName(parent, LanguageText(kNoteDialogTitle), QStringLiteral("RTF (*.rtf)"),
                                             QStringLiteral("rtf"), proposed);
    if (!chosen)
        return false;
    prompts.SetLastFolder(QFileInfo(*chosen).absolutePath());
    const std::string notePath = SavePathsFor(*chosen).note;
    if (FileExists(notePath) && !prompts.AskYesNo(parent, LanguageText(kTitle), TextWith(kReplaceOne, {FromPath(notePath)})))
        return false;
    Verify(context.project);
    if (!WriteNoteFile(context, parent, dateText, ToPath(projectPath), notePath))
        return false;
    OfferToOpen(prompts, parent, notePath);
    return true;
}
