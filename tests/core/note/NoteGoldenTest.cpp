// The notes of the three examples in French and in English, under BAEL as the files have
// them and under Eurocode 2 (the regulation set on the loaded record, with the template of
// that regulation), compared byte for byte with the golden notes kept beside the tests
// (written with a fixed date), and the section picture they carry. Set VAK_UPDATE_GOLDEN=1
// to rewrite the golden notes after a deliberate change of a template, of the report
// variables or of the section drawing; --gtest_filter='*Eurocode*' rewrites the Eurocode
// ones alone.
#include "engine/Verification.h"
#include "note/CReportBuilder.h"
#include "project/CProjectData.h"
#include "project/CUnitTable.h"
#include "project/ReinforcementSystem.h"
#include "base/FileHelpers.h"
#include "shell/Languages.h"

#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

namespace {

const char* const kDate = "01/02/2026 09:30";

struct NoteCase {
    const char* name;
    const char* example;
    const char* languageFile;
    const char* templateFile;
    const char* golden;
    std::uint8_t regulation = kBael99;
    void (*edit)(CProjectData&) = nullptr; // what the case changes in the example
};

// The rectangle strengthened with two laminate strips under its bottom face instead of
// fabric, and no shear arrangement, a laminate wrapping nothing.
void MakeLaminateProject(CProjectData& p)
{
    p.TypeRenfort = kLaminateStrips;
    p.SystemeNom = "Lamelle 1.2";
    p.SystemeEf = 165000.0;
    p.SystemeEpaisseur = 0.0012;
    p.EpsFk = 0.012;
    for (std::uint16_t* plies : {&p.nAfs1, &p.nAfs2, &p.nAfs3, &p.nAfi2, &p.nAfi3})
        *plies = 0;
    p.nAfi1 = 2;
    p.bAfi1 = 0.05;
    p.VAKDisposition = 0;
}

void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.name; }

const NoteCase kNotes[] = {
    {"RectangleFrench", "rectangle.vak", "VAK_FR.txt", "Note_FR.rtf", "note_rectangle_fr.rtf"},
    {"RectangleEnglish", "rectangle.vak", "VAK_EN.txt", "Note_EN.rtf", "note_rectangle_en.rtf"},
    {"TSectionFrench", "t-section.vak", "VAK_FR.txt", "Note_FR.rtf", "note_t-section_fr.rtf"},
    {"TSectionEnglish", "t-section.vak", "VAK_EN.txt", "Note_EN.rtf", "note_t-section_en.rtf"},
    {"ISectionFrench", "i-section.vak", "VAK_FR.txt", "Note_FR.rtf", "note_i-section_fr.rtf"},
    {"ISectionEnglish", "i-section.vak", "VAK_EN.txt", "Note_EN.rtf", "note_i-section_en.rtf"},
    {"RectangleEurocodeFrench", "rectangle.vak", "VAK_FR.txt", "Note_EC2_FR.rtf", "note_rectangle_ec2_fr.rtf",
     kEurocode2},
    {"RectangleEurocodeEnglish", "rectangle.vak", "VAK_EN.txt", "Note_EC2_EN.rtf", "note_rectangle_ec2_en.rtf",
     kEurocode2},
    {"TSectionEurocodeFrench", "t-section.vak", "VAK_FR.txt", "Note_EC2_FR.rtf", "note_t-section_ec2_fr.rtf",
     kEurocode2},
    {"TSectionEurocodeEnglish", "t-section.vak", "VAK_EN.txt", "Note_EC2_EN.rtf", "note_t-section_ec2_en.rtf",
     kEurocode2},
    {"ISectionEurocodeFrench", "i-section.vak", "VAK_FR.txt", "Note_EC2_FR.rtf", "note_i-section_ec2_fr.rtf",
     kEurocode2},
    {"ISectionEurocodeEnglish", "i-section.vak", "VAK_EN.txt", "Note_EC2_EN.rtf", "note_i-section_ec2_en.rtf",
     kEurocode2},
    {"LaminateFrench", "rectangle.vak", "VAK_FR.txt", "Note_FR.rtf", "note_laminate_fr.rtf", kBael99,
     MakeLaminateProject},
    {"LaminateEnglish", "rectangle.vak", "VAK_EN.txt", "Note_EN.rtf", "note_laminate_en.rtf", kBael99,
     MakeLaminateProject},
    {"LaminateEurocodeFrench", "rectangle.vak", "VAK_FR.txt", "Note_EC2_FR.rtf", "note_laminate_ec2_fr.rtf",
     kEurocode2, MakeLaminateProject},
    {"LaminateEurocodeEnglish", "rectangle.vak", "VAK_EN.txt", "Note_EC2_EN.rtf", "note_laminate_ec2_en.rtf",
     kEurocode2, MakeLaminateProject},
};

// The note of an example, as the results window writes it after a verification, in the
// current units.
std::string WriteExampleNote(const NoteCase& c, const std::function<void(CProjectData&)>& edit = nullptr)
{
    CLanguageTexts texts;
    EXPECT_TRUE(texts.LoadFromFile(VAK_DATA_DIR "/" + std::string(c.languageFile)));
    const std::string templatePath = VAK_DATA_DIR "/" + std::string(c.templateFile);
    AppLanguages().Clear();
    AppLanguages().Append(texts, c.name, templatePath, "");
    AppLanguages().SetCurrentIndex(0);

    CProjectData project;
    EXPECT_TRUE(project.Load(VAK_EXAMPLES "/" + std::string(c.example)));
    project.Reglement = c.regulation;
    if (c.edit)
        c.edit(project);
    if (edit)
        edit(project);
    Verify(project);
    TempDir dir;
    const std::string notePath = dir.File("note.rtf");
    const TemplateResult result = WriteNote(project, kDate, c.example, templatePath, notePath);
    AppLanguages().Clear();
    EXPECT_TRUE(result.ok) << result.message;
    std::string note;
    EXPECT_TRUE(ReadWholeFile(notePath, note));
    return note;
}

// Where two texts first differ, by line, or an empty text when they are equal.
std::string FirstDifference(const std::string& actual, const std::string& expected)
{
    if (actual == expected)
        return {};
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    const std::size_t lineStart = actual.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    const auto lineOf = [from](const std::string& text) { return text.substr(from, text.find('\n', from) - from); };
    return "first difference at byte " + std::to_string(at) + "\n  note:   " + lineOf(actual) +
           "\n  golden: " + lineOf(expected);
}

class NoteGoldenTest : public ::testing::TestWithParam<NoteCase> {
protected:
    void SetUp() override { AppUnits().Rebuild(kDefaultUnitCodes, kDefaultUnitDecimals); }
};

// Notes written in the default units; a test may choose others.
class NoteTemplateTest : public ::testing::Test {
protected:
    void SetUp() override { AppUnits().Rebuild(kDefaultUnitCodes, kDefaultUnitDecimals); }
    void TearDown() override { AppUnits().Rebuild(kDefaultUnitCodes, kDefaultUnitDecimals); }
};

TEST_P(NoteGoldenTest, MatchesTheGoldenNote)
{
    const NoteCase& c = GetParam();
    const std::string note = WriteExampleNote(c);
    const std::string goldenPath = VAK_GOLDEN_DIR "/" + std::string(c.golden);
    if (std::getenv("VAK_UPDATE_GOLDEN")) {
        ASSERT_TRUE(WriteFileAtomically(goldenPath, note));
    }
    std::string golden;
    ASSERT_TRUE(ReadWholeFile(goldenPath, golden)) << "no golden note; run with VAK_UPDATE_GOLDEN=1 once";
    const std::string difference = FirstDifference(note, golden);
    EXPECT_TRUE(difference.empty()) << difference;
    EXPECT_EQ(note.find("@Erreur"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Examples, NoteGoldenTest, ::testing::ValuesIn(kNotes),
                         [](const ::testing::TestParamInfo<NoteCase>& info) { return info.param.name; });

// The bytes written in hexadecimal after the control words of a picture group; false when
// anything but hexadecimal digits and line breaks stands there.
bool PictureBytes(const std::string& group, std::string& bytes)
{
    const std::size_t data = group.find(' ');
    if (data == std::string::npos || group.back() != '}')
        return false;
    std::string digits;
    for (std::size_t i = data + 1; i + 1 < group.size(); ++i) {
        const char c = group[i];
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += c;
        else if (c != '\r' && c != '\n')
            return false;
    }
    if (digits.size() % 2 != 0)
        return false;
    bytes.clear();
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return true;
}

std::uint32_t Little(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// A memory metafile: its header, then records whose sizes lead exactly to the end record.
void ExpectValidMetafile(const std::string& wmf)
{
    constexpr std::size_t kHeaderBytes = 18;
    ASSERT_GE(wmf.size(), kHeaderBytes + 6);
    EXPECT_EQ(Little(wmf, 0, 2), 1u) << "memory metafile";
    EXPECT_EQ(Little(wmf, 2, 2), 9u) << "header size in words";
    EXPECT_EQ(Little(wmf, 4, 2), 0x0300u) << "version";
    EXPECT_EQ(Little(wmf, 6, 4) * 2, wmf.size()) << "file size in words";
    EXPECT_EQ(Little(wmf, 16, 2), 0u) << "no parameters";
    std::uint32_t largest = 0;
    std::size_t at = kHeaderBytes;
    std::size_t records = 0;
    while (at + 6 <= wmf.size()) {
        const std::uint32_t words = Little(wmf, at, 4);
        ASSERT_GE(words, 3u) << "record " << records;
        largest = std::max(largest, words);
        ++records;
        if (Little(wmf, at + 4, 2) == 0) // the end record
            break;
        at += words * 2;
    }
    EXPECT_EQ(at + 6, wmf.size()) << "the end record closes the metafile";
    EXPECT_EQ(Little(wmf, 12, 4), largest) << "largest record";
    EXPECT_GT(records, 10u) << "a drawing, not an empty frame";
}

} // namespace

// The section drawing on the section page, and the interaction diagram of each ultimate
// check in its own chapter, in that order and no other picture.
TEST_F(NoteTemplateTest, EveryNoteShowsItsPicturesAsMetafiles)
{
    struct Picture {
        const char* name;
        const char* chapter;
        const char* nextChapter;
        const char* goal;
    };
    // The section 10 cm wide, the diagrams at their own size, 12 x 9 cm.
    const char* const diagramGoal = "\\picwgoal6804\\pichgoal5103";
    const Picture pictures[] = {{"section", "\\brsp20 1. ", "\\brsp20 2. ", "\\picwgoal5670\\pichgoal"},
                                {"fundamental diagram", "\\brsp20 6. ", "\\brsp20 7. ", diagramGoal},
                                {"accidental diagram", "\\brsp20 7. ", "\\brsp20 8. ", diagramGoal}};
    const std::string prefix = "{\\pict\\wmetafile8\\picw";
    for (const NoteCase& c : kNotes) {
        SCOPED_TRACE(c.name);
        const std::string note = WriteExampleNote(c);
        std::size_t start = 0;
        for (const Picture& picture : pictures) {
            SCOPED_TRACE(picture.name);
            start = note.find(prefix, start + 1);
            ASSERT_NE(start, std::string::npos) << "no picture group";
            EXPECT_GT(start, note.find(picture.chapter));
            EXPECT_LT(start, note.find(picture.nextChapter));
            const std::string group = note.substr(start, note.find('}', start) + 1 - start);
            EXPECT_NE(group.find(picture.goal), std::string::npos) << group.substr(0, 80);
            std::string wmf;
            ASSERT_TRUE(PictureBytes(group, wmf)) << group.substr(0, 200);
            ExpectValidMetafile(wmf);
        }
        EXPECT_EQ(note.find(prefix, start + 1), std::string::npos) << "no other picture";
    }
}

namespace {

std::string RunningHeader(const std::string& note)
{
    const std::size_t start = note.find("{\\header");
    const std::size_t text = note.find("\\brsp20 ", start) + 8;
    return note.substr(text, note.find("\\par}", text) - text);
}

} // namespace

TEST_F(NoteTemplateTest, RunningHeaderLeavesNoSeparatorByAnEmptyText)
{
    struct Case {
        const char* name;
        std::function<void(CProjectData&)> edit;
        std::string french;
        std::string english;
    };
    const Case cases[] = {
        {"all texts", nullptr,
         "Exemple : poutre rectangulaire \\'97 Trav\\'e9e 1, mi-port\\'e9e\\tab Affaire EX-01 \\'97 Note n\\'b0 N1",
         "Exemple : poutre rectangulaire \\'97 Trav\\'e9e 1, mi-port\\'e9e\\tab Job EX-01 \\'97 Note no. N1"},
        {"no project, no note number", [](CProjectData& p) { p.Projet.clear(); p.Note.clear(); },
         "Trav\\'e9e 1, mi-port\\'e9e\\tab Affaire EX-01", "Trav\\'e9e 1, mi-port\\'e9e\\tab Job EX-01"},
        {"no section, no job", [](CProjectData& p) { p.NomSection.clear(); p.Affaire.clear(); },
         "Exemple : poutre rectangulaire\\tab Note n\\'b0 N1", "Exemple : poutre rectangulaire\\tab Note no. N1"},
        {"none", [](CProjectData& p) { p.Projet.clear(); p.NomSection.clear(); p.Affaire.clear(); p.Note.clear(); },
         "\\tab ", "\\tab "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunningHeader(WriteExampleNote(kNotes[0], c.edit)), c.french);
        EXPECT_EQ(RunningHeader(WriteExampleNote(kNotes[1], c.edit)), c.english);
    }
}

TEST_F(NoteTemplateTest, StrainUnitInBracketsOnlyWhenItHasASymbol)
{
    for (const NoteCase& c : {kNotes[0], kNotes[1]}) {
        SCOPED_TRACE(c.name);
        AppUnits().Rebuild(kDefaultUnitCodes, kDefaultUnitDecimals);
        const std::string perMille = WriteExampleNote(c);
        EXPECT_NE(perMille.find("\\u949\\'65 [\\'89]"), std::string::npos) << "per mille as its Windows-1252 byte";
        AppUnits().Choose(kStrainGroup, 50, 3);
        const std::string plain = WriteExampleNote(c);
        EXPECT_EQ(plain.find("[]"), std::string::npos);
        EXPECT_EQ(plain.find("()"), std::string::npos);
        EXPECT_NE(plain.find("\\u949\\'65\\cell"), std::string::npos);
    }
}

TEST_F(NoteTemplateTest, NoTensileResultantAtTheEndOfTheStrengthening)
{
    for (const NoteCase& c : kNotes) {
        SCOPED_TRACE(c.name);
        const bool endOfStrengthening = std::string(c.example) == "i-section.vak";
        const std::string note = WriteExampleNote(c);
        EXPECT_EQ(note.find("z{\\sub t}") == std::string::npos, endOfStrengthening);
    }
}

// A note under Eurocode 2 names its code and nothing of BAEL: neither the code nor its
// symbols (fbu, ftj, the σbc of the concrete, fc and fe, the η of the bars).
TEST_F(NoteTemplateTest, EurocodeNotesSayNothingOfBael)
{
    for (const NoteCase& c : kNotes) {
        if (c.regulation != kEurocode2)
            continue;
        SCOPED_TRACE(c.name);
        const std::string note = WriteExampleNote(c);
        EXPECT_NE(note.find("Eurocode 2 (NF EN 1992-1-1/NA)"), std::string::npos);
        for (const char* bael : {"BAEL", "f{\\sub bu}", "f{\\sub tj}", "{\\sub bc}", "f{\\sub c}", "f{\\sub e}",
                                 "\\u951\\'68 ="})
            EXPECT_EQ(note.find(bael), std::string::npos) << bael;
    }
}

// A laminate project's note speaks of laminate strips from the title to the shear: none of
// the fabric's words is left, and its system block names the product and its kind.
TEST_F(NoteTemplateTest, LaminateNotesSpeakOfStrips)
{
    struct Case {
        const char* name;
        NoteCase note;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const NoteCase& frenchBael = kNotes[12];
    const NoteCase& englishBael = kNotes[13];
    const NoteCase& frenchEurocode = kNotes[14];
    const NoteCase& englishEurocode = kNotes[15];
    const std::vector<std::string> french = {"Lamelle 1.2", "lamelles en bandes", "Nombre de lamelles",
                                             "\\'c9paisseur d'une lamelle", "Renforcement par lamelles"};
    const std::vector<std::string> english = {"Lamelle 1.2", "laminate strips", "Number of strips",
                                              "Thickness of one strip", "Laminate strengthening"};
    // The verdicts are texts of the checks, shared with the results window: they keep their words.
    const std::vector<std::string> fabricFrench = {"couches de VAK", "par VAK", "tissu", "Tissu", "un pli", "plis"};
    const std::vector<std::string> fabricEnglish = {"the VAK", "VAK layers", "fabric", "Fabric", "one ply", "plies"};
    const Case cases[] = {{"French BAEL", frenchBael, french, fabricFrench},
                          {"English BAEL", englishBael, english, fabricEnglish},
                          {"French Eurocode", frenchEurocode, french, fabricFrench},
                          {"English Eurocode", englishEurocode, english, fabricEnglish}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.note.edit, &MakeLaminateProject);
        const std::string note = WriteExampleNote(c.note);
        for (const std::string& text : c.present)
            EXPECT_NE(note.find(text), std::string::npos) << text;
        for (const std::string& text : c.absent)
            EXPECT_EQ(note.find(text), std::string::npos) << text;
        EXPECT_EQ(note.find("@Erreur"), std::string::npos);
    }
}

std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// A system of the user's own, named with accents: its name and approval reach the note as
// the RTF of their Windows-1252 bytes, in the system block and where the note names it.
TEST_F(NoteTemplateTest, AUserSystemIsNamedWithItsApproval)
{
    const auto userSystem = [](CProjectData& p) {
        p.SystemeNom = "Tissu \xC9t\xE9";
        p.SystemeReference = "Avis n\xB0 3/21-1042";
    };
    for (const NoteCase& c : {kNotes[0], kNotes[1], kNotes[6], kNotes[7]}) {
        SCOPED_TRACE(c.name);
        const std::string note = WriteExampleNote(c, userSystem);
        EXPECT_NE(note.find("\\ql Tissu \\'c9t\\'e9\\cell"), std::string::npos) << "the system's name";
        EXPECT_NE(note.find("\\ql Avis n\\'b0 3/21-1042\\cell"), std::string::npos) << "its approval";
        // Named wherever the note speaks of the product: the title, the layers, the laws...
        EXPECT_GT(Occurrences(note, "Tissu \\'c9t\\'e9"), 10u);
    }
}
