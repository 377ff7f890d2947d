// The calculation note as PDF from the program: previewed in a window of its own, exported
// to a file the user names, or printed on the printer the user chooses. Each verifies the
// project first, as saving the note does, and says why when it cannot.
#pragma once

#include <QString>

#include <optional>

struct AppContext;
class QPrinter;
class QWidget;

// projectPath names the project's file in the note, empty for a project never saved.
void PreviewNote(AppContext& context, QWidget* parent, const QString& projectPath);
// The PDF's path when it was written.
std::optional<QString> ExportNotePdf(AppContext& context, QWidget* parent, const QString& projectPath);
// True when the pages went to the printer.
bool PrintNote(AppContext& context, QWidget* parent, const QString& projectPath);

// A PDF file's name chosen by the user, proposed from the project's, a file of that name
// replaced only when the user says so.
std::optional<QString> ChoosePdfName(AppContext& context, QWidget* parent, const QString& projectPath);
// The desktop's print dialog, then the pages of the PDF; false when cancelled or failed.
bool PrintPdfFile(AppContext& context, QWidget* parent, const QString& pdfPath);

// The note of the verified project written as PDF at pdfPath, under a wait cursor: the
// conversion takes a few seconds. False, after telling the user why, when it failed.
bool WriteNotePdfFile(AppContext& context, QWidget* parent, const QString& projectPath, const QString& pdfPath);
// Prints the pages of a PDF, each scaled to the printer's page; false when a page could
// not be drawn.
bool PrintPdfPages(const QString& pdfPath, QPrinter& printer);
