// printf-style formatting with a point whatever the locale.
#include "project/NumberFormat.h"

#include "fixtures/ScopedLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

// FormatDouble applies one printf format to one double and matches printf in the C locale. Width,
// flags, %lg, %e, literal text and %% all pass through. An integer conversion such as %d takes the
// value cut to 2 from 2.9, and a format with no conversion comes back unchanged.
TEST(NumberFormat, FormatsDoublesLikePrintf)
{
    struct Case { const char* format; double value; const char* expected; };
    const Case cases[] = {
        {"%.3lf", 0.25, "0.250"},
        {"%.0lf", 25.0, "25"},
        {"%.2lf", 2.675, "2.67"},          // the double below 2.675 rounds down
        {"%.2lf", 0.125, "0.12"},          // an exact tie rounds to even, as glibc does
        {"%8.3lf", 3.14159, "   3.142"},
        {"%-8.1f|", 3.14159, "3.1     |"},
        {"%08.2f", -3.5, "-0003.50"},
        {"%+.1f", 2.0, "+2.0"},
        {"%.8lg", 0.5, "0.5"},
        {"%.8lg", 9.42477796076938e-4, "0.0009424778"},
        {"%.8lg", 123456789.0, "1.2345679e+08"},
        {"%g", 100000.0, "100000"},
        {"%e", 1234.5, "1.234500e+03"},
        {"%.3lf m", 1.0, "1.000 m"},
        {"100%% = %.1f", 1.0, "100% = 1.0"},
        {"%.2lf", 1e20, "100000000000000000000.00"},
        {"%d", 2.9, "2"},
        {"no conversion", 1.0, "no conversion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatDouble(c.format, c.value), c.expected);
    }
}

// The sign is dropped only when the printed text has no non-zero digit: -0.001 at two decimals,
// -0.0 in any form and -1e-300 at three decimals all lose it. %+ writes a plus in its place, and
// zero padding fills the place the minus would take.
TEST(NumberFormat, ValueThatPrintsAsZeroHasNoSign)
{
    // printf writes "-0.00" for -0.001: read as a negative value where there is none.
    struct Case { const char* format; double value; const char* expected; };
    const Case cases[] = {
        {"%.2lf", -0.001, "0.00"},
        {"%.3lf", -0.0, "0.000"},
        {"%.0lf", -0.4, "0"},
        {"%8.3lf", -0.0001, "   0.000"},
        {"%08.2f", -0.001, "00000.00"},
        {"%+.2f", -0.001, "+0.00"},
        {"%e", -0.0, "0.000000e+00"},
        {"%g", -0.0, "0"},
        {"%.2lf", -0.006, "-0.01"},        // a value that shows keeps its sign
        {"%.1e", -1e-300, "-1.0e-300"},    // so does one written with an exponent
        {"%.3lf", -1e-300, "0.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.value));
        EXPECT_EQ(FormatDouble(c.format, c.value), c.expected);
    }
}

// FormatInteger follows the conversion in the format, so %ld works and %.2lf prints the integer 3
// as 3.00. FormatHex writes upper-case digits with no leading zeros and no prefix, and 0 as "0".
TEST(NumberFormat, FormatsIntegersAndHex)
{
    EXPECT_EQ(FormatInteger("#%ld#", 9999), "#9999#");
    EXPECT_EQ(FormatInteger("%5d", -42), "  -42");
    EXPECT_EQ(FormatInteger("%03d", 7), "007");
    EXPECT_EQ(FormatInteger("%.2lf", 3), "3.00");
    EXPECT_EQ(FormatHex(0), "0");
    EXPECT_EQ(FormatHex(0x00ABCDEFu), "ABCDEF");
    EXPECT_EQ(FormatHex(0xFFFFFFFFu), "FFFFFFFF");
}

// Unlike CxUnit::Format, which prints a dash, FormatDouble keeps printf's nan and inf, width
// padding included.
TEST(NumberFormat, NonFiniteValuesPrintAsPrintfDoes)
{
    EXPECT_EQ(FormatDouble("%.3lf", std::nan("")), "nan");
    EXPECT_EQ(FormatDouble("%.3lf", -INFINITY), "-inf");
    EXPECT_EQ(FormatDouble("%6.1f", INFINITY), "   inf");
}

TEST(NumberFormat, IgnoresTheFrenchDecimalComma)
{
    ScopedLocale french(kFrenchLocale);
    ASSERT_TRUE(french.Active()) << "the test scripts generate " << kFrenchLocale;
    // The snprintf check first proves the French locale is really in effect, its comma showing. So
    // the point in the checks that follow comes from FormatDouble and not from a locale that
    // failed to load.
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.3lf", 0.25);
    ASSERT_STREQ(printed, "0,250") << "the locale is not in effect";

    EXPECT_EQ(FormatDouble("%.3lf", 0.25), "0.250");
    EXPECT_EQ(FormatDouble("%.8lg", 1234.5678), "1234.5678");
    EXPECT_EQ(FormatDouble("%e", 0.5), "5.000000e-01");
}
