// The note as PDF from the program: exported under the name chosen, its pages shown in
// the preview, printed on the printer chosen, LibreOffice's absence told with the package
// to install, and a note whose regulation has no template refused.
#include "fixtures/GuiFixture.h"
#include "fixtures/TempDir.h"

#include "cli/CliRunner.h"
#include "results/CNotePreview.h"
#include "results/NoteCommands.h"
#include "shell/QtText.h"
#include "base/FileHelpers.h"
#include "shell/Languages.h"

#include <QPdfDocument>
#include <QTimer>

#include <filesystem>

namespace {

const QString kExample = QStringLiteral(VAK_EXAMPLES "/t-section.vak");

class NoteCommandsTest : public GuiFixture {
protected:
    NoteCommandsTest() { EXPECT_TRUE(project.Load(ToPath(kExample))); }

    TempDir folder;
};

int PageCount(const QString& pdf)
{
    QPdfDocument document;
    return document.load(pdf) == QPdfDocument::Error::None ? document.pageCount() : 0;
}

} // namespace

TEST_F(NoteCommandsTest, ExportWritesTheNoteAsPdfUnderTheChosenName)
{
    const QString chosen = QString::fromStdString(folder.File("note.pdf"));
    prompts.files.push_back(chosen);
    EXPECT_EQ(ExportNotePdf(context, nullptr, kExample), chosen);
    EXPECT_EQ(prompts.proposedNames.front(), kExample.chopped(3) + QStringLiteral("pdf"));
    const CliRun text = RunShell("pdftotext \"" + folder.File("note.pdf") + "\" -");
    EXPECT_NE(text.out.find("Synth\xC3\xA8se des v\xC3\xA9rifications"), std::string::npos);
    EXPECT_NE(text.out.find("t-section.vak"), std::string::npos);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(NoteCommandsTest, PreviewShowsThePagesOfTheNote)
{
    int pages = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* preview = qobject_cast<CNotePreview*>(QApplication::activeModalWidget())) {
            closer.stop();
            pages = preview->PageCount();
            preview->reject();
        }
    });
    closer.start(10);
    PreviewNote(context, nullptr, kExample);
    EXPECT_GT(pages, 3);
}

TEST_F(NoteCommandsTest, PrintSendsEveryPageToThePrinterChosen)
{
    prompts.printToFile = QString::fromStdString(folder.File("printed.pdf"));
    EXPECT_TRUE(PrintNote(context, nullptr, kExample));
    EXPECT_EQ(prompts.printDialogs, 1);
    EXPECT_GT(PageCount(prompts.printToFile), 3);

    prompts.printToFile.clear(); // cancelled in the print dialog, before any note is written
    EXPECT_FALSE(PrintNote(context, nullptr, kExample));
    EXPECT_TRUE(prompts.messages.empty()) << "a cancelled print is no failure";
}

TEST_F(NoteCommandsTest, WithoutLibreOfficeTheMessageNamesThePackage)
{
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(folder.File("")));
    prompts.files.push_back(QString::fromStdString(folder.File("note.pdf")));
    EXPECT_FALSE(ExportNotePdf(context, nullptr, kExample));
    qputenv("PATH", path);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages.front().text.contains(QStringLiteral("libreoffice-writer-nogui")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("note.pdf")));
}

// A template that produces nothing: the export and the preview say so, naming the
// template, and no PDF is written (an earlier one stays as it was).
TEST_F(NoteCommandsTest, AnEmptyNoteIsToldAndNoPdfWritten)
{
    const std::string empty = folder.Write("empty.rtf", "@IF SectionType=9@{\\rtf1 never}@END@");
    CLanguages& languages = AppLanguages();
    languages.Append(languages.Table(0), "Test", empty, std::string());
    languages.SetCurrentIndex(languages.Count() - 1);
    QString expected = TextWith(612, {QString::fromStdString(empty)});
    expected[0] = expected[0].toUpper();
    expected = LanguageText(521) + QStringLiteral("\n\n") + expected + QLatin1Char('.');

    const std::string pdf = folder.Write("note.pdf", "earlier PDF");
    prompts.files.push_back(QString::fromStdString(pdf));
    prompts.answers = {true}; // replace it
    EXPECT_FALSE(ExportNotePdf(context, nullptr, kExample));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages.front().text, expected);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(pdf, bytes));
    EXPECT_EQ(bytes, "earlier PDF");

    prompts.messages.clear();
    PreviewNote(context, nullptr, kExample); // no window: the message alone
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages.front().text, expected);
}

// A project under Eurocode 2 in a language that VAK.ini gives no Eurocode template (an older
// VAK.ini): the program refuses its note as vak-cli does, saying which template is missing,
// and writes no PDF in its stead.
TEST_F(NoteCommandsTest, AnEurocodeNoteWithoutItsTemplateIsToldAndNoPdfWritten)
{
    CLanguages& languages = AppLanguages();
    languages.Append(languages.Table(1), "English", languages.TemplatePath(1), std::string());
    languages.SetCurrentIndex(languages.Count() - 1);
    project.Reglement = kEurocode2;
    prompts.files.push_back(QString::fromStdString(folder.File("note.pdf")));
    EXPECT_FALSE(ExportNotePdf(context, nullptr, kExample));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages.front().text,
              LanguageText(521) + QStringLiteral("\n\nVAK.ini names no note template of the regulation Eurocode 2 "
                                                 "(NF EN 1992-1-1/NA) for the language English: the note of this "
                                                 "regulation is not written with the template of another (install "
                                                 "the data files of this version of VAK again)."));
    EXPECT_FALSE(std::filesystem::exists(folder.File("note.pdf")));
}
