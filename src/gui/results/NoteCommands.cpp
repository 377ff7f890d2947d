// The note as PDF: preview, export and print.
#include "NoteCommands.h"

#include "CNotePreview.h"
#include "SaveCommand.h"
#include "base/TemporaryFolder.h"
#include "engine/Verification.h"
#include "note/NotePdf.h"
#include "note/NoteTemplate.h"
#include "project/CProjectData.h"
#include "shell/AppContext.h"
#include "shell/Prompts.h"
#include "shell/QtText.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>

#include <algorithm>
#include <optional>

namespace {

constexpr long kTitle = 512;
constexpr long kReplaceQuestion = 517;
constexpr long kExportTitle = 432;
constexpr long kNotPrinted = 437;
constexpr double kPrintDotsPerInch = 300.0;
constexpr double kPointsPerInch = 72.0;

// The proposed name: the project's, with the extension "pdf".
QString ProposedPdfName(const QString& projectPath)
{
    if (projectPath.isEmpty())
        return {};
    const QFileInfo project(projectPath);
    return project.dir().filePath(project.completeBaseName() + QStringLiteral(".pdf"));
}

// The wait cursor while LibreOffice works, whatever way the function leaves.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

bool WriteNotePdfFile(AppContext& context, QWidget* parent, const QString& projectPath, const QString& pdfPath)
{
    TemplateResult result;
    {
        // The wait cursor lives only for this block, so it is restored before any message box
        // below appears, and also if Verify or the writing throws.
        const WaitCursor waiting;
        // Verification runs before the note is written, so the note is built from results computed
        // in this call rather than from any earlier ones.
        Verify(context.project);
        result = WriteNotePdf(context.project, FromQt(NoteDateText()), ToPath(projectPath),
                              CurrentNoteTemplate(context.project), ToPath(pdfPath));
    }
    // LibreOffice's reason says it alone; the template's and the note's are said as for an RTF note.
    if (!result.ok)
        context.prompts.Tell(parent, LanguageText(kTitle),
                             result.fault == NoteFault::NotWritten ? ToQt(result.message)
                                                                   : NoteFailureMessage(result, context.project),
                             Prompts::Icon::Stop);
    return result.ok;
}

// Previews the note as a PDF written to the path the preview names.
void PreviewNote(AppContext& context, QWidget* parent, const QString& projectPath)
{
    CNotePreview preview(context, projectPath, parent);
    // The preview dialog opens only when the PDF was written to its path and then loads; a failed
    // write has already been told to the user by WriteNotePdfFile.
    if (WriteNotePdfFile(context, parent, projectPath, preview.PdfPath()) && preview.Load())
        preview.exec();
}

// Asks for the PDF's name; it proposes the project's own name with the extension "pdf".
std::optional<QString> ChoosePdfName(AppContext& context, QWidget* parent, const QString& projectPath)
{
    const auto chosen = context.prompts.SaveFileName(parent, TitleOfCommand(LanguageText(kExportTitle)),
                                                     QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"),
                                                     ProposedPdfName(projectPath));
    // A cancelled dialog, or a refusal to replace an existing file, gives nullopt; answering yes
    // returns the path, and the file is then overwritten.
    if (!chosen || (QFileInfo::exists(*chosen)
                    && !context.prompts.AskYesNo(parent, LanguageText(kTitle), TextWith(kReplaceQuestion, {*chosen}))))
        return std::nullopt;
    return chosen;
}

std::optional<QString> ExportNotePdf(AppContext& context, QWidget* parent, const QString& projectPath)
{
    const std::optional<QString> chosen = ChoosePdfName(context, parent, projectPath);
    // Nothing is written when no name is chosen, and the chosen path is returned only after a
    // successful write.
    if (!chosen || !WriteNotePdfFile(context, parent, projectPath, *chosen))
        return std::nullopt;
    return chosen;
}

namespace {

// The pages of the PDF to the printer chosen; false, after telling the user, when failed.
bool PrintOrTell(AppContext& context, QWidget* parent, const QString& pdfPath, QPrinter& printer)
{
    if (PrintPdfPages(pdfPath, printer))
        return true;
    context.prompts.Tell(parent, LanguageText(kTitle), LanguageText(kNotPrinted), Prompts::Icon::Stop);
    return false;
}

} // namespace

// The printer is chosen first: the note is written while the user waits for the pages.
bool PrintNote(AppContext& context, QWidget* parent, const QString& projectPath)
{
    // HighResolution makes printer.resolution() the device's own, which PrintPdfPages then caps at
    // kPrintDotsPerInch.
    QPrinter printer(QPrinter::HighResolution);
    if (!context.prompts.ChoosePrinter(parent, printer))
        return false;
    // The folder holds the PDF for this call only; an empty path means it could not be made, and
    // that is checked before anything is written.
    const TemporaryFolder folder("vak-print-");
    const QString pdf = FromPath((folder.Path() / "note.pdf").string());
    return !folder.Path().empty() && WriteNotePdfFile(context, parent, projectPath, pdf)
           && PrintOrTell(context, parent, pdf, printer);
}

// Prints a PDF already on disk: the printer dialog, then the pages; cancelling the dialog returns
// false with no message.
bool PrintPdfFile(AppContext& context, QWidget* parent, const QString& pdfPath)
{
    QPrinter printer(QPrinter::HighResolution);
    return context.prompts.ChoosePrinter(parent, printer) && PrintOrTell(context, parent, pdfPath, printer);
}

bool PrintPdfPages(const QString& pdfPath, QPrinter& printer)
{
    QPdfDocument document;
    // A PDF that fails to load or has no pages fails before the printer is opened.
    if (document.load(pdfPath) != QPdfDocument::Error::None || document.pageCount() == 0)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = painter.viewport();
    for (int index = 0; index < document.pageCount(); ++index) {
        // newPage is called only between pages, so no blank sheet comes before the first page.
        if (index > 0 && !printer.newPage())
            return false;
        const QSizeF points = document.pagePointSize(index);
        // Drawn at a print resolution that text needs and memory allows, whatever the printer's.
        const double dpi = std::min(kPrintDotsPerInch, static_cast<double>(printer.resolution()));
        // Page sizes come in points, 72 to the inch: a 595-point-wide page at 300 dpi renders 595
        // * 300 / 72 ≈ 2479 pixels wide.
        const QImage image = document.render(index, (points * dpi / kPointsPerInch).toSize());
        if (image.isNull())
            return false;
        // Each page is scaled to fit the printable viewport, keeping its aspect ratio and anchored
        // top-left; for example, 595x842 points on a 4800x6800 viewport is limited by width to
        // about 4800x6793.
        painter.drawImage(QRect(page.topLeft(), points.scaled(page.size(), Qt::KeepAspectRatio).toSize()), image);
    }
    // end() reports whether painting to the printer finished.
    return painter.end();
}
