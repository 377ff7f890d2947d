// Trim, split, the atol-like key reading and line splitting.
#include "shell/StringHelpers.h"

#include <gtest/gtest.h>

TEST(StringHelpers, TrimRemovesBlanksAndControlsOnly)
{
    // Control bytes such as 0x01 and 0x1F go with the blanks at either end; a text made of them
    // alone becomes empty.
    EXPECT_EQ(Trim("  \t 512|Titre \r\n"), "512|Titre");
    EXPECT_EQ(Trim(std::string("\x01\x1F \x20", 4)), "");
    EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0"); // a non-breaking space is a character here
    EXPECT_EQ(Trim(""), "");
}

TEST(StringHelpers, SplitKeepsEmptyPieces)
{
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(Split("a|b", "|"), (Pieces{"a", "b"}));
    // n separators give n + 1 pieces, so an empty text still gives one empty piece.
    EXPECT_EQ(Split("a||b|", "|"), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(Split("", "|"), (Pieces{""}));
    // Each character of the second argument separates on its own.
    EXPECT_EQ(Split("x,y;z", ",;"), (Pieces{"x", "y", "z"}));
}

TEST(StringHelpers, LeadingIntegerReadsLikeAtol)
{
    struct Case { const char* text; long expected; };
    // Overflow saturates at the 32-bit long bounds, and a sign must touch the digits.
    const Case cases[] = {
        {"512", 512}, {"  -7x", -7}, {"+12", 12}, {"abc", 0}, {"", 0}, {"- 3", 0},
        {"99999999999", 2147483647}, {"-99999999999", -2147483648L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseLeadingInteger(c.text), c.expected);
    }
}

TEST(StringHelpers, SplitLinesAcceptsCrLfAndLf)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(SplitLines("a\r\nb\nc"), (Lines{"a", "b", "c"}));
    // A final line break adds no empty line, but an empty line between two others is kept.
    EXPECT_EQ(SplitLines("a\n\nb\n"), (Lines{"a", "", "b"}));
    EXPECT_EQ(SplitLines(""), Lines{});
}
