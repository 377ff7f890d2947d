// Every text on show in the main window, its pages, the dialogs and the results window
// comes from the language files: none reads as a missing text ("#key#"), in any language.
#include "engine/Verification.h"
#include "fixtures/GuiFixture.h"
#include "fixtures/ReferenceSections.h"
#include "pages/CAboutDialog.h"
#include "pages/COptionsDialog.h"
#include "pages/CRegulationDialog.h"
#include "results/CResultsDialog.h"
#include "shell/CMainDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QTreeWidget>

namespace {

// Gathers every caption a user can read under root: the window title, the texts of labels and
// buttons, group titles, each tab's text, each combo box item and each tree column header.
// findChildren searches recursively, so widgets nested inside pages and tabs are included whether
// or not they are on show.
QStringList TextsOf(QWidget& root)
{
    QStringList texts{root.windowTitle()};
    for (auto* label : root.findChildren<QLabel*>())
        texts << label->text();
    for (auto* button : root.findChildren<QAbstractButton*>())
        texts << button->text();
    for (auto* group : root.findChildren<QGroupBox*>())
        texts << group->title();
    for (auto* tabs : root.findChildren<QTabBar*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    for (auto* list : root.findChildren<QComboBox*>())
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
    for (auto* tree : root.findChildren<QTreeWidget*>())
        for (int i = 0; i < tree->columnCount(); ++i)
            texts << tree->headerItem()->text(i);
    return texts;
}

void ExpectNoMissingText(QWidget& root, const char* what)
{
    // Matches a number between two hash signs, with an optional minus, anywhere in a caption, such
    // as "#12#" or "#-3#". Being static, it is compiled once and reused across every window and
    // language.
    static const QRegularExpression missing(QStringLiteral("#-?\\d+#"));
    for (const QString& text : TextsOf(root))
        EXPECT_FALSE(missing.match(text).hasMatch()) << what << ": " << text.toStdString();
}

class CaptionsTest : public GuiFixture {};

} // namespace

TEST_F(CaptionsTest, EveryTextOnShowIsALanguageText)
{
    project = Reference::ISection();
    // The project is verified first so the results dialog has results to caption and not only
    // empty lists.
    Verify(project);
    for (int language = 0; language < AppLanguages().Count(); ++language) {
        SCOPED_TRACE(language);
        // Each window is built after the language is chosen, so captions set while a window is
        // constructed are in that language.
        AppLanguages().SetCurrentIndex(language);
        CMainDialog window(context);
        // Every page is shown once before the captions are gathered, so captions filled in on
        // showing a page are checked too.
        for (int page = 0; page < 3; ++page)
            window.ShowPage(page);
        ExpectNoMissingText(window, "main window");
        COptionsDialog options(context);
        ExpectNoMissingText(options, "options");
        CRegulationDialog parameters(context);
        ExpectNoMissingText(parameters, "regulation parameters");
        CAboutDialog about;
        ExpectNoMissingText(about, "about");
        CResultsDialog results(context);
        ExpectNoMissingText(results, "results");
    }
}
