// The help window: the help of the program's language shown by the program itself, in one
// window that follows the language; its links, anchors, pictures, back and forward; the
// desktop's browser on request; words instead of an empty window when the document cannot
// be read. And the help's headings name the program's boxes, tabs and buttons as the
// program captions them.
#include "fixtures/GuiFixture.h"
#include "shell/CHelpWindow.h"
#include "shell/CMainDialog.h"
#include "shell/QtText.h"

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>

#include <set>

namespace {

QString Text(long key) { return ToQt(GetText(key)); }

QString HelpPath(int language) { return FromPath(AppLanguages().HelpPath(language)); }

QTextBrowser& Browser(CHelpWindow& help) { return FindChild<QTextBrowser>(help, "help_text"); }

// The links of the document on show, in document order.
QStringList Links(QTextBrowser& browser)
{
    QStringList links;
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
        for (auto piece = block.begin(); !piece.atEnd(); ++piece)
            if (const QString href = piece.fragment().charFormat().anchorHref(); !href.isEmpty())
                links << href;
    return links;
}

int ScrollPosition(QTextBrowser& browser) { return browser.verticalScrollBar()->value(); }

// Brings the link to href into view and clicks it, as the reader does; returns where the
// reader was when they clicked.
int ClickLink(QTextBrowser& browser, const QString& href)
{
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(browser.document());
            cursor.setPosition(fragment.position() + 1);
            const int height = browser.viewport()->height();
            QScrollBar& scroll = *browser.verticalScrollBar();
            if (!browser.viewport()->rect().contains(browser.cursorRect(cursor)))
                scroll.setValue(scroll.value() + browser.cursorRect(cursor).top() - height / 2);
            const int position = ScrollPosition(browser);
            QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, browser.cursorRect(cursor).center());
            return position;
        }
    ADD_FAILURE() << "no link to " << href.toStdString();
    return 0;
}

class HelpWindowTest : public GuiFixture {};

// A help document of two pages in a folder of its own, with a picture, an anchor far down
// the first page, a link to a web site and a word in Windows-1252.
class HelpDocumentTest : public HelpWindowTest {
protected:
    HelpDocumentTest() : help(prompts)
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(File("figure.png"));
        QByteArray page = "<html><head><title>Aide</title></head><body><p><a href=\"#fin\">Fin</a> "
                          "<a href=\"suite.html\">Suite</a> <a href=\"https://example.org/vak\">Site</a></p>"
                          "<p><img src=\"figure.png\"></p><p>B\xE9ton arm\xE9</p>";
        for (int line = 0; line < 200; ++line)
            page += "<p>...</p>";
        page += "<h2 id=\"fin\">Fin</h2></body></html>";
        Write("aide.html", page);
        Write("suite.html", "<html><body><p>Page suivante</p></body></html>");
        help.ShowDocument(File("aide.html"));
        ShowActive(help);
    }

    QString File(const char* name) const { return QString::fromStdString(settingsFolder.File(name)); }
    void Write(const char* name, const QByteArray& bytes) const
    {
        QFile file(File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    CHelpWindow help;
};

} // namespace

TEST_F(HelpWindowTest, F1ShowsTheHelpOfTheProgramsLanguageInOneWindowThatFollowsIt)
{
    CMainDialog window(context);
    window.CommandHelp();
    ASSERT_EQ(window.findChildren<CHelpWindow*>().size(), 1);
    CHelpWindow& help = *window.findChild<CHelpWindow*>();
    EXPECT_TRUE(help.isVisible());
    EXPECT_FALSE(help.isModal());
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Aide de VAK"));
    EXPECT_EQ(help.DocumentPath(), HelpPath(0));
    EXPECT_EQ(Browser(help).documentTitle(), QStringLiteral("VAK \u2013 Aide"));
    EXPECT_TRUE(prompts.opened.isEmpty()) << "no browser was asked";

    // A refresh in the same language (New, Open) leaves the reader where they were.
    Browser(help).verticalScrollBar()->setValue(500);
    window.RefreshAllCaptions();
    EXPECT_EQ(ScrollPosition(Browser(help)), 500);

    // Options changed the language: the open window follows.
    AppLanguages().SetCurrentIndex(1);
    window.RefreshAllCaptions();
    EXPECT_EQ(help.windowTitle(), QStringLiteral("VAK Help"));
    EXPECT_EQ(help.DocumentPath(), HelpPath(1));
    EXPECT_EQ(Browser(help).documentTitle(), QStringLiteral("VAK \u2013 Help"));
    EXPECT_EQ(FindChild<QPushButton>(help, "button_open_in_browser").text(), Text(457));
    EXPECT_FALSE(FindChild<QToolButton>(help, "button_back").isEnabled()) << "back leads to the other language";

    help.hide();
    window.CommandHelp();
    EXPECT_EQ(window.findChildren<CHelpWindow*>().size(), 1);
    EXPECT_TRUE(help.isVisible());
}

// Both shipped documents: a link of the contents goes down to its section, back and
// forward follow the reader.
TEST_F(HelpWindowTest, ContentsLinksReachTheirSectionsAndBackReturns)
{
    for (int language = 0; language < AppLanguages().Count(); ++language) {
        SCOPED_TRACE(language);
        AppLanguages().SetCurrentIndex(language);
        CHelpWindow help(prompts);
        ShowActive(help);
        QTextBrowser& browser = Browser(help);
        const QStringList links = Links(browser);
        ASSERT_GE(links.size(), 2);
        ASSERT_TRUE(links[1].startsWith('#'));
        const int contents = ClickLink(browser, links[1]);
        EXPECT_EQ(browser.source().fragment(), links[1].mid(1));
        const int section = ScrollPosition(browser);
        EXPECT_GT(section, contents);

        auto& back = FindChild<QToolButton>(help, "button_back");
        auto& forward = FindChild<QToolButton>(help, "button_forward");
        ASSERT_TRUE(back.isEnabled());
        back.click();
        EXPECT_EQ(ScrollPosition(browser), contents);
        ASSERT_TRUE(forward.isEnabled());
        forward.click();
        EXPECT_EQ(ScrollPosition(browser), section);
    }
}

TEST_F(HelpDocumentTest, PicturesAnchorsPagesAndTextShowAsWritten)
{
    QTextBrowser& browser = Browser(help);
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("B\u00e9ton arm\u00e9")));
    const QImage shown = browser.viewport()->grab().toImage();
    int redPixels = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            redPixels += shown.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
    EXPECT_GE(redPixels, 40 * 30) << "the picture is shown";

    EXPECT_GT(ScrollPosition(browser), ClickLink(browser, QStringLiteral("#fin")));
    FindChild<QToolButton>(help, "button_back").click();
    ClickLink(browser, QStringLiteral("suite.html"));
    EXPECT_EQ(browser.toPlainText(), QStringLiteral("Page suivante"));
    FindChild<QToolButton>(help, "button_back").click();
    EXPECT_EQ(browser.source(), QUrl::fromLocalFile(File("aide.html")));
    EXPECT_TRUE(prompts.opened.isEmpty());
}

// A web link goes to the desktop, as does the button; what the desktop cannot open is
// said, with the target.
TEST_F(HelpDocumentTest, TheDesktopOpensWebLinksAndTheDocumentOnRequest)
{
    QTextBrowser& browser = Browser(help);
    ClickLink(browser, QStringLiteral("https://example.org/vak"));
    FindChild<QPushButton>(help, "button_open_in_browser").click();
    EXPECT_EQ(prompts.opened, (QStringList{QStringLiteral("https://example.org/vak"), File("aide.html")}));
    EXPECT_EQ(browser.source(), QUrl::fromLocalFile(File("aide.html")));
    EXPECT_TRUE(prompts.messages.empty());

    prompts.openSucceeds = false;
    FindChild<QPushButton>(help, "button_open_in_browser").click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, TextWith(556, {File("aide.html")}));
    EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::Warning);
}

// Where the language's help document is missing, the window says so; once the document is
// back, the next call for help shows it.
TEST_F(HelpDocumentTest, AMissingDocumentIsSaidInWordsUntilItIsBack)
{
    const QString missing = File("absente.html");
    const CLanguages shipped = AppLanguages();
    struct Restore {
        const CLanguages& shipped;
        ~Restore() { AppLanguages() = shipped; }
    } restore{shipped};
    AppLanguages().Clear();
    AppLanguages().Append(shipped.Table(0), shipped.DisplayName(0), shipped.TemplatePath(0), ToPath(missing));

    help.UpdateTexts();
    EXPECT_EQ(Browser(help).toPlainText(), TextWith(460, {missing}));
    EXPECT_FALSE(FindChild<QPushButton>(help, "button_open_in_browser").isEnabled());
    EXPECT_FALSE(FindChild<QToolButton>(help, "button_back").isEnabled());

    ASSERT_TRUE(QFile::copy(File("suite.html"), missing));
    help.UpdateTexts();
    EXPECT_EQ(Browser(help).toPlainText(), QStringLiteral("Page suivante"));
    EXPECT_TRUE(FindChild<QPushButton>(help, "button_open_in_browser").isEnabled());
}

// The help names a box, tab or button in its headings as the program captions it
// ("Cadre « Béton »", "“Concrete” box"): every name quoted in a heading is a text of the
// same language, without its access key and closing dots.
TEST_F(HelpWindowTest, HeadingsQuoteTheProgramsOwnCaptions)
{
    const QRegularExpression quoted(QStringLiteral("[\u00ab\u201c]\\s*(.+?)\\s*[\u00bb\u201d]"));
    for (int language = 0; language < AppLanguages().Count(); ++language) {
        SCOPED_TRACE(language);
        std::set<QString> captions;
        for (long key = 0; key < 1000; ++key)
            if (const auto text = AppLanguages().Table(language).Find(key))
                captions.insert(TitleOfCommand(ToQt(*text)));
        QFile file(HelpPath(language));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QTextDocument document;
        document.setHtml(ToQt(file.readAll().toStdString()));
        int names = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() != 4)
                continue;
            for (auto match = quoted.globalMatch(block.text()); match.hasNext(); ++names) {
                const QString name = match.next().captured(1);
                EXPECT_EQ(captions.count(name), 1u) << block.text().toStdString();
            }
        }
        EXPECT_GT(names, 10);
    }
}
