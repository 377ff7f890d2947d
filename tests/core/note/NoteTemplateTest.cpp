// Which template writes a project's note: the one of its regulation in the note's language,
// as VAK.ini names them; and the refusal, naming what is missing, when VAK.ini names no
// template of the Eurocode (a VAK.ini older than it).
#include "note/NoteTemplate.h"

#include "note/CReportBuilder.h"
#include "note/NotePdf.h"
#include "project/CProjectData.h"
#include "base/FileHelpers.h"
#include "shell/Languages.h"

#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NoteTemplate, EachRegulationTakesItsOwnTemplate)
{
    CLanguages languages;
    languages.Append(CLanguageTexts(), "Fran\xE7" "ais", "/vak/Note_FR.rtf", "", "/vak/Note_EC2_FR.rtf");
    languages.Append(CLanguageTexts(), "English", "/vak/Note_EN.rtf", ""); // as an older VAK.ini names it
    struct Case {
        const char* name;
        int language;
        std::uint8_t regulation;
        std::string expected;
    };
    const Case cases[] = {
        {"BAEL in French", 0, kBael99, "/vak/Note_FR.rtf"},
        {"Eurocode in French", 0, kEurocode2, "/vak/Note_EC2_FR.rtf"},
        {"BAEL in English", 1, kBael99, "/vak/Note_EN.rtf"},
        {"Eurocode in English: none named, no BAEL template instead", 1, kEurocode2, ""},
        {"no such language", 2, kBael99, ""},
    };
    CProjectData project;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project.Reglement = c.regulation;
        EXPECT_EQ(NoteTemplatePath(languages, c.language, project), c.expected);
    }
}

// The note and its PDF are refused before anything is written, and the message says which
// regulation's template VAK.ini lacks for which language; the BAEL note of the same
// language is written as before.
TEST(NoteTemplate, ANoteWithoutTheTemplateOfItsRegulationIsRefused)
{
    CLanguageTexts english;
    ASSERT_TRUE(english.LoadFromFile(VAK_DATA_DIR "/VAK_EN.txt"));
    AppLanguages().Clear();
    AppLanguages().Append(english, "English", VAK_DATA_DIR "/Note_EN.rtf", "");
    AppLanguages().SetCurrentIndex(0);
    TempDir dir;
    const std::string earlier = dir.Write("note.rtf", "earlier note");
    CProjectData project;
    project.Reglement = kEurocode2;

    const std::string chosen = CurrentNoteTemplate(project);
    EXPECT_EQ(chosen, "");
    const std::string message = "VAK.ini names no note template of the regulation Eurocode 2 (NF EN 1992-1-1/NA) for "
                                "the language English: the note of this regulation is not written with the template "
                                "of another (install the data files of this version of VAK again)";
    const TemplateResult rtf = WriteNote(project, "01/02/2026 09:30", "", chosen, earlier);
    const TemplateResult pdf = WriteNotePdf(project, "01/02/2026 09:30", "", chosen, dir.File("note.pdf"));
    for (const TemplateResult& result : {rtf, pdf}) {
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.fault, NoteFault::TemplateNotNamed);
        EXPECT_EQ(result.message, message);
        EXPECT_EQ(NoteFailureText(result), 0) << "the message says it alone";
    }
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(earlier, bytes));
    EXPECT_EQ(bytes, "earlier note");
    EXPECT_FALSE(FileExists(dir.File("note.pdf")));

    project.Reglement = kBael99;
    EXPECT_EQ(CurrentNoteTemplate(project), VAK_DATA_DIR "/Note_EN.rtf");
    EXPECT_TRUE(WriteNote(project, "01/02/2026 09:30", "", CurrentNoteTemplate(project), earlier).ok);
    AppLanguages().Clear();
}

} // namespace
