// Loading the languages at start-up from a data folder whose VAK.crc is written by the
// CRC writer tool, and the fixed messages of each way it can fail.
#include "shell/LanguageLoader.h"
#include "shell/Languages.h"

#include "shell/CCrcList.h"
#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include <sys/stat.h>

namespace {

// Each language has four comma-separated parts: display name, text file, template and help
// document.
const std::string kCompleteIni =
    "[Keys]\n"
    "Language1=Fran\xE7" "ais,fr.txt,fr.rtf,fr.html\n"
    "Language2=English,en.txt,en.rtf,en.html\n";

// A data folder; Seal() lists every file but VAK.crc in a new VAK.crc with the tool.
class DataFolder {
public:
    // These are every file kCompleteIni names, so the default folder, once sealed, loads.
    DataFolder()
    {
        Write("fr.txt", "5|Calcul\n361|V\xE9rification ELS satisfaite\n");
        Write("en.txt", "5|Calculation\n");
        for (const char* name : {"fr.rtf", "en.rtf", "fr.html", "en.html"})
            Write(name, "{\\rtf1 }");
        Write("VAK.ini", kCompleteIni);
    }

    // m_files maps each name to its path for Seal, and writing a name again replaces its entry.
    void Write(const std::string& name, const std::string& bytes) { m_files[name] = m_dir.Write(name, bytes); }
    // Dropping the entry keeps the deleted file out of the next Seal.
    void Remove(const std::string& name)
    {
        std::remove(m_files[name].c_str());
        m_files.erase(name);
    }

    void Seal() const
    {
        // The tool's output path comes first, then each listed file, all quoted. A non-zero exit
        // fails the test.
        std::string command = std::string("\"") + VAK_CRC_WRITER + "\" \"" + m_dir.File("VAK.crc") + "\"";
        for (const auto& [name, path] : m_files)
            command += " \"" + path + "\"";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    std::string Directory() const { return m_dir.Path().string() + "/"; }

private:
    TempDir m_dir;
    std::map<std::string, std::string> m_files;
};

// Makes a data file size bytes long, without taking room on the disk.
void Grow(const DataFolder& folder, const std::string& name, std::uintmax_t size)
{
    std::filesystem::resize_file(folder.Directory() + name, size);
}

LanguageLoadResult Load(const DataFolder& folder, CLanguages& languages)
{
    return LoadLanguages(folder.Directory(), languages);
}

} // namespace

TEST(LanguageLoader, LoadsEveryListedLanguage)
{
    DataFolder folder;
    folder.Seal();
    CLanguages languages;
    // The returned paths are the file names joined to the data folder.
    const LanguageLoadResult result = Load(folder, languages);
    ASSERT_TRUE(result.ok) << result.message;
    ASSERT_EQ(languages.Count(), 2);
    EXPECT_EQ(languages.DisplayName(0), "Fran\xE7" "ais");
    EXPECT_EQ(languages.Table(0).Text(361), "V\xE9rification ELS satisfaite");
    EXPECT_EQ(languages.Table(1).Text(5), "Calculation");
    EXPECT_EQ(languages.TemplatePath(1), folder.Directory() + "en.rtf");
    EXPECT_EQ(languages.HelpPath(0), folder.Directory() + "fr.html");
}

// The Eurocode 2 template of a language is named in [Eurocode2] by the language's number in
// [Keys], even where an entry before it is skipped; a VAK.ini without that section, older
// than the Eurocode, loads with none.
TEST(LanguageLoader, EurocodeTemplatesByLanguageNumber)
{
    const std::string both = "[Eurocode2]\nLanguage1=fr-ec2.rtf\nLanguage2=en-ec2.rtf\n";
    struct Case { const char* name; std::string ini; std::vector<std::string> expected; };
    // The "second only" value has blanks that the expected name lacks, so these entries are
    // trimmed. With Language1 broken, the second language is the only one loaded, yet it still
    // gets Language2's template.
    const Case cases[] = {
        {"older VAK.ini", kCompleteIni, {"", ""}},
        {"both", kCompleteIni + both, {"fr-ec2.rtf", "en-ec2.rtf"}},
        {"the second only", kCompleteIni + "[Eurocode2]\nLanguage2= en-ec2.rtf \n", {"", "en-ec2.rtf"}},
        {"the first language skipped",
         "[Keys]\nLanguage1=broken\nLanguage2=English,en.txt,en.rtf,en.html\n" + both, {"en-ec2.rtf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder folder;
        // VAK.ini and the templates are written before sealing, so the list matches the folder.
        folder.Write("VAK.ini", c.ini);
        folder.Write("fr-ec2.rtf", "{\\rtf1 }");
        folder.Write("en-ec2.rtf", "{\\rtf1 }");
        folder.Seal();
        CLanguages languages;
        const LanguageLoadResult result = Load(folder, languages);
        ASSERT_TRUE(result.ok) << result.message;
        ASSERT_EQ(languages.Count(), static_cast<int>(c.expected.size()));
        for (int i = 0; i < languages.Count(); ++i) {
            const std::string& name = c.expected[static_cast<std::size_t>(i)];
            // A language with no template gives the empty string, not the folder path.
            EXPECT_EQ(languages.EurocodeTemplatePath(i), name.empty() ? name : folder.Directory() + name);
        }
    }
}

TEST(LanguageLoader, KeysAfterAGapAreNotRead)
{
    DataFolder folder;
    // Names match whatever their case. Since there is no Language2, reading stops there and
    // Language3 is never loaded.
    folder.Write("VAK.ini", "[keys]\nLANGUAGE1=English,en.txt,en.rtf,en.html\n"
                            "Language3=Fran\xE7" "ais,fr.txt,fr.rtf,fr.html\n");
    folder.Seal();
    CLanguages languages;
    ASSERT_TRUE(Load(folder, languages).ok);
    EXPECT_EQ(languages.Count(), 1);
    EXPECT_EQ(languages.DisplayName(0), "English");
}

TEST(LanguageLoader, FailuresAndTheirMessages)
{
    // When the CRC list is written: never, before the spoiling, or after it.
    enum Seal { kNever, kBefore, kAfter };
    // kAfter seals the spoiled folder, so the CRC list still matches. kBefore seals the folder
    // before it is spoiled.
    struct Case { const char* name; void (*spoil)(DataFolder&); Seal seal; std::string message; };
    // From the messages, kMaxLanguageFileBytes is 4194304 (4 << 20) and kMaxSealedFileBytes is
    // 8388608 (8 << 20). The 5242880-byte text file passes the sealed limit but meets the smaller
    // one. The 2147483648-byte file meets the sealed limit.
    const Case cases[] = {
        {"no CRC list", [](DataFolder&) {}, kNever, "Cannot find file @VAK.crc !"},
        {"a folder as CRC list", [](DataFolder& f) { std::filesystem::create_directory(f.Directory() + "VAK.crc"); },
         kNever, "Error when loading @VAK.crc: Is a directory !"},
        {"a CRC list too large", [](DataFolder& f) { Grow(f, "VAK.crc", kMaxLanguageFileBytes + 1); }, kBefore,
         "File @VAK.crc is too large: 4194305 bytes, at most 4194304 !"},
        {"a text file too large", [](DataFolder& f) { Grow(f, "en.txt", 5 << 20); }, kAfter,
         "File @en.txt is too large: 5242880 bytes, at most 4194304 !"},
        {"VAK.ini too large", [](DataFolder& f) { Grow(f, "VAK.ini", 5 << 20); }, kAfter,
         "File @VAK.ini is too large: 5242880 bytes, at most 4194304 !"},
        {"a listed file of 2 GB", [](DataFolder& f) { Grow(f, "fr.txt", std::uintmax_t{2} << 30); }, kBefore,
         "File @fr.txt is too large: 2147483648 bytes, at most 8388608 !"},
        {"a help document too large to be sealed", [](DataFolder& f) { Grow(f, "en.html", kMaxSealedFileBytes + 1); },
         kAfter, "File @en.html is too large: 8388609 bytes, at most 8388608 !"},
        {"a file changed after the CRC list", [](DataFolder& f) { f.Write("fr.txt", "5|Calcul modifi\xE9\n"); }, kBefore,
         "crc file corruption !"},
        {"no VAK.ini", [](DataFolder& f) { f.Remove("VAK.ini"); }, kAfter, "Cannot open file VAK.ini !"},
        {"no [Keys]", [](DataFolder& f) { f.Write("VAK.ini", "[Languages]\nLanguage1=English,en.txt,en.rtf,en.html\n"); },
         kAfter, "Cannot find section [Keys] in the file VAK.ini !"},
        {"three parts", [](DataFolder& f) { f.Write("VAK.ini", "[Keys]\nLanguage1=English,en.txt,en.rtf\n"); }, kAfter,
         "Cannot open any language file !"},
        {"five parts", [](DataFolder& f) { f.Write("VAK.ini", "[Keys]\nLanguage1=English,en.txt,en.rtf,en.html,x\n"); },
         kAfter, "Cannot open any language file !"},
        {"empty entry", [](DataFolder& f) { f.Write("VAK.ini", "[Keys]\nLanguage1=  \n"); }, kAfter,
         "Cannot open any language file !"},
        {"blank before a file name", [](DataFolder& f) { f.Write("VAK.ini", "[Keys]\nLanguage1=English, en.txt,en.rtf,en.html\n"); },
         kAfter, "Cannot find file @ en.txt !"},
        {"missing text file", [](DataFolder& f) { f.Remove("en.txt"); }, kAfter, "Cannot find file @en.txt !"},
        {"missing template", [](DataFolder& f) { f.Remove("fr.rtf"); }, kAfter, "Cannot find file @fr.rtf !"},
        {"missing help", [](DataFolder& f) { f.Remove("en.html"); }, kAfter, "Cannot find file @en.html !"},
        {"missing Eurocode template", [](DataFolder& f) { f.Write("VAK.ini", kCompleteIni + "[Eurocode2]\nLanguage2=en-ec2.rtf\n"); },
         kAfter, "Cannot find file @en-ec2.rtf !"},
        {"text file outside the folder",
         [](DataFolder& f) { f.Write("VAK.ini", "[Keys]\nLanguage1=English,../en.txt,en.rtf,en.html\n"); }, kAfter,
         "Cannot find file @../en.txt !"},
        {"help in a subfolder", [](DataFolder& f) { f.Write("VAK.ini", "[Keys]\nLanguage1=English,en.txt,en.rtf,./en.html\n"); },
         kAfter, "Cannot find file @./en.html !"},
        {"template that is a device",
         [](DataFolder& f) { f.Write("VAK.ini", "[Keys]\nLanguage1=English,en.txt,../../../../../../../../dev/zero,en.html\n"); },
         kAfter, "Cannot find file @../../../../../../../../dev/zero !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three parts, five parts or an empty entry skip the only language. A name with a leading
        // blank or any path part is not found, even ./en.html, which names an existing file.
        DataFolder folder;
        if (c.seal == kBefore)
            folder.Seal();
        c.spoil(folder);
        if (c.seal == kAfter)
            folder.Seal();
        CLanguages languages;
        // The grown files and the device must be refused within half a second, from their size or
        // name, not by reading them.
        const auto start = std::chrono::steady_clock::now();
        const LanguageLoadResult result = Load(folder, languages);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.5)
            << "a large file is refused without being read";
        EXPECT_FALSE(result.ok);
        std::string expected = c.message;
        // The @ in a message stands for the data folder path, trailing '/' included.
        const std::size_t at = expected.find('@');
        if (at != std::string::npos)
            expected.replace(at, 1, folder.Directory());
        EXPECT_EQ(result.message, expected);
    }
}

// A CRC list that names a file outside the folder, a device or a pipe is a corrupt list:
// the start-up says so at once instead of reading for ever.
TEST(LanguageLoader, ACrcListReachingOutsideTheFolderIsCorrupt)
{
    // The names are a path climbing out to a device, a link to a device, a FIFO, and a file in a
    // subfolder.
    const char* const names[] = {"../../../../../../../../dev/zero", "zero", "pipe", "sub/en.txt"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        DataFolder folder;
        std::filesystem::create_symlink("/dev/zero", folder.Directory() + "zero");
        ASSERT_EQ(mkfifo((folder.Directory() + "pipe").c_str(), 0600), 0);
        std::filesystem::create_directory(folder.Directory() + "sub");
        folder.Write("sub/en.txt", ""); // its CRC is right: only its folder is wrong
        // The list is written directly, with CRC "0" for its one name, and without Seal. VAK.ini
        // stays complete, so the failure comes from the list alone.
        folder.Write("VAK.crc", CCrcList::EncodeList({{name, "0"}}));
        CLanguages languages;
        const LanguageLoadResult result = Load(folder, languages);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, "crc file corruption !");
    }
}
