// The project as a document: its file, its changes and the file commands.
#include "CProjectDocument.h"

#include "AppContext.h"
#include "InputProblemsMessage.h"
#include "Prompts.h"
#include "QtText.h"
#include "project/CProjectData.h"
#include "results/SaveCommand.h"
#include "base/FileHelpers.h"
#include "engine/DerivedValues.h"
#include "shell/ProjectLoadText.h"
#include "shell/RecentFiles.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr long kTitle = 512;
constexpr long kNewQuestion = 511;
constexpr long kFileType = 513;
constexpr long kReplace = 517;
constexpr long kKeepChanges = 549;
constexpr long kUntitled = 550;
constexpr long kSavedBoth = 554;
constexpr long kSavedOne = 555;
constexpr long kOpened = 558;
constexpr long kNotOpened = 467;
constexpr long kSystemDiffers = 741;
// Save As writes the project alone: its dialog says so (the results window's Save writes the note too).
constexpr long kSaveDialogTitle = 456;

} // namespace

CProjectDocument::CProjectDocument(AppContext& context, QWidget* window) : m_context(context), m_window(window)
{
    DeriveValues(context.project);
    m_history.Reset(TakeSnapshot(context.project));
}

QString CProjectDocument::DisplayName() const
{
    return m_path.isEmpty() ? LanguageText(kUntitled) : QFileInfo(m_path).fileName();
}

void CProjectDocument::SetRecentFiles(std::vector<std::string> files)
{
    m_recent = std::move(files);
    emit StateChanged();
}

bool CProjectDocument::NoteEdits()
{
    if (!m_history.Record(TakeSnapshot(m_context.project)))
        return false;
    emit StateChanged();
    return true;
}

void CProjectDocument::AdoptRecordAsShown()
{
    m_history.Amend(TakeSnapshot(m_context.project));
}

// The new record is derived before the pages redisplay it; an input its section no longer
// allows is changed, and said.
void CProjectDocument::Replaced()
{
    for (const InputProblem& change : DeriveValues(m_context.project))
        emit Message(ToQt(DescribeInputProblem(change)));
    emit RecordReplaced();
    AdoptRecordAsShown();
    emit StateChanged();
}

void CProjectDocument::Restore(const std::string& snapshot)
{
    RestoreSnapshot(m_context.project, snapshot);
    Replaced();
}

void CProjectDocument::Undo()
{
    NoteEdits();
    if (m_history.CanUndo())
        Restore(m_history.Undo());
}

void CProjectDocument::Redo()
{
    NoteEdits();
    if (m_history.CanRedo())
        Restore(m_history.Redo());
}

bool CProjectDocument::MaySetAside()
{
    NoteEdits();
    if (!IsModified())
        return true;
    const QString question = TextWith(kKeepChanges, {DisplayName()});
    switch (m_context.prompts.AskSaveChanges(m_window, LanguageText(kTitle), question)) {
    case Prompts::SaveChoice::Save: return Save();
    case Prompts::SaveChoice::Discard: return true;
    case Prompts::SaveChoice::Cancel: break;
    }
    return false;
}

bool CProjectDocument::New(bool ask)
{
    if (ask && !m_context.prompts.AskYesNo(m_window, LanguageText(kTitle), LanguageText(kNewQuestion)))
        return false;
    m_context.project.Reset();
    m_path.clear();
    m_history.Reset(TakeSnapshot(m_context.project));
    Replaced();
    return true;
}

bool CProjectDocument::Open(const QString& path)
{
    // A relative path (`vak travee.vak`) names a file of the folder the program was
    // started in: the process's folder never moves.
    const QFileInfo file(path);
    const QString absolute = file.absoluteFilePath();
    // A file that cannot be opened leaves the project as it was, and asks nothing.
    if (const ProjectLoadResult loaded = m_context.project.Load(ToPath(absolute)); !loaded) {
        const QString message = TextWith(kNotOpened, {QDir::toNativeSeparators(absolute), ToQt(ProjectLoadCause(loaded))});
        m_context.prompts.Tell(m_window, LanguageText(kTitle), message, Prompts::Icon::Stop);
        return false;
    }
    Adopt(QDir::toNativeSeparators(absolute));
    emit Message(TextWith(kOpened, {m_path}));
    m_history.Reset(TakeSnapshot(m_context.project));
    Replaced();
    TellSystemDiffers();
    // A file may hold work in progress: it opens, and what cannot be calculated is said.
    TellInputProblems(m_context, m_window, CheckUse::Everything);
    return true;
}

// A project carries its system's values: a library whose system of that name has since
// changed never changes the project unseen. A system the library lacks opens silently.
void CProjectDocument::TellSystemDiffers()
{
    const ReinforcementSystem* known = m_context.library.Find(m_context.project.SystemeNom);
    if (!known || *known == SystemOf(m_context.project))
        return;
    const QString message = TextWith(kSystemDiffers, {ToQt(known->name)});
    m_context.prompts.Tell(m_window, LanguageText(kTitle), message, Prompts::Icon::Information);
}

// The next file dialog, and the next run, start in the project's folder.
void CProjectDocument::Adopt(const QString& path)
{
    m_path = path;
    m_context.prompts.SetLastFolder(QFileInfo(path).absolutePath());
    AddRecentFile(m_recent, ToPath(path));
}

bool CProjectDocument::Save()
{
    NoteEdits();
    return m_path.isEmpty() ? SaveAs() : WriteTo(m_path);
}

bool CProjectDocument::SaveAs()
{
    NoteEdits();
    const auto chosen = m_context.prompts.SaveFileName(m_window, LanguageText(kSaveDialogTitle),
                                                       LanguageText(kFileType) + QStringLiteral(" (*.vak)"),
                                                       QStringLiteral("vak"), m_path);
    if (!chosen)
        return false;
    const QString path = FromPath(SavePathsFor(*chosen).project);
    if (FileExists(ToPath(path)) && path != m_path
        && !m_context.prompts.AskYesNo(m_window, LanguageText(kTitle), TextWith(kReplace, {path})))
        return false;
    return WriteTo(path);
}

bool CProjectDocument::WriteTo(const QString& path)
{
    const FileWriteResult saved = m_context.project.Save(ToPath(path));
    if (!saved) {
        m_context.prompts.Tell(m_window, LanguageText(kTitle), NotSavedMessage(path, saved.error), Prompts::Icon::Stop);
        return false;
    }
    Adopt(path);
    m_history.MarkSaved();
    emit StateChanged();
    emit Message(TextWith(kSavedOne, {path}));
    return true;
}

void CProjectDocument::SavedElsewhere(const QString& projectPath, const QString& notePath)
{
    NoteEdits();
    Adopt(projectPath);
    m_history.MarkSaved();
    emit StateChanged();
    emit Message(notePath.isEmpty() ? TextWith(kSavedOne, {projectPath})
                                    : TextWith(kSavedBoth, {projectPath, notePath}));
}
