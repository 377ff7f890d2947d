// The shipped data: both language files define every text the program uses, and the
// built program folder loads as the program loads it at start-up.
#include "shell/CLanguageTexts.h"
#include "shell/LanguageLoader.h"
#include "shell/Languages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<long> UsedKeys()
{
    std::vector<long> keys = {2, 31, 36, 37, 241, 801};
    const std::pair<long, long> ranges[] = {{4, 9}, {11, 18}, {20, 24}, {41, 43}, {51, 54}, {101, 106},
                                            {201, 209}, {221, 231}, {301, 315}, {351, 354}, {361, 373},
                                            {381, 384}, {401, 405}, {501, 507}, {511, 521}, {601, 603},
                                            {900, 919}};
    for (const auto& [first, last] : ranges)
        for (long key = first; key <= last; ++key)
            keys.push_back(key);
    return keys;
}

} // namespace

TEST(LanguageFiles, EveryUsedTextIsDefinedInBothLanguages)
{
    for (const char* file : {"VAK_FR.txt", "VAK_EN.txt"}) {
        SCOPED_TRACE(file);
        CLanguageTexts texts;
        ASSERT_TRUE(texts.LoadFromFile(std::string(VAK_DATA_DIR) + "/" + file));
        for (long key : UsedKeys()) {
            const auto text = texts.Find(key);
            EXPECT_TRUE(text && !text->empty()) << "key " << key;
        }
    }
}

TEST(LanguageFiles, TextsWithPlaceholdersHaveTheirPlaceholders)
{
    for (const char* file : {"VAK_FR.txt", "VAK_EN.txt"}) {
        CLanguageTexts texts;
        ASSERT_TRUE(texts.LoadFromFile(std::string(VAK_DATA_DIR) + "/" + file));
        EXPECT_NE(texts.Text(517).find("%s"), std::string::npos) << file;
        const std::string both = texts.Text(519);
        const std::size_t first = both.find("%s");
        ASSERT_NE(first, std::string::npos) << file;
        EXPECT_NE(both.find("%s", first + 2), std::string::npos) << file;
    }
}

TEST(LanguageFiles, BuiltProgramFolderLoads)
{
    CLanguages languages;
    const LanguageLoadResult result = LoadLanguages(VAK_PROGRAM_DIR "/", languages);
    ASSERT_TRUE(result.ok) << result.message;
    ASSERT_EQ(languages.Count(), 2);
    EXPECT_EQ(languages.DisplayName(0), "Fran\xE7" "ais");
    EXPECT_EQ(languages.DisplayName(1), "English");
    EXPECT_EQ(languages.Table(0).Text(7), "V\xE9rification");
}
