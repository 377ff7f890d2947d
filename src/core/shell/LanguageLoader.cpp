// Loading the language data at start-up.
#include "LanguageLoader.h"

#include "CCrcList.h"
#include "CIniReader.h"
#include "base/FileHelpers.h"
#include "Languages.h"
#include "StringHelpers.h"

#include <vector>

namespace {

LanguageLoadResult Failure(std::string message) { return {false, std::move(message)}; }
const LanguageLoadResult kLoaded{true, {}};

std::string TooLargeMessage(const std::string& path, std::uintmax_t size, std::uintmax_t limit)
{
    return "File " + path + " is too large: " + std::to_string(size) + " bytes, at most " + std::to_string(limit)
           + " !";
}

// Reads a language file whole: missing, unreadable and too large each say so, naming it.
LanguageLoadResult ReadLanguageFile(const std::string& path, std::string& bytes)
{
    const FileReadResult read = ReadWholeFileWithError(path, bytes, kMaxLanguageFileBytes);
    if (read)
        return kLoaded;
    if (read.error == std::errc::no_such_file_or_directory)
        return Failure("Cannot find file " + path + " !");
    if (read.error == std::errc::file_too_large)
        return Failure(TooLargeMessage(path, read.size, kMaxLanguageFileBytes));
    return Failure("Error when loading " + path + ": " + SystemErrorWords(read.error) + " !");
}

// The data files are regular files of the program's folder, as the CRC list names them:
// a name that reaches elsewhere is not found.
bool IsDataFile(const std::string& directory, const std::string& name)
{
    return IsPlainFileName(name) && FileExists(directory + name);
}

// The section of VAK.ini that names, under the number of each language of [Keys], the note
// template of a project under Eurocode 2. VAK.ini files older than the Eurocode have none:
// they load, and only the note of such a project is refused.
constexpr const char* kEurocodeSection = "Eurocode2";

std::string LanguageKey(long number) { return "Language" + std::to_string(number); }

// The "Language%ld" entries of [Keys], up to the first number missing.
std::vector<std::string> LanguageEntries(CIniReader& ini)
{
    std::vector<std::string> entries;
    std::string value;
    for (long n = 1; ini.ReadString(LanguageKey(n), value); ++n)
        entries.push_back(Trim(value));
    return entries;
}

// The Eurocode 2 template of each entry, by the same number; empty where none is named.
std::vector<std::string> EurocodeTemplateNames(CIniReader& ini, std::size_t count)
{
    std::vector<std::string> names(count);
    if (!ini.FindSection(kEurocodeSection))
        return names;
    for (std::size_t i = 0; i < count; ++i) {
        ini.ReadString(LanguageKey(static_cast<long>(i) + 1), names[i]);
        names[i] = Trim(names[i]);
    }
    return names;
}

// One "Language%ld" entry: display name, text file, note template, help document; and the
// Eurocode 2 template, when named.
LanguageLoadResult LoadEntry(const std::string& directory, const std::vector<std::string>& parts,
                             const std::string& eurocodeTemplate, CLanguages& languages)
{
    const std::string textPath = directory + parts[1];
    if (!IsDataFile(directory, parts[1]))
        return Failure("Cannot find file " + textPath + " !");
    std::string bytes;
    if (LanguageLoadResult read = ReadLanguageFile(textPath, bytes); !read.ok)
        return read;
    CLanguageTexts texts;
    texts.LoadFromBytes(bytes);
    const std::string templatePath = directory + parts[2];
    if (!IsDataFile(directory, parts[2]))
        return Failure("Cannot find file " + templatePath + " !");
    const std::string helpPath = directory + parts[3];
    if (!IsDataFile(directory, parts[3]))
        return Failure("Cannot find file " + helpPath + " !");
    const std::string eurocodePath = eurocodeTemplate.empty() ? std::string() : directory + eurocodeTemplate;
    if (!eurocodeTemplate.empty() && !IsDataFile(directory, eurocodeTemplate))
        return Failure("Cannot find file " + eurocodePath + " !");
    languages.Append(std::move(texts), parts[0], templatePath, helpPath, eurocodePath);
    return kLoaded;
}

// VAK.crc: a missing or unreadable list is named as such; one that does not match the
// files is a corruption.
LanguageLoadResult CheckDataFiles(const std::string& directory)
{
    std::string list;
    if (LanguageLoadResult read = ReadLanguageFile(directory + "VAK.crc", list); !read.ok)
        return read;
    const CrcCheckResult checked = CCrcList().CheckCrcList(list, directory, kMaxSealedFileBytes);
    if (!checked.tooLargeFile.empty())
        return Failure(TooLargeMessage(checked.tooLargeFile, checked.tooLargeSize, kMaxSealedFileBytes));
    if (!checked)
        return Failure("crc file corruption !");
    return kLoaded;
}

} // namespace

LanguageLoadResult LoadLanguages(const std::string& programDirectory, CLanguages& languages)
{
    if (LanguageLoadResult checked = CheckDataFiles(programDirectory); !checked.ok)
        return checked;
    std::string iniBytes;
    const std::string iniPath = programDirectory + "VAK.ini";
    const FileReadResult iniRead = ReadWholeFileWithError(iniPath, iniBytes, kMaxLanguageFileBytes);
    if (iniRead.error == std::errc::file_too_large)
        return Failure(TooLargeMessage(iniPath, iniRead.size, kMaxLanguageFileBytes));
    if (!iniRead)
        return Failure("Cannot open file VAK.ini !");
    CIniReader ini;
    ini.OpenBytes(iniPath, iniBytes);
    if (!ini.FindSection("Keys"))
        return Failure("Cannot find section [Keys] in the file VAK.ini !");
    const std::vector<std::string> entries = LanguageEntries(ini);
    const std::vector<std::string> eurocodeTemplates = EurocodeTemplateNames(ini, entries.size());
    languages.Clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::vector<std::string> parts = Split(entries[i], ",");
        if (entries[i].empty() || parts.size() != 4)
            continue;
        LanguageLoadResult loaded = LoadEntry(programDirectory, parts, eurocodeTemplates[i], languages);
        if (!loaded.ok)
            return loaded;
    }
    if (languages.Count() == 0)
        return Failure("Cannot open any language file !");
    return kLoaded;
}
