// The settings store, its key stack and the user's settings kept between runs.
#include "shell/CRegistryKey.h"
#include "shell/CSettingsStore.h"
#include "shell/Languages.h"
#include "shell/ProgramVersion.h"
#include "shell/Settings.h"
#include "project/CProjectData.h"
#include "project/CUnitTable.h"

#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Two languages loaded, the application's units at their defaults, the current folder
// restored at the end.
class SettingsTest : public testing::Test {
protected:
    // AppLanguages and AppUnits are program-wide, so each test starts the same way: two languages
    // with index 0 selected, every unit group at its default, and the current folder noted for
    // TearDown.
    void SetUp() override
    {
        m_folder = std::filesystem::current_path();
        AppLanguages().Clear();
        for (const char* name : {"Fran\xE7" "ais", "English"})
            AppLanguages().Append(CLanguageTexts(), name, "", "");
        AppLanguages().SetCurrentIndex(0);
        AppUnits().Rebuild(kDefaultUnitCodes, kDefaultUnitDecimals);
    }
    // Emptying the language list matters beyond this suite: the TypedNumber and SystemErrorText
    // fixtures append one language and select index 0, which is theirs only when the list starts
    // empty.
    void TearDown() override
    {
        std::filesystem::current_path(m_folder);
        AppLanguages().Clear();
        AppLanguages().SetCurrentIndex(0);
        AppUnits().Rebuild(kDefaultUnitCodes, kDefaultUnitDecimals);
    }

    std::string StorePath() const { return m_dir.File("config/VAK/settings.reg"); }

    TempDir m_dir;
    std::filesystem::path m_folder;
};

std::string UnitsKey() { return std::string(kSettingsRoot) + "\\Units"; }

} // namespace

// A store whose file does not exist yet loads without error, and LoadSettings then puts every unit
// group back to its default; the project fields and the folder have nothing stored, so they keep
// what the caller set.
TEST_F(SettingsTest, FirstRunGivesTheDefaults)
{
    CSettingsStore store(StorePath());
    ASSERT_TRUE(store.Load());
    CProjectData p;
    std::string folder = "kept";
    p.Projet = "kept";
    // Choosing another force unit first shows that the defaults come from LoadSettings and not
    // from SetUp.
    AppUnits().Choose(kForceGroup, 21, 1);
    LoadSettings(store, p, folder);
    const char* texts[] = {"m", "cm\xB2", "MN", "MN.m", "MPa", "\x89", "deg"};
    for (int group = 0; group < kUnitGroupCount; ++group) {
        EXPECT_EQ(GetUnit(group)->Text(), texts[group]);
        EXPECT_EQ(GetUnit(group)->Decimals(), kDefaultUnitDecimals[group]);
    }
    EXPECT_EQ(AppLanguages().CurrentIndex(), 0);
    EXPECT_EQ(p.Projet, "kept");
    EXPECT_EQ(folder, "kept");
}

// SaveSettings writes the file itself: the test calls no Save, yet a fresh store reads every value
// back.
TEST_F(SettingsTest, RoundTripThroughTheFile)
{
    CProjectData p;
    p.Ingenieur = "J. Dupont";
    p.Projet = "Pont \xE0 poutres";
    p.Affaire = "A-12";
    p.NomSection = "Trav\xE9" "e 2";
    p.Note = "N\xB0" "3";
    // Only force and distance are chosen, yet the moment reads back as kN.m, so the moment unit
    // follows the force unit chosen.
    AppUnits().Choose(kForceGroup, 21, 1);
    AppUnits().Choose(kDistanceGroup, 2, 1);
    AppLanguages().SetCurrentIndex(1);
    const std::string lastFolder = m_dir.Path().string() + "/Trav\xE9" "es";
    CSettingsStore store(StorePath());
    ASSERT_TRUE(SaveSettings(store, p, lastFolder));

    // Back to the defaults before reloading, so every check below can pass only through values
    // read from the file.
    AppUnits().Rebuild(kDefaultUnitCodes, kDefaultUnitDecimals);
    AppLanguages().SetCurrentIndex(0);
    CSettingsStore reloaded(StorePath());
    ASSERT_TRUE(reloaded.Load());
    CProjectData q;
    std::string folder;
    LoadSettings(reloaded, q, folder);
    EXPECT_EQ(q.Ingenieur, p.Ingenieur);
    EXPECT_EQ(q.Projet, p.Projet);
    EXPECT_EQ(q.Affaire, p.Affaire);
    EXPECT_EQ(q.NomSection, p.NomSection);
    EXPECT_EQ(q.Note, p.Note);
    EXPECT_EQ(GetUnit(kMomentGroup)->Text(), "kN.m");
    EXPECT_EQ(GetUnit(kDistanceGroup)->Text(), "cm");
    EXPECT_EQ(GetUnit(kDistanceGroup)->Decimals(), 1);
    EXPECT_EQ(AppLanguages().CurrentIndex(), 1);
    EXPECT_EQ(folder, lastFolder) << "the folder is kept as it is, case included";
    EXPECT_EQ(std::filesystem::current_path(), m_folder) << "the process's own folder never moves";
}

// Each value is set in memory, never saved, and is of the wrong type, too large or too long:
// LoadSettings skips it and the default stays, while a lower-case value name still matches.
TEST_F(SettingsTest, WrongTypedOrOversizedValuesKeepTheirDefaults)
{
    CSettingsStore store(StorePath());
    store.CreateKey(UnitsKey());
    store.Set(UnitsKey(), "Unit2", {CSettingsStore::Type::String, 0, "21"});
    store.Set(UnitsKey(), "Unit4", {CSettingsStore::Type::Number, 300, {}});
    store.Set(UnitsKey(), "decimals0", {CSettingsStore::Type::Number, 5, {}});
    store.CreateKey(std::string(kSettingsRoot) + "\\Language");
    store.Set(std::string(kSettingsRoot) + "\\Language", "Interface", {CSettingsStore::Type::Number, 7, {}});
    store.Set(kSettingsRoot, "LastEngineer", {CSettingsStore::Type::Number, 1, {}});
    // 1024 characters are refused whole rather than cut, so Projet stays empty.
    store.Set(kSettingsRoot, "LastProject", {CSettingsStore::Type::String, 0, std::string(1024, 'x')});
    CProjectData p;
    std::string folder;
    LoadSettings(store, p, folder);
    EXPECT_EQ(GetUnit(kForceGroup)->Text(), "MN");
    EXPECT_EQ(GetUnit(kStressGroup)->Text(), "MPa");
    EXPECT_EQ(GetUnit(kDistanceGroup)->Decimals(), 5) << "value names are case-insensitive";
    EXPECT_EQ(AppLanguages().CurrentIndex(), 0) << "a language no longer listed";
    EXPECT_TRUE(p.Ingenieur.empty());
    EXPECT_TRUE(p.Projet.empty());
}

TEST_F(SettingsTest, EditedUnitsAreBroughtBackWithinWhatThePagesShow)
{
    struct Case {
        const char* name;
        const char* value;
        std::uint32_t stored;
        int group;
        std::uint8_t code;
        std::uint8_t decimals;
    };
    // Decimals above 9 come down to 9, and 0 to 9 are kept; a code the table rejects puts back the
    // group's default code, 22 for force and 0 for distance, with 3 decimals, while a code the
    // table knows is kept.
    const Case cases[] = {
        {"255 decimals: the dialog's most", "Decimals0", 255, kDistanceGroup, 0, 9},
        {"one past the dialog's list", "Decimals4", 10, kStressGroup, 40, 9},
        {"the dialog's most is kept", "Decimals1", 9, kAreaGroup, 12, 9},
        {"no decimals is kept", "Decimals2", 0, kForceGroup, 22, 0},
        {"a code the table lacks: the default", "Unit2", 99, kForceGroup, 22, 3},
        {"a gap in a family: the default", "Unit0", 7, kDistanceGroup, 0, 3},
        {"a known unit the dialog does not offer is kept", "Unit4", 41, kStressGroup, 41, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from the defaults and a new unsaved store that holds only its one
        // value, so no case leans on the one before.
        AppUnits().Rebuild(kDefaultUnitCodes, kDefaultUnitDecimals);
        CSettingsStore store(StorePath());
        store.CreateKey(UnitsKey());
        store.Set(UnitsKey(), c.value, {CSettingsStore::Type::Number, c.stored, {}});
        CProjectData p;
        std::string folder;
        LoadSettings(store, p, folder);
        EXPECT_EQ(GetUnit(c.group)->Code(), c.code);
        EXPECT_EQ(GetUnit(c.group)->Decimals(), c.decimals);
    }
}

// Key paths and value names match whatever their case; a text with a quote, a backslash and a
// newline, and the largest 32-bit number, survive the file.
TEST_F(SettingsTest, StoreFileSurvivesOddTextsAndSkipsDamagedLines)
{
    CSettingsStore store(StorePath());
    store.CreateKey("A\\B");
    store.Set("A\\B", "Text", {CSettingsStore::Type::String, 0, "quote \" back \\ line\nend"});
    store.Set("a\\b", "Count", {CSettingsStore::Type::Number, 0xFFFFFFFFu, {}});
    ASSERT_TRUE(store.Save());

    CSettingsStore reloaded(StorePath());
    ASSERT_TRUE(reloaded.Load());
    EXPECT_TRUE(reloaded.HasKey("a"));
    EXPECT_EQ(reloaded.Get("A\\B", "text")->text, "quote \" back \\ line\nend");
    EXPECT_EQ(reloaded.Get("A\\B", "Count")->number, 0xFFFFFFFFu);

    TempDir other;
    // An orphan value before any [K] line, a dword with non-hex digits and a string with no
    // closing quote are each dropped alone; the next line still reads, 0000002A being 42.
    CSettingsStore damaged(other.Write("s.reg", "\"orphan\"=dword:1\n[K]\n\"n\"=dword:xyz\n\"m\"=sz:\"open\n\"ok\"=dword:0000002A\n"));
    ASSERT_TRUE(damaged.Load());
    EXPECT_FALSE(damaged.Get("K", "n"));
    EXPECT_FALSE(damaged.Get("K", "m"));
    EXPECT_EQ(damaged.Get("K", "ok")->number, 42u);
}

// CRegistryKey keeps a stack of open keys: CreatePath leaves Vendor on top, CreateSubkey pushes
// Units, CloseTop goes back to Vendor so Name lands there, and once CloseAll empties the stack a
// write fails.
TEST_F(SettingsTest, KeyStackOpensAndCreatesPaths)
{
    CSettingsStore store(StorePath());
    CRegistryKey key(store);
    EXPECT_FALSE(key.OpenPath("Software\\Vendor"));
    key.CloseAll();
    key.CreatePath("Software\\Vendor");
    key.CreateSubkey("Units");
    EXPECT_TRUE(key.WriteSmallNumber("Unit0", 3));
    key.CloseTop();
    EXPECT_TRUE(key.WriteString("Name", "x"));
    key.CloseAll();
    EXPECT_FALSE(key.WriteString("Name", "no key open"));

    CRegistryKey reader(store);
    // Opening is case-insensitive, and a value is read only from the top key: Unit0 is not found
    // until Units is open.
    ASSERT_TRUE(reader.OpenPath("software\\VENDOR"));
    std::string name;
    EXPECT_TRUE(reader.ReadString("Name", name));
    EXPECT_EQ(name, "x");
    std::uint8_t unit = 0;
    EXPECT_FALSE(reader.ReadSmallNumber("Unit0", unit));
    ASSERT_TRUE(reader.OpenSubkey("Units"));
    EXPECT_TRUE(reader.ReadSmallNumber("Unit0", unit));
    EXPECT_EQ(unit, 3);
}

// IsFloppyDrive is true for a path that begins with drive A or B in either case; a drive letter
// later in the path does not count.
TEST(Settings, FloppyDrivesAreNotRemembered)
{
    for (const char* floppy : {"A:\\", "a:\\plans", "B:\\x"})
        EXPECT_TRUE(IsFloppyDrive(floppy)) << floppy;
    for (const char* other : {"C:\\", "/home/ab", "ab", "", "/a:"})
        EXPECT_FALSE(IsFloppyDrive(other)) << other;
}
