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

// One "Language%ld" entry: display name, text file, note template, help document.
LanguageLoadResult LoadEntry(const std::string& directory, const std::vector<std::string>& parts,
                             CLanguages& languages)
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
    languages.Append(std::move(texts), parts[0], templatePath, helpPath);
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
    languages.Clear();
    std::string value;
    for (long n = 1; ini.ReadString("Language" + std::to_string(n), value); ++n) {
        const std::string entry = Trim(value);
        const std::vector<std::string> parts = Split(entry, ",");
        if (entry.empty() || parts.size() != 4)
            continue;
        LanguageLoadResult loaded = LoadEntry(programDirectory, parts, languages);
        if (!loaded.ok)
            return loaded;
    }
    if (languages.Count() == 0)
        return Failure("Cannot open any language file !");
    return kLoaded;
}
