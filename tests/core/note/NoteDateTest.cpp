// The date of the note: the pattern of the note's language, whatever the process locale.
#include "note/NoteDate.h"

#include "fixtures/ScopedLocale.h"
#include "shell/Languages.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {

// Replaces the language list with the one loaded file and makes it current, so FormatNoteDate
// reads that language's pattern; a failed load ends the helper before anything changes.
void UseLanguage(const std::string& file)
{
    CLanguageTexts texts;
    ASSERT_TRUE(texts.LoadFromFile(VAK_DATA_DIR "/" + file));
    AppLanguages().Clear();
    AppLanguages().Append(texts, file, "", "");
    AppLanguages().SetCurrentIndex(0);
}

// A local time, so that the expected text holds in any time zone.
std::time_t LocalTime(int year, int month, int day, int hour, int minute)
{
    // Zero-filled, so the seconds and the fields mktime ignores start from zero.
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    // A negative flag lets mktime decide whether daylight saving applies, so the wall-clock hour
    // comes back as written.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

} // namespace

TEST(NoteDate, FollowsTheNoteLanguageNotTheLocale)
{
    // The French locale holds through every case, so an English note printing day first shows that
    // the pattern follows the language file.
    const ScopedLocale locale(kFrenchLocale);
    struct Case {
        const char* name;
        const char* languageFile;
        std::time_t when;
        std::string expected;
    };
    // A time of 0 expects each language's own invalid-date text.
    const Case cases[] = {
        {"French, day first with four digits", "VAK_FR.txt", LocalTime(2026, 12, 13, 14, 7), "13/12/2026 14:07"},
        {"English, same fields", "VAK_EN.txt", LocalTime(2026, 12, 13, 14, 7), "13/12/2026 14:07"},
        {"leading zeros", "VAK_FR.txt", LocalTime(2024, 3, 5, 9, 0), "05/03/2024 09:00"},
        {"French, no time", "VAK_FR.txt", 0, "Date non valide"},
        {"English, no time", "VAK_EN.txt", 0, "Invalid date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseLanguage(c.languageFile);
        EXPECT_EQ(FormatNoteDate(c.when), c.expected);
    }
    // Leaves no language behind for later tests.
    AppLanguages().Clear();
}
