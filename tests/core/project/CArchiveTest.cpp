// The little-endian archive: integer and double layout, the three text prefixes, the
// wide text form, double arrays, and loads that run past the end.
#include "project/CArchive.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Builds a byte string from a list of ints, each cut to one char, so an expected layout can be
// written as hex values in the order the archive lays them down.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int v : values)
        bytes += static_cast<char>(v);
    return bytes;
}

// Stores one text in a fresh storing archive and returns every byte it wrote: the length prefix,
// then the characters. The text is taken by value because Exchange also loads into its argument,
// so it needs a modifiable string.
std::string Store(std::string text)
{
    CArchive archive;
    archive.Exchange(text);
    return archive.Bytes();
}

} // namespace

TEST(CArchive, StoresIntegersAndDoublesLittleEndian)
{
    CArchive archive;
    std::int32_t i = -2;
    std::uint16_t u = 0x1234;
    double d = 1.0;
    archive.Exchange(i);
    archive.Exchange(u);
    archive.Exchange(d);
    // Each value follows the one before with no padding. -2 in two's complement is FE FF FF FF,
    // 0x1234 gives 34 12, and 1.0 is the double 0x3FF0000000000000, whose eight bytes, low first,
    // are six zeros then F0 3F: 14 bytes in all.
    EXPECT_EQ(archive.Bytes(), Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
}

TEST(CArchive, RoundTripsEveryKindOfValue)
{
    CArchive out;
    std::uint8_t a = 200;
    std::uint16_t b = 65535;
    std::int32_t c = -123456;
    std::uint32_t d = 4000000000u;
    double e = -0.1;
    std::string f = "Poutre \xE9tai\xE9" "e";
    std::vector<double> g = {1.5, -2.25, 1e300};
    out.Exchange(a); out.Exchange(b); out.Exchange(c); out.Exchange(d);
    out.Exchange(e); out.Exchange(f); out.Exchange(g);

    // An archive built from bytes loads. The same Exchange calls, in the same order as the store,
    // read each value back into the second set of variables.
    CArchive in(out.Bytes());
    std::uint8_t a2 = 0; std::uint16_t b2 = 0; std::int32_t c2 = 0; std::uint32_t d2 = 0;
    double e2 = 0; std::string f2; std::vector<double> g2;
    in.Exchange(a2); in.Exchange(b2); in.Exchange(c2); in.Exchange(d2);
    in.Exchange(e2); in.Exchange(f2); in.Exchange(g2);
    EXPECT_TRUE(in.Ok());
    // Nothing is left over, so the store adds no terminator or trailer after the array.
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(a2, a); EXPECT_EQ(b2, b); EXPECT_EQ(c2, c); EXPECT_EQ(d2, d);
    EXPECT_EQ(e2, e); EXPECT_EQ(f2, f); EXPECT_EQ(g2, g);
}

// Below 255 the length is one byte. Up to 65533 it is 0xFF and a 16-bit length. From 65534 on,
// where a 16-bit length would be the wide marker 0xFFFE, it is 0xFF, 0xFFFF and a 32-bit length.
// For example, 300 is 0x012C, giving FF 2C 01, and 70000 is 0x00011170, giving FF FF FF 70 11 01
// 00.
TEST(CArchive, TextLengthPrefixHasThreeForms)
{
    struct Case { const char* name; std::size_t length; std::string prefix; };
    const Case cases[] = {
        {"empty", 0, Bytes({0})},
        {"short", 254, Bytes({254})},
        {"first medium", 255, Bytes({0xFF, 0xFF, 0x00})},
        {"300 characters", 300, Bytes({0xFF, 0x2C, 0x01})},
        {"last medium", 65533, Bytes({0xFF, 0xFD, 0xFF})},
        {"first long", 65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {"long", 70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text(c.length, 'x');
        const std::string stored = Store(text);
        // The size check shows that the characters follow the prefix directly, with no terminator.
        ASSERT_EQ(stored.size(), c.prefix.size() + c.length);
        EXPECT_EQ(stored.substr(0, c.prefix.size()), c.prefix);
        CArchive in(stored);
        std::string loaded;
        in.Exchange(loaded);
        EXPECT_TRUE(in.Ok());
        EXPECT_EQ(loaded, text);
    }
}

TEST(CArchive, ReadsWideTextAsWindows1252)
{
    // 0xFF 0xFFFE marks UTF-16 characters; "é€" then a character the code page lacks.
    CArchive in(Bytes({0xFF, 0xFE, 0xFF, 3, 0xE9, 0x00, 0xAC, 0x20, 0x3A, 0x04}));
    std::string loaded;
    in.Exchange(loaded);
    EXPECT_TRUE(in.Ok());
    EXPECT_EQ(loaded, "\xE9\x80?");
}

// A malformed text prefix fails the archive like a cut one: the text keeps its value.
TEST(CArchive, MalformedTextPrefixesFail)
{
    // Each case stops where a text cannot be read whole: a second marker where the length belongs,
    // a marker with nothing after it, a marker followed by a length cut short, two wide characters
    // promised but three bytes given, a medium length cut after one byte, and a long length cut
    // after three of its four bytes.
    struct Case { const char* name; std::string bytes; };
    const Case cases[] = {
        {"wide marker twice", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 1, 'a', 0})},
        {"wide marker alone", Bytes({0xFF, 0xFE, 0xFF})},
        {"wide marker and a cut length", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x03})},
        {"wide text shorter than its length", Bytes({0xFF, 0xFE, 0xFF, 2, 'a', 0, 'b'})},
        {"cut medium length", Bytes({0xFF, 0x03})},
        {"cut long length", Bytes({0xFF, 0xFF, 0xFF, 1, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CArchive in(c.bytes);
        std::string text = "kept";
        in.Exchange(text);
        // On failure the string is not touched, not even emptied; only Ok tells the load went
        // wrong.
        EXPECT_FALSE(in.Ok());
        EXPECT_EQ(text, "kept");
    }
}

TEST(CArchive, LoadPastTheEndFailsAndLeavesTargetsUntouched)
{
    CArchive in(Bytes({1, 2, 3}));
    std::uint16_t first = 0;
    std::int32_t second = 77;
    std::uint8_t third = 9;
    // The first two bytes read as 0x0201, low byte first.
    in.Exchange(first);
    // Four bytes are needed and one is left, so the load fails and second keeps 77.
    in.Exchange(second);
    in.Exchange(third); // a byte is left, but the archive has already failed
    EXPECT_FALSE(in.Ok());
    EXPECT_EQ(first, 0x0201);
    EXPECT_EQ(second, 77);
    EXPECT_EQ(third, 9);
}

// A text whose prefix claims 10 characters, with only 2 present, fails the archive and leaves the
// string as it was.
TEST(CArchive, RefusesTextAndArraysLongerThanTheBytes)
{
    std::string text = "kept";
    CArchive cutText(Bytes({10, 'a', 'b'}));
    cutText.Exchange(text);
    EXPECT_FALSE(cutText.Ok());
    EXPECT_EQ(text, "kept");

    std::vector<double> values = {1.0};
    // The count in these bytes asks for far more doubles than the eight bytes that follow can
    // hold, so the load fails and values keeps its single element.
    CArchive hugeCount(Bytes({8, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}));
    hugeCount.Exchange(values);
    EXPECT_FALSE(hugeCount.Ok());
    EXPECT_EQ(values, std::vector<double>{1.0});
}
