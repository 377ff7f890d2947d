// The project as a document: the file it belongs to, whether it has changes that are not
// saved, its undo history and the recent files; and the file commands that must not
// lose work (New, Open, Save, Save as), with their questions.
#pragma once

#include "project/EditHistory.h"

#include <QObject>
#include <QString>

#include <string>
#include <vector>

struct AppContext;
class QWidget;

class CProjectDocument : public QObject {
    Q_OBJECT

public:
    CProjectDocument(AppContext& context, QWidget* window);

    // The project's file, in the file system's encoding; empty for a project never saved.
    const QString& FilePath() const { return m_path; }
    // The file's name, or the "untitled" text.
    QString DisplayName() const;
    bool IsModified() const { return m_history.IsModified(); }
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    const std::vector<std::string>& RecentFiles() const { return m_recent; }
    void SetRecentFiles(std::vector<std::string> files);

    // Records the inputs when they changed since the last state; true when they did.
    bool NoteEdits();
    // The record as the pages show it is the current state, not a change: after the
    // window first shows it.
    void AdoptRecordAsShown();
    void Undo();
    void Redo();

    // Before the project is replaced or the program ends: when it has changes, asks
    // Save / Discard / Cancel; false when the user cancels or the save did not happen.
    bool MaySetAside();
    // The question of the New command and the reset; false when answered No.
    bool New(bool ask);
    // Opens a file; on failure tells the user and offers New, as the Load command does.
    bool Open(const QString& path);
    // Saves under the project's own file, or asks for one.
    bool Save();
    // Asks for a file (lower-cased name, extension vak) and saves there.
    bool SaveAs();
    // A save made elsewhere (with the note, from the results window).
    void SavedElsewhere(const QString& projectPath, const QString& notePath);

signals:
    // The file, the modified state or the undo history changed: title and actions follow.
    void StateChanged();
    // New, Open, Undo or Redo replaced the record's inputs: every page must redisplay.
    void RecordReplaced();
    // A short message for the status bar.
    void Message(const QString& text);

private:
    bool WriteTo(const QString& path);
    void Adopt(const QString& path);
    void TellSystemDiffers();
    void Restore(const std::string& snapshot);
    void Replaced();

    AppContext& m_context;
    QWidget* m_window;
    QString m_path;
    CEditHistory m_history;
    std::vector<std::string> m_recent;
};
