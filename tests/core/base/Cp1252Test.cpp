// Windows-1252 conversions at the edges.
#include "base/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, RoundTripsThroughUtf8)
{
    // The expected UTF-8 is given byte by byte, and converting it back must give the original
    // bytes.
    const std::string cp1252 = "Num\xE9ro de Note : 3 cm\xB2 \x80 \x96 \x9C";
    const std::string utf8 = Cp1252ToUtf8(cp1252);
    EXPECT_EQ(utf8, "Num\xC3\xA9ro de Note : 3 cm\xC2\xB2 \xE2\x82\xAC \xE2\x80\x93 \xC5\x93");
    EXPECT_EQ(Utf8ToCp1252(utf8), cp1252);
}

TEST(Cp1252, EveryByteRoundTrips)
{
    std::string all;
    // Bytes 1 to 255 are each converted once, and the round trip must give the same string back.
    for (int c = 1; c < 256; ++c)
        all += static_cast<char>(c);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(Utf8ToCp1252("\xE2\x88\x9A" "2"), "?2");          // √
    EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80"), "?");          // emoji
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");                    // cut sequence
    EXPECT_EQ(Utf8ToCp1252("\xFF" "b"), "?b");                 // invalid lead byte
    // The six bytes are given with their length because the input holds zero bytes, which would
    // otherwise end the literal.
    EXPECT_EQ(Utf16LeToCp1252(std::string("\x3D\xD8\x00\xDE" "A\x00", 6)), "?A"); // surrogate pair
}
