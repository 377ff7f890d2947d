// Saving the project together with its calculation note, from one file name chosen by the
// user: the project as *.vak and the note, expanded from the current language's
// template, as *.rtf beside it.
#pragma once

#include <QString>

#include <string>

struct AppContext;
class CProjectData;
struct TemplateResult;
class QWidget;

// The two files of a chosen name, as the file system names them (its own encoding,
// native separators).
struct SavePaths {
    std::string project;
    std::string note;
};

// The chosen path's extension replaced by "vak" and by "rtf" (or added), the file name
// lower-cased; the folder is kept as chosen, since lowering it could name another folder.
SavePaths SavePathsFor(const QString& chosen);

// The date printed in the note: now, in the pattern of the note's language.
QString NoteDateText();
// Why the project's note was not written with the template of its regulation in the
// current language (CurrentNoteTemplate), as a paragraph of its own: the template named
// with its cause (not found, too large, empty note), the template VAK.ini does not name,
// or the result's message (the system's reason, LibreOffice's, the macro too long).
QString NoteFailureReason(const TemplateResult& result, const CProjectData& project);
// "The calculation note could not be written: ..." and the reason below it.
QString NoteFailureMessage(const TemplateResult& result, const CProjectData& project);

// The whole command: file dialog, questions before replacing files, the project, the note
// and the offer to open it. The current folder becomes the chosen one; the context's
// projectSaved learns what was written.
void SaveProjectAndNote(AppContext& context, QWidget* parent, const QString& dateText);

// The note alone, of the record as it stands (its verification run first), under a name
// the user chooses, proposed from projectPath; the offer to open it follows. True when
// the note was written.
bool SaveNoteOnly(AppContext& context, QWidget* parent, const QString& dateText, const QString& projectPath);
