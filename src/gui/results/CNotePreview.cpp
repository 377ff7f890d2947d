// Preview of the note.
#include "CNotePreview.h"

#include "NoteCommands.h"
#include "base/FileHelpers.h"
#include "shell/AppContext.h"
#include "shell/DialogUnits.h"
#include "shell/Prompts.h"
#include "shell/QtText.h"
#include "shell/SystemErrorText.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>

namespace {

// Text numbers passed to LanguageText: the message title, the window title, the two action
// buttons, and the unreadable-note message that both Load and Export use.
constexpr long kTitle = 512;
constexpr long kPreviewTitle = 431;
constexpr long kPrintButton = 434;
constexpr long kExportButton = 435;
constexpr long kNotReadable = 430;
// An A4 page and its margin at ease on most screens, in dialog units.
constexpr int kDefaultWidth = 360;
// The constructor converts these through DialogUnits of the dialog's font, so the first size
// scales with the font.
constexpr int kDefaultHeight = 420;

} // namespace

CNotePreview::CNotePreview(AppContext& context, QString projectPath, QWidget* parent)
    : QDialog(parent), m_context(context), m_projectPath(std::move(projectPath)), m_folder("vak-preview-")
{
    setObjectName(QStringLiteral("note_preview"));
    setWindowTitle(TitleOfCommand(LanguageText(kPreviewTitle)));
    m_document = new QPdfDocument(this);
    m_view = new QPdfView(this);
    m_view->setObjectName(QStringLiteral("pages"));
    m_view->setDocument(m_document);
    // All pages sit in one scroll, each as wide as the view.
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* print = buttons->addButton(LanguageText(kPrintButton), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("button_print"));
    QPushButton* exportPdf = buttons->addButton(LanguageText(kExportButton), QDialogButtonBox::ActionRole);
    exportPdf->setObjectName(QStringLiteral("button_export"));
    // Enter closes the preview; printing and exporting are asked for by name.
    for (QPushButton* action : {print, exportPdf})
        action->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, &CNotePreview::Print);
    connect(exportPdf, &QPushButton::clicked, this, &CNotePreview::Export);
    // Close and Escape both arrive as rejected and close the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addWidget(buttons);
    const DialogUnits units(font());
    resize(units.X(kDefaultWidth), units.Y(kDefaultHeight));
}

// The path is the same for the dialog's whole life: note.pdf in the temporary folder, converted to
// a QString by FromPath.
QString CNotePreview::PdfPath() const { return FromPath((m_folder.Path() / "note.pdf").string()); }

bool CNotePreview::Load()
{
    // A file that loads but has no pages counts as unreadable too. The message is parented to
    // parentWidget, since Load can fail before the preview is shown.
    if (m_document->load(PdfPath()) == QPdfDocument::Error::None && m_document->pageCount() > 0)
        return true;
    m_context.prompts.Tell(parentWidget(), LanguageText(kTitle), LanguageText(kNotReadable), Prompts::Icon::Stop);
    return false;
}

int CNotePreview::PageCount() const { return m_document->pageCount(); }

void CNotePreview::Print()
{
    // Prints the file the view shows, not a new conversion.
    PrintPdfFile(m_context, this, PdfPath());
}

// The pages shown are the file written: a copy, not a new conversion.
void CNotePreview::Export()
{
    const std::optional<QString> chosen = ChoosePdfName(m_context, this, m_projectPath);
    if (!chosen)
        return;
    std::string bytes;
    // The temporary PDF's bytes go to the chosen name in one atomic write. If the read fails, the
    // check below tests the default FileWriteResult instead.
    const FileWriteResult written = ReadWholeFile(ToPath(PdfPath()), bytes) ? WriteFileAtomically(ToPath(*chosen), bytes)
                                                                             : FileWriteResult{};
    // Cancelling the file choice has already returned with no message; a failed copy reports the
    // unreadable-note text together with the system error text of written.error.
    if (!written)
        m_context.prompts.Tell(this, LanguageText(kTitle), WithReason(LanguageText(kNotReadable), SystemErrorText(written.error)), Prompts::Icon::Stop);
}
