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
    CLanguageTexts texts;
    if (!texts.LoadFromFile(textPath))
        return Failure("Error when loading " + textPath + " !");
    const std::string templatePath = directory + parts[2];
    if (!IsDataFile(directory, parts[2]))
        return Failure("Cannot find file " + templatePath + " !");
    const std::string helpPath = directory + parts[3];
    if (!IsDataFile(directory, parts[3]))
        return Failure("Cannot find file " + helpPath + " !");
    languages.Append(std::move(texts), parts[0], templatePath, helpPath);
    return {true, {}};
}

} // namespace

LanguageLoadResult LoadLanguages(const std::string& programDirectory, CLanguages& languages)
{
    CCrcList crc;
    if (!crc.CheckCrcFile(programDirectory + "VAK.crc"))
        return Failure("crc file corruption !");
    CIniReader ini;
    if (!ini.Open(programDirectory + "VAK.ini"))
        return Failure("Cannot open file VAK.ini !");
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
    return {true, {}};
}
