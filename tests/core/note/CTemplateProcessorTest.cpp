// The macro language of the note templates.
#include "note/CTemplateProcessor.h"

#include "fixtures/TempDir.h"
#include "base/FileHelpers.h"
#include "shell/CLanguageTexts.h"
#include "shell/Languages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

// Builds the variable table that every test here shares. Odd holds braces and a backslash,
// TwoLines holds a line feed, and several values hold bytes above 127, so each kind of escaping
// gets exercised. As1/As2 and Pict1/Pict2 are the numbered members that the "[]" list macros
// gather, and SectionType goes in through the long overload.
CTemplateProcessor Variables()
{
    CTemplateProcessor p;
    // In the output a byte above 127 becomes an RTF hex escape, such as \'e0 in the cases below.
    p.AddVariable("Projet", "Pont \xE0 poutres");
    p.AddVariable("As1", "As1 : 9.42 cm\xB2");
    p.AddVariable("As2", "As2 : 3.14 cm\xB2");
    p.AddVariable("bAtSt", "1");
    p.AddVariable("SectionType", 1L);
    p.AddVariable("NameAf1", "Afs1");
    p.AddVariable("Odd", "Pont {A}\\B");
    p.AddVariable("TwoLines", "Avant\nApr\xE8s");
    // RTF variables are inserted exactly as given, with no escaping, even when a condition tests
    // them.
    p.AddRtfVariable("Picture", "{\\pict\\wmetafile8 0100}");
    p.AddRtfVariable("Pict1", "{\\pict A}");
    p.AddRtfVariable("Pict2", "{\\pict B}");
    return p;
}

// Each call to Expand gets a fresh table because the default argument is evaluated anew. The
// output starts as "unchanged", so a case that expects that word would show that Expand never
// wrote the output. A result that is not ok fails the calling test.
std::string Expand(const std::string& text, CTemplateProcessor p = Variables())
{
    std::string output = "unchanged";
    const TemplateResult result = p.Expand(text, output);
    EXPECT_TRUE(result.ok);
    return output;
}

} // namespace

TEST(CTemplateProcessor, VariableTable)
{
    CTemplateProcessor p;
    // Names are unique without regard to case, across plain and RTF variables alike, so a second
    // "zas1" of either kind is refused.
    EXPECT_TRUE(p.AddVariable("zAs1", "first"));
    EXPECT_FALSE(p.AddVariable("ZAS1", "second"));
    EXPECT_FALSE(p.AddRtfVariable("zas1", "{\\pict}")) << "RTF values share the names";
    std::string value;
    ASSERT_TRUE(p.Lookup("ZAS1", value));
    EXPECT_EQ(value, "first");
    EXPECT_FALSE(p.Lookup("zAs1", value)) << "lookups take upper-cased names";
    // Upper-casing also covers the bytes above 127, since "Cl\xE9" is found as "CL\xC9". The long
    // 3 is stored as the text "3".
    EXPECT_TRUE(p.AddVariable("Cl\xE9", 3L));
    EXPECT_TRUE(p.Lookup("CL\xC9", value));
    EXPECT_EQ(value, "3");
}

TEST(CTemplateProcessor, ExpandsMacros)
{
    struct Case { const char* name; std::string text; std::string expected; };
    // In a list macro the members 1, 2, … are joined with "\n\par ". A failing macro becomes
    // "@Erreur=>" followed by its text. When an IF fails, the text of its branch and the END that
    // follows are dropped with it. A macro still open at the end of the text vanishes and raises
    // no error.
    const Case cases[] = {
        {"substitution", "Projet : @=Projet@.", "Projet : Pont \\'e0 poutres."},
        {"any case and blanks", "@ = projet @|@=PROJET@", "Pont \\'e0 poutres|Pont \\'e0 poutres"},
        {"RTF escapes", "@=Odd@", "Pont \\{A\\}\\\\B"},
        {"line feed as a line break", "@=TwoLines@", "Avant\\line Apr\\'e8s"},
        {"RTF value as it is", "[@=Picture@]", "[{\\pict\\wmetafile8 0100}]"},
        {"list of RTF values", "@=Pict[]@", "{\\pict A}\n\\par {\\pict B}"},
        {"RTF value in a condition", "@IF Picture<>@shown@END@", "shown"},
        {"literal at signs", "a@@b@@@@c", "a@b@@c"},
        {"list", "@=As[]@", "As1 : 9.42 cm\\'b2\n\\par As2 : 3.14 cm\\'b2"},
        {"list without a first member", "@=zAs[]@", "@Erreur=>=zAs[]@"},
        {"missing variable", "x@=Nothing@y", "x@Erreur=>=Nothing@y"},
        {"unknown macro", "@HELLO@", "@Erreur=>HELLO@"},
        {"IF kept", "@IF bAtSt=1@yes@ELSE@no@END@", "yes"},
        {"ELSE kept", "@IF bAtSt=0@yes@ELSE@no@END@", "no"},
        {"different", "@IF bAtSt<>0@yes@END@", "yes"},
        {"OR of parentheses", "@IF (SectionType=2) OR (SectionType=1)@flanges@END@", "flanges"},
        {"AND", "@IF (SectionType=1) AND (bAtSt=0)@x@ELSE@y@END@", "y"},
        {"values are compared as stored", "@IF NameAf1=Afs1@kept@END@", ""},
        {"comparison of no variable", "@IF Nothing=1@x@END@.", "@Erreur=>NOTHING=1@."},
        {"unknown operator", "@IF (bAtSt=1) XOR (bAtSt=0)@x@END@", "@Erreur=>IF (bAtSt=1) XOR (bAtSt=0)@x"},
        {"even token count", "@IF (bAtSt=1) AND@x@END@", "@Erreur=>IF (bAtSt=1) AND@x"},
        {"nested IF", "@IF bAtSt=0@a@IF bAtSt=1@b@END@c", "@Erreur=>IF bAtSt=1@c"},
        {"ELSE without IF", "@ELSE@", "@Erreur=>ELSE@"},
        {"END without IF", "@END@", "@Erreur=>END@"},
        {"at sign pair in a dropped part", "@IF bAtSt=0@a@@b@END@", "@"},
        {"macro left open at the end", "text @=Projet", "text "},
    };
    // SCOPED_TRACE puts the case name on any failure inside the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Expand(c.text), c.expected);
    }
}

TEST(CTemplateProcessor, ShortCircuitSkipsComparisons)
{
    // AND stops at a false left side and OR stops at a true one, so the comparison with the
    // missing variable never runs. That is why no error appears in the first two lines.
    EXPECT_EQ(Expand("@IF (bAtSt=0) AND (Nothing=1)@x@END@"), "");
    EXPECT_EQ(Expand("@IF (bAtSt=1) OR (Nothing=1)@x@END@"), "x");
    // A false left side under OR makes the right side run, and the missing variable then yields
    // the error text.
    EXPECT_EQ(Expand("@IF (bAtSt=0) OR (Nothing=1)@x@END@"), "@Erreur=>NOTHING=1@");
}

TEST(CTemplateProcessor, OverlongMacroAbortsTheNote)
{
    CTemplateProcessor p = Variables();
    std::string output = "unchanged";
    // 81 characters between the at signs is over the limit. The macro at the end has 79 characters
    // ("=" and 78 blanks) and is accepted.
    const std::string macro(81, 'x');
    const TemplateResult result = p.Expand("start @" + macro + "@ end", output);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Erreur :\n" + macro);
    // An abort leaves the caller's string untouched rather than giving a partial expansion.
    EXPECT_EQ(output, "unchanged");
    EXPECT_TRUE(p.Expand("@=" + std::string(78, ' ') + "@", output).ok) << "80 characters are allowed";
}

TEST(CTemplateProcessor, ProcessWritesTheNoteFile)
{
    TempDir dir;
    CTemplateProcessor p = Variables();
    const std::string note = dir.File("note.rtf");
    // dir.Write returns the path of the file it wrote, which here serves as the template.
    ASSERT_TRUE(p.Process(dir.Write("modele.rtf", "{\\rtf1 @=Projet@\\par}"), note).ok);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(note, bytes));
    EXPECT_EQ(bytes, "{\\rtf1 Pont \\'e0 poutres\\par}");

    EXPECT_FALSE(p.Process(dir.File("missing.rtf"), dir.File("other.rtf")).ok);
    // A template that is missing creates no note file.
    EXPECT_FALSE(FileExists(dir.File("other.rtf")));
    // The system's reason in the program's language.
    CLanguageTexts language;
    // Text 450 is installed and selected, so the failure reason comes from the language table. The
    // table is cleared right after the call, before any check that could end the test.
    language.LoadFromBytes("450|Fichier ou dossier introuvable\n");
    AppLanguages().Append(language, "Test", "", "");
    AppLanguages().SetCurrentIndex(0);
    const TemplateResult unwritten = p.Process(dir.File("modele.rtf"), dir.File("no/folder/note.rtf"));
    AppLanguages().Clear();
    EXPECT_FALSE(unwritten.ok);
    EXPECT_EQ(unwritten.message, "Fichier ou dossier introuvable");

    const TemplateResult aborted = p.Process(dir.Write("long.rtf", "@" + std::string(90, 'y') + "@"), note);
    EXPECT_FALSE(aborted.ok);
    ASSERT_TRUE(ReadWholeFile(note, bytes));
    EXPECT_EQ(bytes, "{\\rtf1 Pont \\'e0 poutres\\par}") << "an aborted note leaves the earlier one";
}

// The template named with its cause: not found, a folder, too large (refused unread), in
// the program's language; the note is not written, an earlier one of its name is kept.
TEST(CTemplateProcessor, ATemplateThatCannotBeReadSaysWhy)
{
    TempDir dir;
    CLanguageTexts language;
    // Text 610 gets the size and kMaxTemplateBytes in its two %s slots. 611 and 612 are the ids
    // that NoteFailureText returns for an unreadable template and an empty note.
    language.LoadFromBytes("450|introuvable\n628|un dossier\n610|trop grand (%s octets ; au plus %s)\n"
                           "611|le mod\xE8le %s est illisible : %s\n612|le mod\xE8le %s ne produit rien\n");
    AppLanguages().Append(language, "Test", "", "");
    AppLanguages().SetCurrentIndex(0);
    const std::string huge = dir.Write("huge.rtf", "{\\rtf1 }");
    // 2 << 30 gives 2147483648 bytes, far past kMaxTemplateBytes. The time limit below checks that
    // the size alone refuses the file, without reading it.
    std::filesystem::resize_file(huge, std::uintmax_t{2} << 30);
    struct Case { const char* name; std::string path; std::string cause; };
    const Case cases[] = {
        {"missing", dir.File("missing.rtf"), "introuvable"},
        {"a folder", dir.Path().string(), "un dossier"},
        {"2 GB", huge, "trop grand (2147483648 octets ; au plus " + std::to_string(kMaxTemplateBytes) + ")"},
    };
    // The earlier note is written once, and every case must leave it as it was.
    const std::string note = dir.Write("note.rtf", "earlier note");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        const TemplateResult result = Variables().Process(c.path, note);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.5);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.fault, NoteFault::TemplateUnreadable);
        EXPECT_EQ(result.message, c.cause);
        EXPECT_EQ(NoteFailureText(result), 611) << "the message names the template";
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(note, bytes));
        EXPECT_EQ(bytes, "earlier note");
    }
    AppLanguages().Clear();
}

// A template that produces nothing, or nothing but blanks and line ends, writes no note:
// an earlier note of that name stays as it was.
TEST(CTemplateProcessor, AnEmptyNoteIsRefused)
{
    TempDir dir;
    const std::string note = dir.Write("note.rtf", "earlier note");
    // The three templates are: empty, entirely inside a false IF, and blanks, CR, LF and tab
    // around a false IF.
    for (const char* text : {"", "@IF bAtSt=0@{\\rtf1 x}@END@", " \r\n\t@IF SectionType=2@x@END@\r\n"}) {
        SCOPED_TRACE(text);
        const TemplateResult result = Variables().Process(dir.Write("modele.rtf", text), note);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.fault, NoteFault::Empty);
        EXPECT_EQ(NoteFailureText(result), 612) << "the message names the template";
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(note, bytes));
        EXPECT_EQ(bytes, "earlier note");
        // With no file at the target, a refused note creates none.
        EXPECT_FALSE(Variables().Process(dir.File("modele.rtf"), dir.File("new.rtf")).ok);
        EXPECT_FALSE(FileExists(dir.File("new.rtf")));
    }
    // One visible character is a note.
    ASSERT_TRUE(Variables().Process(dir.Write("modele.rtf", "@IF bAtSt=1@x@END@"), note).ok);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(note, bytes));
    EXPECT_EQ(bytes, "x");
}

// The failures that name only the note: a macro too long, a note file not written.
TEST(CTemplateProcessor, FailuresOfTheNoteItselfNameNoTemplate)
{
    TempDir dir;
    // A failure of the note itself gives 0 from NoteFailureText. A successful run also gives 0.
    const TemplateResult aborted = Variables().Process(dir.Write("long.rtf", "@" + std::string(90, 'y') + "@"), dir.File("n.rtf"));
    EXPECT_EQ(aborted.fault, NoteFault::MacroTooLong);
    EXPECT_EQ(NoteFailureText(aborted), 0);
    const TemplateResult unwritten = Variables().Process(dir.Write("ok.rtf", "x"), dir.File("no/folder/n.rtf"));
    EXPECT_EQ(unwritten.fault, NoteFault::NotWritten);
    EXPECT_EQ(NoteFailureText(unwritten), 0);
    EXPECT_EQ(NoteFailureText(Variables().Process(dir.File("ok.rtf"), dir.File("n.rtf"))), 0) << "written";
}
