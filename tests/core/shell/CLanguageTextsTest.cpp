// Language text files and the lookup by number.
#include "shell/CLanguageTexts.h"
#include "shell/Languages.h"

#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

TEST(CLanguageTexts, ReadsOneTextPerValidLine)
{
    CLanguageTexts texts;
    // A valid line is a number, one bar and a text. Blanks before the number are skipped, trailing
    // blanks and CR are cut, and the blank after the bar stays. The last line counts even without
    // a newline.
    texts.LoadFromBytes("   512| Titre de la bo\xEEte   \r\n"
                        "\n"
                        "513|a|b\n"             // two bars: ignored
                        "514\n"                 // no bar: ignored
                        "abc|cl\xE9 nulle\n"    // no digits: key 0
                        "361|V\xE9rification ELS satisfaite\n"
                        "361|second\n"
                        "-5|n\xE9gatif");
    // Count includes both 361 lines, five in all, but Text returns the first of them. A number
    // with no text comes back between # signs.
    EXPECT_EQ(texts.Count(), 5u);
    EXPECT_EQ(texts.Text(512), " Titre de la bo\xEEte");
    EXPECT_EQ(texts.Text(513), "#513#");
    EXPECT_EQ(texts.Text(514), "#514#");
    EXPECT_EQ(texts.Text(0), "cl\xE9 nulle");
    EXPECT_EQ(texts.Text(361), "V\xE9rification ELS satisfaite");
    EXPECT_EQ(texts.Text(-5), "n\xE9gatif");
    EXPECT_EQ(texts.Text(9999), "#9999#");
}

TEST(CLanguageTexts, LoadsFromFile)
{
    TempDir dir;
    CLanguageTexts texts;
    EXPECT_TRUE(texts.LoadFromFile(dir.Write("fr.txt", "5|Calcul\r\n6|D\xE9termination\r\n")));
    EXPECT_EQ(texts.Text(6), "D\xE9termination");

    CLanguageTexts empty;
    EXPECT_TRUE(empty.LoadFromFile(dir.Write("empty.txt", "no valid line\n")));
    EXPECT_EQ(empty.Count(), 0u);

    CLanguageTexts missing;
    EXPECT_FALSE(missing.LoadFromFile(dir.File("absent.txt")));
}

TEST(Languages, GetTextUsesTheCurrentLanguage)
{
    CLanguages& languages = AppLanguages();
    // The languages are global. The test clears them first, and at its end clears them again and
    // resets the index for later tests.
    languages.Clear();
    EXPECT_EQ(GetText(361), "#361#");

    CLanguageTexts french;
    french.LoadFromBytes("361|satisfaite\n");
    CLanguageTexts english;
    english.LoadFromBytes("361|passed\n");
    languages.Append(french, "Fran\xE7" "ais", "/vak/fr.rtf", "/vak/fr.html");
    languages.Append(english, "English", "/vak/en.rtf", "/vak/en.html");

    languages.SetCurrentIndex(1);
    EXPECT_EQ(GetText(361), "passed");
    EXPECT_EQ(languages.TemplatePath(1), "/vak/en.rtf");
    // Index 2 is beyond the two languages, so the index falls back to 0.
    languages.SetCurrentIndex(2); // a language removed since the last run
    EXPECT_EQ(languages.CurrentIndex(), 0);
    EXPECT_EQ(GetText(361), "satisfaite");
    EXPECT_EQ(GetText(362), "#362#");
    languages.Clear();
    languages.SetCurrentIndex(0);
}
