// The report variables of the calculation note: the project record and the results of
// the last verification turned into named, already formatted texts for the template.
#pragma once

#include "CTemplateProcessor.h"

#include <string>

class CProjectData;

class CReportBuilder {
public:
    // dateText is printed as given (FormatNoteDate in NoteDate.h words the current time);
    // projectFile is the path of the project's file, empty for a project never saved.
    CReportBuilder(const CProjectData& project, std::string dateText, std::string projectFile);

    // Adds every variable in its fixed order; a name already in the table keeps its
    // first value. Numbers follow the application's current units.
    void Build(CTemplateProcessor& processor) const;

private:
    const CProjectData& m_project;
    std::string m_dateText;
    std::string m_projectFile;
};

// Builds the variables of the project and expands the template into the note file. An
// empty templatePath, VAK.ini naming no template of the project's regulation
// (NoteTemplatePath), is refused with NoteFault::TemplateNotNamed.
TemplateResult WriteNote(const CProjectData& project, const std::string& dateText, const std::string& projectFile,
                         const std::string& templatePath, const std::string& notePath);
