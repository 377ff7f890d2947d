// The calculation note written as PDF: the RTF note, written in a private temporary
// folder, converted by LibreOffice (PdfConversion.h).
#pragma once

#include "CTemplateProcessor.h"

#include <string>

class CProjectData;

// As WriteNote (CReportBuilder.h), into pdfPath; the message says why it failed, the
// template's or LibreOffice's reason.
TemplateResult WriteNotePdf(const CProjectData& project, const std::string& dateText, const std::string& projectFile,
                            const std::string& templatePath, const std::string& pdfPath);

// Whether a path names a PDF file (extension ".pdf", any case).
bool IsPdfPath(const std::string& path);
