// The report variables of the calculation note: the project record and the results of
// the last verification turned into named, already formatted texts for the template.
#pragma once

#include "CTemplateProcessor.h"

#include <string>

class CProjectData;

class CReportBuilder {
public:
    // dateText is printed as given (FormatNoteDate in NoteDate.h words the current time).
    CReportBuilder(const CProjectData& project, std::string dateText);

    // Adds every variable in its fixed order; a name already in the table keeps its
    // first value. Numbers follow the application's current units.
    void Build(CTemplateProcessor& processor) const;

private:
    const CProjectData& m_project;
    std::string m_dateText;
};

// Builds the variables of the project and expands the template into the note file.
TemplateResult WriteNote(const CProjectData& project, const std::string& dateText,
                         const std::string& templatePath, const std::string& notePath);
