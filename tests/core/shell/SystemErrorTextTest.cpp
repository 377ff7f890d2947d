// The system's reasons for a failed file operation in the program's language: the common
// causes from the language texts, whatever category the system gives its code in; any
// other in the system's own English words.
#include "shell/SystemErrorText.h"
#include "base/FileHelpers.h"
#include "shell/ProjectLoadText.h"
#include "shell/CLanguageTexts.h"
#include "shell/Languages.h"

#include "fixtures/ScopedLocale.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

class SystemErrorTextTest : public testing::Test {
protected:
    SystemErrorTextTest()
    {
        CLanguageTexts language;
        language.LoadFromBytes("446|droits\n447|disque plein\n448|lecture seule\n449|trop gros\n450|introuvable\n"
                               "610|trop grand (%s octets ; au plus %s)\n628|un dossier\n468|pas un projet\n");
        AppLanguages().Append(language, "Test", "", "");
        AppLanguages().SetCurrentIndex(0);
    }
    ~SystemErrorTextTest() override { AppLanguages().Clear(); }
};

} // namespace

TEST_F(SystemErrorTextTest, CommonCausesAreLanguageTexts)
{
    struct Case { int errorValue; const char* text; };
    const Case cases[] = {
        {EACCES, "droits"}, {ENOSPC, "disque plein"}, {EROFS, "lecture seule"}, {EFBIG, "trop gros"},
        {ENOENT, "introuvable"}, {EISDIR, "un dossier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // std::filesystem reports in the system's category, the atomic write in the generic one.
        EXPECT_EQ(SystemErrorText(std::error_code(c.errorValue, std::generic_category())), c.text);
        EXPECT_EQ(SystemErrorText(std::error_code(c.errorValue, std::system_category())), c.text);
    }
}

TEST_F(SystemErrorTextTest, OtherCausesKeepTheSystemsEnglishWords)
{
    ScopedLocale french(kFrenchLocale);
    ASSERT_TRUE(french.Active()) << "the test scripts generate " << kFrenchLocale;
    EXPECT_EQ(SystemErrorText(std::make_error_code(std::errc::not_a_directory)), "Not a directory");
    EXPECT_EQ(SystemErrorText(std::make_error_code(std::errc::too_many_symbolic_link_levels)),
              "Too many levels of symbolic links");
    EXPECT_EQ(SystemErrorText(std::error_code()), "") << "no error, no reason";
}

// A file refused for its size says its size and the limit; any other failed read, the
// system's reason.
TEST_F(SystemErrorTextTest, ATooLargeFileSaysItsSizeAndTheLimit)
{
    EXPECT_EQ(FileTooLargeText(2147483648u, 1048576u), "trop grand (2147483648 octets ; au plus 1048576)");
    FileReadResult read{false, std::make_error_code(std::errc::file_too_large), 5000};
    EXPECT_EQ(ReadFailureText(read, 4096), "trop grand (5000 octets ; au plus 4096)");
    read.size = 0; // no size known: the system's reason alone
    EXPECT_EQ(ReadFailureText(read, 4096), "trop gros");
    EXPECT_EQ(ReadFailureText({false, std::make_error_code(std::errc::no_such_file_or_directory)}, 4096), "introuvable");
}

TEST_F(SystemErrorTextTest, ProjectLoadCauses)
{
    ProjectLoadResult tooLarge{ProjectLoadError::TooLarge};
    tooLarge.size = 2147483648u;
    EXPECT_EQ(ProjectLoadCause(tooLarge), "trop grand (2147483648 octets ; au plus " + std::to_string(kMaxProjectFileBytes) + ")");
    EXPECT_EQ(ProjectLoadCause({ProjectLoadError::Unreadable, std::make_error_code(std::errc::is_a_directory)}), "un dossier");
    EXPECT_EQ(ProjectLoadCause({ProjectLoadError::NotAProject}), "pas un projet");
    EXPECT_EQ(ProjectLoadCause({}), "");
}
