// The shipped data: both language files define every text the program uses, and the
// built program folder loads as the program loads it at start-up.
#include "shell/CLanguageTexts.h"
#include "shell/LanguageLoader.h"
#include "shell/Languages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Lists every text key the program asks for: the single keys first, then each inclusive range
// expanded, so {4, 9} adds the six keys 4 to 9.
std::vector<long> UsedKeys()
{
    std::vector<long> keys = {1, 2, 31, 36, 37, 241, 801, 803, 804};
    const std::pair<long, long> ranges[] = {{4, 9},     {11, 18},   {20, 24},   {41, 43},   {51, 54},   {101, 106},
                                            {201, 209}, {221, 231}, {301, 323}, {351, 354}, {361, 375}, {381, 399},
                                            {401, 464}, {466, 471}, {472, 494}, {501, 507}, {511, 521}, {530, 561},
                                            {580, 599}, {601, 603}, {610, 628}, {645, 659}, {700, 733}, {734, 759},
                                            {760, 763}, {764, 780}, {781, 792},
                                            {900, 921}};
    // Adjacent or overlapping ranges only make a key be checked twice; they do not break the test.
    for (const auto& [first, last] : ranges)
        for (long key = first; key <= last; ++key)
            keys.push_back(key);
    return keys;
}

} // namespace

TEST(LanguageFiles, EveryUsedTextIsDefinedInBothLanguages)
{
    // ASSERT_TRUE ends the whole test if a file fails to load, so a missing French file leaves the
    // English one unchecked.
    for (const char* file : {"VAK_FR.txt", "VAK_EN.txt"}) {
        SCOPED_TRACE(file);
        CLanguageTexts texts;
        ASSERT_TRUE(texts.LoadFromFile(std::string(VAK_DATA_DIR) + "/" + file));
        for (long key : UsedKeys()) {
            const auto text = texts.Find(key);
            // An empty text counts as missing, just as an absent key does.
            EXPECT_TRUE(text && !text->empty()) << "key " << key;
        }
    }
}

TEST(LanguageFiles, TextsWithPlaceholdersHaveTheirPlaceholders)
{
    // Texts whose "%s" the program fills: a missing one loses a file name, a field or a bound.
    const std::pair<long, std::size_t> placeholders[] = {{517, 1}, {519, 2}, {387, 1}, {388, 3}, {389, 1},
                                                         {390, 1}, {391, 1}, {392, 1}, {393, 1}, {394, 2},
                                                         {395, 1}, {396, 1}, {397, 1}, {398, 1},
                                                         {323, 3}, {406, 1}, {407, 1}, {408, 1},
                                                         {409, 2}, {410, 2}, {411, 1}, {429, 1}, {436, 1},
                                                         {580, 1}, {581, 1}, {582, 2}, {588, 2}, {589, 5},
                                                         {610, 2}, {611, 2}, {612, 1}, {613, 2}, {614, 2},
                                                         {615, 2}, {616, 2}, {617, 2}, {618, 1}, {619, 1},
                                                         {620, 2}, {621, 2}, {622, 3}, {623, 2}, {624, 0},
                                                         {625, 0}, {626, 0}, {627, 0}, {628, 0}, {724, 1},
                                                         {760, 2}, {368, 1}, {369, 1}, {647, 3}, {648, 1}, {650, 1}, {652, 1}, {654, 1}, {656, 1},
                                                         {658, 1}, {770, 1}, {771, 1}, {772, 1}, {773, 1}, {774, 1},
                                                         {776, 1}, {778, 1}, {490, 2}, {494, 0}};
    // Both language files must give each text the same number of placeholders.
    for (const char* file : {"VAK_FR.txt", "VAK_EN.txt"}) {
        CLanguageTexts texts;
        ASSERT_TRUE(texts.LoadFromFile(std::string(VAK_DATA_DIR) + "/" + file));
        // An expected count of 0 checks that the text carries no "%s" at all; too many fails as
        // surely as too few.
        for (const auto& [key, expected] : placeholders) {
            const std::string text = texts.Text(key);
            std::size_t count = 0;
            // Counts non-overlapping occurrences, resuming two characters past each match: "%s and
            // %s" gives 2, and "%%s" also counts as 1.
            for (std::size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + 2))
                ++count;
            EXPECT_EQ(count, expected) << file << " key " << key;
        }
    }
}

TEST(LanguageFiles, BuiltProgramFolderLoads)
{
    CLanguages languages;
    // VAK_PROGRAM_DIR sits next to "/" as adjacent literals, so it must expand to a string
    // literal; this is the built program folder, not the source data folder.
    const LanguageLoadResult result = LoadLanguages(VAK_PROGRAM_DIR "/", languages);
    ASSERT_TRUE(result.ok) << result.message;
    // Index 0 must be French and index 1 English.
    ASSERT_EQ(languages.Count(), 2);
    // The literal is split after the hex escape so that the letters after it are not read as
    // further hex digits.
    EXPECT_EQ(languages.DisplayName(0), "Fran\xE7" "ais");
    EXPECT_EQ(languages.DisplayName(1), "English");
    EXPECT_EQ(languages.Table(0).Text(7), "V\xE9rification");
    // The note templates are taken from the program folder, with a separate Eurocode 2 template
    // for each language.
    EXPECT_EQ(languages.TemplatePath(1), VAK_PROGRAM_DIR "/Note_EN.rtf");
    EXPECT_EQ(languages.EurocodeTemplatePath(0), VAK_PROGRAM_DIR "/Note_EC2_FR.rtf");
    EXPECT_EQ(languages.EurocodeTemplatePath(1), VAK_PROGRAM_DIR "/Note_EC2_EN.rtf");
}
