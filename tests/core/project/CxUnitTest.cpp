// Display units: the code table, formatting in a unit, and the archive forms.
#include "project/CxUnit.h"
#include "project/CxUnitGroup.h"
#include "project/CArchive.h"

#include "fixtures/ScopedLocale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Set takes code, width and decimals; width 0 leaves the number unpadded.
CxUnit MakeUnit(std::uint8_t code, std::uint8_t decimals)
{
    CxUnit unit;
    unit.Set(code, 0, decimals);
    return unit;
}

} // namespace

// Format divides the internal value by the unit's factor. So 0.5 rad at factor π/180 gives 28.648,
// and 9.42477796e-4 at 0.0001 gives 9.42 cm². A value that prints as zero loses its sign. A value
// that is not finite gives a dash, dropping the unit even when one is asked for. An empty symbol
// still gets its space.
TEST(CxUnit, FormatsInternalValuesInTheUnit)
{
    struct Case { const char* name; std::uint8_t code; std::uint8_t decimals; double value; bool withUnit; const char* expected; };
    const Case cases[] = {
        {"metres", 0, 3, 0.25, false, "0.250"},
        {"metres with symbol", 0, 3, 0.25, true, "0.250 m"},
        {"centimetres", 2, 2, 0.25, false, "25.00"},
        {"tonnes", 20, 3, 0.1, false, "10.000"},
        {"daN/mm2", 45, 2, 25.0, false, "2.50"},
        {"per mille", 52, 2, 0.0035, false, "3.50"},
        {"per mille sign", 52, 2, -0.0021, true, "-2.10 \x89"},
        {"per cent", 51, 1, 0.012, true, "1.2 /100"},
        {"plain strain with its empty symbol", 50, 2, 0.0035, true, "0.00 "},
        {"degrees", 61, 3, 0.5, false, "28.648"},
        {"no decimals", 40, 0, 25.0, false, "25"},
        {"square centimetres", 12, 2, 9.42477796076938e-4, true, "9.42 cm\xB2"},
        {"small negative: zero, not minus zero", 0, 2, -0.001, false, "0.00"},
        {"zero in the unit, with its symbol", 3, 0, -0.0004, true, "0 mm"},
        {"small negative that shows", 0, 3, -0.0006, false, "-0.001"},
        {"not a number: a dash, without unit", 0, 3, std::nan(""), true, "-"},
        {"infinite: a dash", 12, 2, -HUGE_VAL, false, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MakeUnit(c.code, c.decimals).Format(c.value, 0, c.withUnit), c.expected);
    }
}

TEST(CxUnit, SetBuildsTextFactorAndFormat)
{
    CxUnit unit;
    unit.Set(12, 0, 2);
    EXPECT_EQ(unit.Text(), "cm\xB2");
    EXPECT_EQ(unit.Factor(), 0.0001);
    // With width 0 the format is %.<decimals>lf.
    EXPECT_EQ(unit.PrintfFormat(), "%.2lf");
    unit.Set(30, 8, 1);
    EXPECT_EQ(unit.Text(), "t.m");
    EXPECT_EQ(unit.Factor(), 0.01);
    // A non-zero width goes into the format, so 0.1 / 0.01 = 10 prints padded to 8 characters.
    // Format's second argument replaces that width, 6 on the last line.
    EXPECT_EQ(unit.PrintfFormat(), "%8.1lf");
    EXPECT_EQ(unit.Format(0.1), "    10.0");
    EXPECT_EQ(unit.Format(0.1, 6), "  10.0");
    unit.Set(61, 0, 3);
    // The degree factor is π/180.
    EXPECT_EQ(unit.Factor(), 0.017453292519943295);
    unit.Set(120, 0, 0);
    EXPECT_EQ(unit.Text(), "\xB0" "C");
}

TEST(CxUnit, CodeOutsideTheTableGivesEmptyTextAndFactorOne)
{
    CxUnit unit;
    unit.Set(12, 0, 2);
    // An unknown code clears what code 12 had set: empty text and factor 1, so values print
    // unscaled, yet the space before the symbol is still written.
    unit.Set(99, 0, 2);
    EXPECT_EQ(unit.Text(), "");
    EXPECT_EQ(unit.Factor(), 1.0);
    EXPECT_EQ(unit.Format(1.5, 0, true), "1.50 ");
}

TEST(CxUnit, FormatIgnoresTheFrenchLocale)
{
    ScopedLocale french(kFrenchLocale);
    ASSERT_TRUE(french.Active());
    // Format writes a point even while the French locale is in effect.
    EXPECT_EQ(MakeUnit(0, 3).Format(0.25, 0, true), "0.250 m");
}

TEST(CxUnit, ArchiveFormRoundTrips)
{
    CxUnit unit = MakeUnit(31, 1);
    CArchive out;
    unit.Serialize(out);
    // code, decimals, width, "kN.m", "%.1lf", factor
    EXPECT_EQ(out.Bytes().substr(0, 9), std::string("\x1F\x01\x00\x04kN.m", 8) + '\x05');
    EXPECT_EQ(out.Bytes().size(), 3u + 5 + 6 + 8);

    CArchive in(out.Bytes());
    CxUnit loaded;
    loaded.Serialize(in);
    EXPECT_TRUE(in.Ok());
    EXPECT_EQ(loaded.Code(), 31);
    // The loaded unit formats as the stored one: 0.0123 scaled by 1000 for kN.m is 12.3.
    EXPECT_EQ(loaded.Format(0.0123, 0, true), "12.3 kN.m");
}

TEST(CxUnitGroup, ArchiveFormHoldsCountThenUnits)
{
    CxUnitGroup group;
    for (std::uint8_t code : {0, 12, 22}) {
        auto unit = std::make_unique<CxUnit>();
        unit->Set(code, 0, 2);
        group.Add(std::move(unit));
    }
    CArchive out;
    group.Serialize(out);
    // The group starts with a 16-bit unit count, low byte first, then each unit in its own archive
    // form.
    EXPECT_EQ(out.Bytes().substr(0, 2), std::string("\x03\x00", 2));

    CxUnitGroup loaded;
    loaded.Add(std::make_unique<CxUnit>()); // replaced by the load
    CArchive in(out.Bytes());
    loaded.Serialize(in);
    EXPECT_TRUE(in.Ok());
    ASSERT_EQ(loaded.Count(), 3u);
    EXPECT_EQ(loaded.Unit(1).Text(), "cm\xB2");
    EXPECT_EQ(loaded.Unit(2).Format(1.0), "1.00");

    // Dropping the last 3 bytes cuts into the third unit's factor.
    CArchive cut(out.Bytes().substr(0, out.Bytes().size() - 3));
    loaded.Serialize(cut);
    EXPECT_FALSE(cut.Ok());
    // After the failed load the group holds the two units read whole. The cut one is not added,
    // and none from before the load remains.
    EXPECT_EQ(loaded.Count(), 2u);
}
