// The INI reader: the text rules and their edge cases, the error codes, and the
// checksummed binary form (written by EncodeBinary, checked against an independent
// computation of the header checksum, tampered with, cut).
#include "shell/CIniReader.h"

#include "BuildSettings.h"
#include "project/CArchive.h"

#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A reader opened on a file holding the given bytes.
struct OpenedReader {
    TempDir dir;
    CIniReader reader;
    bool opened;
    // The members are built in declaration order, so dir and reader exist before opened's
    // initializer writes the file and opens it. They are destroyed in reverse order, so the reader
    // goes before the folder is removed.
    explicit OpenedReader(const std::string& bytes) : opened(reader.Open(dir.Write("VAK.ini", bytes))) {}
};

// ReadString gets the same marker as its default, so a missing key gives "<missing>" whichever way
// value is filled.
std::string ValueOf(CIniReader& reader, const std::string& key)
{
    std::string value;
    return reader.ReadString(key, value, "<missing>") ? value : "<missing>";
}

// The header checksum of a binary INI file, computed bit by bit: each stored byte rotated right by
// (i mod 8) within 8 bits, summed in 32 bits.
std::uint32_t ReferenceChecksum(const std::string& stored)
{
    // Worked example: the body bytes 0x01 0x01 give 0x01 (index 0, no turn) plus 0x80 (index 1,
    // one turn), a sum of 0x81. The 32-bit sum wraps on overflow.
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        unsigned b = static_cast<unsigned char>(stored[i]);
        for (std::size_t n = 0; n < i % 8; ++n)
            b = ((b & 1u) << 7) | (b >> 1);
        sum += b;
    }
    return sum;
}

// Restoring and storing are the same: ~b ^ (i mod M).
std::string ReferenceRestore(const std::string& stored)
{
    // Both the complement and the XOR undo themselves, so applying this twice gives back the
    // input. The tests below use it to build a stored body as well as to restore one.
    std::string body = stored;
    for (std::size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<char>(~static_cast<unsigned char>(stored[i]) ^ (i % kBinaryIniModulus));
    return body;
}

// Sixteen bytes: the signature, four NUL bytes, then eight upper-case hex digits, so 0x1F gives
// "0000001F". The ninth char of digits takes snprintf's terminator, and the body starts at offset
// 16.
std::string Header(std::uint32_t checksum)
{
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08X", static_cast<unsigned>(checksum));
    return std::string("BINI\0\0\0\0", 8) + digits;
}

// A binary file holding the given stored body behind a correct header checksum.
std::string WithChecksum(const std::string& stored) { return Header(ReferenceChecksum(stored)) + stored; }

// These maps hold what the text form cannot: a '=' and a newline inside a value, blanks at both
// ends, a 300-byte value, an empty section name and key. The names are lower case, so the maps
// read back compare equal to these.
const std::map<std::string, CIniReader::KeyMap> kSections = {
    {"keys", {{"language1", "Fran\xE7" "ais,fr.txt,fr.rtf,fr.html"}, {"language2", "English,en.txt,en.rtf,en.html"}}},
    {"other", {{"a key", " a value with = and\nnewline "}, {"long", std::string(300, 'x')}}},
    {"", {{"", "empty names"}}},
};
const CIniReader::KeyMap kGlobals = {{"version", "1.00"}};

} // namespace

TEST(CIniReaderText, LosesTheLastLineWithoutNewline)
{
    // The file ends without a newline, so the Language1 line is dropped: the section is found but
    // the key is not.
    OpenedReader ini("[Keys]\nLanguage1=Fran\xE7" "ais,fr.txt,fr.rtf,fr.html");
    ASSERT_TRUE(ini.opened);
    EXPECT_TRUE(ini.reader.FindSection("Keys"));
    EXPECT_EQ(ValueOf(ini.reader, "Language1"), "<missing>");
    EXPECT_EQ(ini.reader.LastError(), CIniReader::kNoKey);
}

TEST(CIniReaderText, NamesAndKeysAreCaseInsensitiveValuesKeepTheirCase)
{
    // The names differ from the queries only in letter case, including 0xC9 against 0xE9, so
    // lower-casing covers those high bytes too. The value keeps its upper case.
    OpenedReader ini("[KEYS]\nLANGUAGE1=English,EN.txt\n[Cl\xC9S]\n\xC9T\xC9=Summer\n");
    EXPECT_TRUE(ini.reader.FindSection("keys"));
    EXPECT_EQ(ValueOf(ini.reader, "language1"), "English,EN.txt");
    EXPECT_EQ(ValueOf(ini.reader, "LaNgUaGe1"), "English,EN.txt");
    EXPECT_TRUE(ini.reader.FindSection("cl\xE9s"));
    EXPECT_EQ(ValueOf(ini.reader, "\xE9t\xE9"), "Summer");
    EXPECT_EQ(ini.reader.LastError(), CIniReader::kNoError);
}

TEST(CIniReaderText, KeysAndValuesAreNotTrimmed)
{
    // The key is everything before the first '=', blanks included, and the value is everything
    // after it. So a=b=c gives key a with value b=c.
    OpenedReader ini(" lead=1\n"
                     "key = value \n"
                     "a=b=c\n");
    EXPECT_EQ(ValueOf(ini.reader, "lead"), "<missing>");
    EXPECT_EQ(ValueOf(ini.reader, " lead"), "1");
    EXPECT_EQ(ValueOf(ini.reader, "key"), "<missing>");
    EXPECT_EQ(ValueOf(ini.reader, "key "), " value ");
    EXPECT_EQ(ValueOf(ini.reader, "a"), "b=c");
}

TEST(CIniReaderText, ClassifiesEveryKindOfLine)
{
    OpenedReader ini("; a comment without equals sign\n"
                     "\n"
                     "top=global\n"
                     "[open\n"              // no "]", no "=": ignored
                     "[x=1\n"               // no "]" but "=": an entry of key "[x"
                     "[]\n"                 // a section with an empty name
                     "k=in empty\n"
                     "[Keys] trailing text ignored\n"
                     "k=first\n"
                     "k=second\n"
                     "[Other]\n"
                     "o=1\n"
                     "[KEYS]\n"             // replaces the earlier [Keys]
                     "n=new\n");
    // Lines before any header are global keys. The "[x=1" line, lacking its ']', is an entry.
    EXPECT_EQ(ValueOf(ini.reader, "top"), "global");
    EXPECT_EQ(ValueOf(ini.reader, "[x"), "1");
    EXPECT_FALSE(ini.reader.FindSection("open"));
    EXPECT_FALSE(ini.reader.FindSection("[open"));
    EXPECT_TRUE(ini.reader.FindSection(""));
    EXPECT_EQ(ValueOf(ini.reader, "k"), "in empty");
    EXPECT_TRUE(ini.reader.FindSection("keys"));
    // Both k lines of the first [Keys] are gone, and only the n that follows [KEYS] remains.
    EXPECT_EQ(ValueOf(ini.reader, "k"), "<missing>");
    EXPECT_EQ(ValueOf(ini.reader, "n"), "new");
    EXPECT_TRUE(ini.reader.FindSection("other"));
    EXPECT_EQ(ValueOf(ini.reader, "o"), "1");
}

TEST(CIniReaderText, ReadsLongLinesWholeAndDropsTheCarriageReturnOfCrLf)
{
    const std::string longValue(3000, 'v');
    // The 3000-byte value must come back whole, and neither value may keep the CR.
    OpenedReader ini("[Keys]\r\nlong=" + longValue + "\r\nshort=s\r\n");
    EXPECT_TRUE(ini.reader.FindSection("keys"));
    EXPECT_EQ(ValueOf(ini.reader, "long"), longValue);
    EXPECT_EQ(ValueOf(ini.reader, "short"), "s");
}

TEST(CIniReaderErrors, SetsTwoAndThreeAndNeverResets)
{
    OpenedReader ini("g=global\n[Keys]\nLanguage1=a\n");
    EXPECT_EQ(ini.reader.LastError(), CIniReader::kNoError);
    EXPECT_EQ(ValueOf(ini.reader, "g"), "global"); // the global keys are current after Open

    // A failed FindSection leaves the global keys current.
    EXPECT_FALSE(ini.reader.FindSection("absent"));
    EXPECT_EQ(ini.reader.LastError(), CIniReader::kNoSection);
    EXPECT_EQ(ValueOf(ini.reader, "g"), "global"); // current unchanged
    EXPECT_EQ(ini.reader.LastError(), CIniReader::kNoSection);

    EXPECT_TRUE(ini.reader.FindSection("Keys"));
    std::string value = "before";
    EXPECT_FALSE(ini.reader.ReadString("Language2", value, "fallback"));
    EXPECT_EQ(value, "fallback");
    EXPECT_EQ(ini.reader.LastError(), CIniReader::kNoKey);

    // None of a successful ReadString, FindSection or Open resets LastError.
    EXPECT_TRUE(ini.reader.ReadString("Language1", value));
    EXPECT_EQ(value, "a");
    EXPECT_TRUE(ini.reader.FindSection("keys"));
    EXPECT_TRUE(ini.reader.Open(ini.dir.File("VAK.ini")));
    EXPECT_EQ(ini.reader.LastError(), CIniReader::kNoKey);
}

TEST(CIniReaderErrors, MissingFileOrFolderGivesErrorOneAndEmptyMaps)
{
    TempDir dir;
    CIniReader reader;
    ASSERT_TRUE(reader.Open(dir.Write("VAK.ini", "[Keys]\nk=v\n")));
    // A failed Open still records the path and empties both maps, dropping what the earlier Open
    // read.
    EXPECT_FALSE(reader.Open(dir.File("absent.ini")));
    EXPECT_EQ(reader.LastError(), CIniReader::kCannotRead);
    EXPECT_EQ(reader.Path(), dir.File("absent.ini"));
    EXPECT_TRUE(reader.Sections().empty());
    EXPECT_TRUE(reader.GlobalKeys().empty());
    EXPECT_FALSE(reader.FindSection("keys"));

    CIniReader folder;
    EXPECT_FALSE(folder.Open(dir.Path().string()));
    EXPECT_EQ(folder.LastError(), CIniReader::kCannotRead);
}

TEST(CIniReaderBinary, ReadsBackWhatEncodeBinaryWrote)
{
    const std::string file = CIniReader::EncodeBinary(kSections, kGlobals);
    ASSERT_GE(file.size(), 16u);
    EXPECT_EQ(file.substr(0, 8), std::string("BINI\0\0\0\0", 8));
    // The header checksum covers only the stored body after offset 16.
    EXPECT_EQ(file.substr(0, 16), Header(ReferenceChecksum(file.substr(16))));

    OpenedReader ini(file);
    ASSERT_TRUE(ini.opened);
    EXPECT_EQ(ini.reader.Sections(), kSections);
    EXPECT_EQ(ini.reader.GlobalKeys(), kGlobals);
    EXPECT_EQ(ValueOf(ini.reader, "Version"), "1.00");
    EXPECT_TRUE(ini.reader.FindSection("KEYS"));
    EXPECT_EQ(ValueOf(ini.reader, "Language2"), "English,en.txt,en.rtf,en.html");
    EXPECT_TRUE(ini.reader.FindSection("other"));
    EXPECT_EQ(ValueOf(ini.reader, "a key"), " a value with = and\nnewline ");
    EXPECT_EQ(ini.reader.LastError(), CIniReader::kNoError);
}

TEST(CIniReaderBinary, BodyIsTheArchiveOfTheSectionsThenTheGlobalKeys)
{
    const std::map<std::string, CIniReader::KeyMap> sections = {{"keys", {{"k", "v"}}}};
    CArchive expected;
    std::uint32_t one = 1;
    std::string name = "keys", key = "k", value = "v", globalKey = "g", globalValue = "w";
    // The expected layout is: the section count; then for each section its name, its key count,
    // and each key and value; then the global key count and each global key and value. Every count
    // is a 32-bit value.
    expected.Exchange(one);
    expected.Exchange(name);
    expected.Exchange(one);
    expected.Exchange(key);
    expected.Exchange(value);
    expected.Exchange(one);
    expected.Exchange(globalKey);
    expected.Exchange(globalValue);
    const std::string file = CIniReader::EncodeBinary(sections, {{"g", "w"}});
    EXPECT_EQ(ReferenceRestore(file.substr(16)), expected.Bytes());
}

TEST(CIniReaderBinary, MixedCaseNamesAreLowerCasedOnReading)
{
    // EncodeBinary keeps the names as given, and the reader lower-cases them.
    OpenedReader ini(CIniReader::EncodeBinary({{"Keys", {{"Language1", "Value"}}}}, {}));
    EXPECT_TRUE(ini.reader.FindSection("keys"));
    EXPECT_EQ(ValueOf(ini.reader, "language1"), "Value");
}

TEST(CIniReaderBinary, LowerCaseChecksumDigitsAreAccepted)
{
    std::string file = CIniReader::EncodeBinary(kSections, kGlobals);
    // Bytes 8 to 15 are the checksum digits.
    for (std::size_t i = 8; i < 16; ++i)
        file[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(file[i])));
    OpenedReader ini(file);
    EXPECT_TRUE(ini.reader.FindSection("keys"));
}

TEST(CIniReaderBinary, TamperedBodyFallsBackToTheText)
{
    std::string file = CIniReader::EncodeBinary(kSections, kGlobals);
    // The last byte belongs to the value "1.00": the body would still decode.
    file.back() = static_cast<char>(file.back() ^ 0x01);
    OpenedReader ini(file);
    ASSERT_TRUE(ini.opened);
    EXPECT_FALSE(ini.reader.FindSection("keys"));
    EXPECT_EQ(ValueOf(ini.reader, "version"), "<missing>");
}

TEST(CIniReaderBinary, EveryOtherHeaderOrBodyIsReadAsText)
{
    const std::string text = "\n[keys]\nk=text\n";
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each file fails the binary checks in one way and is then read as text from its first byte.
    // The text starts with a newline, so the header bytes form a line of their own with no '=' and
    // no section, which is ignored.
    const Case cases[] = {
        {"no signature", std::string("bini\0\0\0\0", 8) + "00000000" + text},
        {"checksum with a letter beyond F", std::string("BINI\0\0\0\0", 8) + "0000000G" + text},
        {"checksum with a sign", std::string("BINI\0\0\0\0", 8) + "+0000000" + text},
        {"checksum with a blank", std::string("BINI\0\0\0\0", 8) + " 0000000" + text},
        {"checksum mismatch", Header(ReferenceChecksum(text) + 1) + text},
        // The stored text restores to bytes that are no archive.
        {"body that does not decode", WithChecksum(text)},
        // Two empty maps (8 zero bytes once restored), then bytes left over.
        {"body with bytes left over", WithChecksum(ReferenceRestore(std::string(8, '\0')) + text)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenedReader ini(c.bytes);
        ASSERT_TRUE(ini.opened);
        EXPECT_TRUE(ini.reader.FindSection("keys"));
        EXPECT_EQ(ValueOf(ini.reader, "k"), "text");
    }
}

TEST(CIniReaderBinary, ShortFileIsText)
{
    // Nine bytes are fewer than a 16-byte header, so the file is text. Its "BINI" line has no '='
    // and is skipped.
    OpenedReader ini("BINI\nk=v\n");
    EXPECT_EQ(ValueOf(ini.reader, "k"), "v");
}
