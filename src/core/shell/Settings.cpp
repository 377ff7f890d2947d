// Loading and saving the user's settings.
#include "Settings.h"

#include "CRegistryKey.h"
#include "Languages.h"
#include "shell/ProgramVersion.h"
#include "project/CProjectData.h"
#include "project/CUnitTable.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::size_t kMaxDirectoryLength = 511;

// Pairs a store name with a pointer to a CProjectData member, so loading and saving walk the same
// kTexts and cannot disagree on names.
struct TextSetting {
    const char* name;
    std::string CProjectData::*field;
};

constexpr TextSetting kTexts[] = {
    {"LastEngineer", &CProjectData::Ingenieur},
    {"LastProject", &CProjectData::Projet},
    {"LastProjectCode", &CProjectData::Affaire},
    {"LastSectionName", &CProjectData::NomSection},
    {"LastNoteCode", &CProjectData::Note},
};

// Groups are zero-based here: group 0 gives "Unit0" and "Decimals0".
std::string Numbered(const char* name, int group) { return name + std::to_string(group); }

// A unit the table does not know keeps the group's default; more decimals than the
// options dialog offers are cut to its most, so that an edited file cannot make the
// pages print hundreds of digits.
void LoadUnits(CRegistryKey& root, GroupBytes& codes, GroupBytes& decimals)
{
    if (!root.OpenSubkey("Units"))
        return;
    for (int group = 0; group < kUnitGroupCount; ++group) {
        std::uint8_t code = 0;
        // The code goes into a local first and reaches the array only when FindUnitCode knows it.
        if (root.ReadSmallNumber(Numbered("Unit", group), code) && FindUnitCode(code))
            codes[group] = code;
    }
    for (int group = 0; group < kUnitGroupCount; ++group)
        if (root.ReadSmallNumber(Numbered("Decimals", group), decimals[group]))
            decimals[group] = std::min(decimals[group], kMaxUnitDecimals);
    // This pairs with the OpenSubkey above; the early return skips it because nothing was opened.
    root.CloseTop();
}

void LoadLanguage(CRegistryKey& root)
{
    if (!root.OpenSubkey("Language"))
        return;
    // The index starts at 0, and SetCurrentIndex is called whether or not ReadNumber succeeds.
    std::int32_t index = 0;
    root.ReadNumber("Interface", index);
    AppLanguages().SetCurrentIndex(index);
    root.CloseTop();
}

void SaveDirectory(CRegistryKey& root, const std::string& directory)
{
    // For an empty path, one over kMaxDirectoryLength bytes or a floppy path, nothing is written,
    // so the store keeps what it held.
    if (!directory.empty() && directory.size() <= kMaxDirectoryLength && !IsFloppyDrive(directory))
        root.WriteString("LastDirectory", directory);
}

} // namespace

bool IsFloppyDrive(const std::string& directory)
{
    // A drive letter and a colon are needed: "A:\x" and "b:" match after tolower, while "C:\" and
    // "\\server" do not.
    if (directory.size() < 2 || directory[1] != ':')
        return false;
    const int drive = std::tolower(static_cast<unsigned char>(directory[0]));
    return drive == 'a' || drive == 'b';
}

void LoadSettings(CSettingsStore& store, CProjectData& project, std::string& lastDirectory)
{
    // Both arrays start from the defaults, so any group not read keeps its default, and Rebuild at
    // the end runs even when the settings root is missing.
    GroupBytes codes = kDefaultUnitCodes;
    GroupBytes decimals = kDefaultUnitDecimals;
    CRegistryKey root(store);
    if (root.OpenPath(kSettingsRoot)) {
        LoadUnits(root, codes, decimals);
        LoadLanguage(root);
        root.ReadString("LastDirectory", lastDirectory);
        for (const TextSetting& text : kTexts)
            root.ReadString(text.name, project.*text.field);
        root.CloseAll();
    }
    AppUnits().Rebuild(codes, decimals);
}

FileWriteResult SaveSettings(CSettingsStore& store, const CProjectData& project, const std::string& lastDirectory)
{
    CRegistryKey root(store);
    root.CreatePath(kSettingsRoot);
    root.CreateSubkey("Units");
    for (int group = 0; group < kUnitGroupCount; ++group)
        if (const CxUnit* unit = GetUnit(group))
            root.WriteSmallNumber(Numbered("Unit", group), unit->Code());
    for (int group = 0; group < kUnitGroupCount; ++group)
        if (const CxUnit* unit = GetUnit(group))
            root.WriteSmallNumber(Numbered("Decimals", group), unit->Decimals());
    root.CloseTop();
    root.CreateSubkey("Language");
    root.WriteNumber("Interface", AppLanguages().CurrentIndex());
    root.CloseTop();
    // CloseTop has returned to the settings root, so the folder and the texts are written beside
    // the subkeys, not inside "Language".
    SaveDirectory(root, lastDirectory);
    for (const TextSetting& text : kTexts)
        root.WriteString(text.name, project.*text.field);
    root.CloseAll();
    return store.Save();
}
