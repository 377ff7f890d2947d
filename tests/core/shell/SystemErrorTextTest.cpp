// The system's reasons for a failed file operation in the program's language: the common
// causes from the language texts, whatever category the system gives its code in; any
// other in the system's own English words.
#include "shell/SystemErrorText.h"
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
        language.LoadFromBytes("446|droits\n447|disque plein\n448|lecture seule\n449|trop gros\n450|introuvable\n");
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
        {ENOENT, "introuvable"},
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
    EXPECT_EQ(SystemErrorText(std::make_error_code(std::errc::is_a_directory)), "Is a directory");
    EXPECT_EQ(SystemErrorText(std::make_error_code(std::errc::too_many_symbolic_link_levels)),
              "Too many levels of symbolic links");
    EXPECT_EQ(SystemErrorText(std::error_code()), "") << "no error, no reason";
}
