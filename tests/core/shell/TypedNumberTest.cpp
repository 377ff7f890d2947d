// Reading typed values as the numeric entry field does: plain numbers, bar terms and
// formulas, units, range checks, 16-bit counts, the display and edit forms, and the
// independence from the C locale.
#include "shell/TypedNumber.h"
#include "shell/CFormulaEvaluator.h"
#include "project/CxUnit.h"

#include "fixtures/ScopedLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kQuarterPi = 0.7853981633974483;

// n bars of diameter d mm, in m².
double Bars(double count, double diameter)
{
    return count * diameter * diameter * kQuarterPi * 1e-6;
}

CxUnit MakeUnit(std::uint8_t code, std::uint8_t decimals)
{
    CxUnit unit;
    unit.Set(code, 0, decimals);
    return unit;
}

// The formula messages are program-wide: each test here starts with a known table and
// leaves an empty one.
class TypedNumber : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<std::string> texts;
        for (int code = 0; code < CFormulaEvaluator::kMessageCount; ++code)
            texts.push_back("formula error " + std::to_string(code));
        SetFormulaMessages(texts);
    }
    void TearDown() override { SetFormulaMessages({}); }

    const CxUnit squareCentimetres = MakeUnit(12, 2);
    const CxUnit metres = MakeUnit(0, 3);

    NumberField AreaField() const
    {
        NumberField field;
        field.unit = &squareCentimetres;
        return field;
    }
    NumberField CountField() const
    {
        NumberField field;
        field.displayFormat = "%d";
        return field;
    }
};

} // namespace

TEST_F(TypedNumber, PlainNumbers)
{
    struct Case { const char* text; double expected; };
    const Case cases[] = {
        {"9.42", 9.42}, {"  -1.5e3", -1500}, {"\t+2", 2}, {".5", 0.5}, {"5.", 5},
        {"1E-2", 0.01}, {"0", 0}, {"", 0}, {"007", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double value = -99.0;
        ASSERT_TRUE(ReadPlainNumber(c.text, value));
        EXPECT_EQ(value, c.expected);
    }
}

TEST_F(TypedNumber, PlainNumbersBeyondTheDoublesSaturateAsStrtod)
{
    double value = 0.0;
    ASSERT_TRUE(ReadPlainNumber("1e400", value));
    EXPECT_EQ(value, std::numeric_limits<double>::infinity());
    ASSERT_TRUE(ReadPlainNumber("-123.4e999", value));
    EXPECT_EQ(value, -std::numeric_limits<double>::infinity());
    ASSERT_TRUE(ReadPlainNumber("0.0001e-400", value));
    EXPECT_EQ(value, 0.0);
    ASSERT_TRUE(ReadPlainNumber("1e-310", value));
    EXPECT_EQ(value, 1e-310);
}

TEST_F(TypedNumber, TextsThatAreNotWholeNumbers)
{
    const char* const texts[] = {
        "9.42 ", "inf", "nan", "INFINITY", "0x1A", "1e", "1e+", "1.2.3", "   ", "-", "+",
        ".", "e5", "1,5", "- 3", "3HA20", "2*3",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        double value = -99.0;
        EXPECT_FALSE(ReadPlainNumber(text, value));
        EXPECT_EQ(value, -99.0) << "untouched on failure";
    }
}

TEST_F(TypedNumber, BarTerms)
{
    struct Case { const char* text; double expected; };
    const Case cases[] = {
        {"3HA20", Bars(3, 20)},
        {"2D16+3HA20", Bars(2, 16) + Bars(3, 20)},
        {"4DX12", Bars(4, 12)},
        {"D10", Bars(1, 10)},
        {"HA8", Bars(1, 8)},
        {"DX25", Bars(1, 25)},
        {"2d16 + 3ha20", Bars(2, 16) + Bars(3, 20)}, // trimmed and upper-cased
        {"2D16++3HA20+", Bars(2, 16) + Bars(3, 20)}, // empty pieces are skipped
        {"2D16MM", Bars(2, 16)},                     // scanf ignores what follows
        {"2D 16", Bars(2, 16)},                      // %ld skips blanks before a number
        {"2D16*2", Bars(2, 16)},                     // even "*2": it follows the last number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double area = 0.0;
        ASSERT_TRUE(ReadBarTerms(c.text, area));
        EXPECT_DOUBLE_EQ(area, c.expected);
    }
    const char* const refused[] = {"2 D16", "2X16", "2D", "HA", "3HA20+ ", "abc", "-"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        double area = -1.0;
        EXPECT_FALSE(ReadBarTerms(text, area));
        EXPECT_EQ(area, -1.0);
    }
}

TEST_F(TypedNumber, AreaFieldInSquareCentimetres)
{
    const NumberField field = AreaField();

    EntryResult r = ReadDoubleEntry("3HA20", field);
    ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
    EXPECT_NEAR(r.value, 9.42477796076938e-4, 1e-18) << "bar terms ignore the unit";
    EXPECT_EQ(DisplayForm(r.value, field), "9.42");

    r = ReadDoubleEntry("2D16+3HA20", field);
    ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
    EXPECT_DOUBLE_EQ(r.value, Bars(2, 16) + Bars(3, 20));

    r = ReadDoubleEntry("9.42", field);
    ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
    EXPECT_DOUBLE_EQ(r.value, 9.42e-4);

    r = ReadDoubleEntry("3*3.14", field);
    ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
    EXPECT_DOUBLE_EQ(r.value, 9.42e-4);
    EXPECT_TRUE(r.message.empty());
}

TEST_F(TypedNumber, UnreadableTextsGiveTheFormulaMessage)
{
    struct Case { const char* text; int code; };
    const Case cases[] = {
        {"9.42 ", CFormulaEvaluator::kSyntax}, // blanks are not formula characters
        {"2x", CFormulaEvaluator::kVariable},
        {"(2", CFormulaEvaluator::kUnbalancedParentheses},
        {"1/0", CFormulaEvaluator::kDivisionByZero},
        {"   ", CFormulaEvaluator::kSyntax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const EntryResult r = ReadDoubleEntry(c.text, AreaField());
        EXPECT_EQ(r.outcome, EntryOutcome::Refused);
        EXPECT_EQ(r.message, FormulaMessage(c.code));
    }
}

TEST_F(TypedNumber, RangeCheck)
{
    NumberField field;
    field.unit = &metres;
    field.minimum = 0.001;
    field.maximum = 100;

    EntryResult r = ReadDoubleEntry("0", field);
    EXPECT_EQ(r.outcome, EntryOutcome::Refused);
    EXPECT_TRUE(r.message.empty()) << "out of range: a beep, no message";
    EXPECT_EQ(ReadDoubleEntry("150", field).outcome, EntryOutcome::Refused);
    EXPECT_EQ(ReadDoubleEntry("0.001", field).outcome, EntryOutcome::Accepted);
    EXPECT_EQ(ReadDoubleEntry("100", field).outcome, EntryOutcome::Accepted);

    field.clamp = true;
    r = ReadDoubleEntry("0", field);
    EXPECT_EQ(r.outcome, EntryOutcome::Clamped);
    EXPECT_EQ(r.value, 0.001);
    r = ReadDoubleEntry("50*3", field);
    EXPECT_EQ(r.outcome, EntryOutcome::Clamped);
    EXPECT_EQ(r.value, 100.0);
    r = ReadDoubleEntry("2.5", field);
    EXPECT_EQ(r.outcome, EntryOutcome::Accepted);
    EXPECT_EQ(r.value, 2.5);
    r = ReadDoubleEntry("1e400", field);
    EXPECT_EQ(r.outcome, EntryOutcome::Refused) << "no value to clamp";
    EXPECT_EQ(r.message, FormulaMessage(CFormulaEvaluator::kNotFinite));
    EXPECT_EQ(ReadDoubleEntry("EXP1000-EXP1000", field).outcome, EntryOutcome::Refused)
        << "a value that is not a number is never stored";
}

TEST_F(TypedNumber, FieldWithoutUnitStoresTheTypedValue)
{
    NumberField field;
    field.displayFormat = "%.1lf";
    const EntryResult r = ReadDoubleEntry("0.25*2", field);
    ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
    EXPECT_EQ(r.value, 0.5);
    EXPECT_EQ(DisplayForm(0.25, field), "0.2");
    EXPECT_EQ(EditForm(0.25, field), "0.25");
    EXPECT_EQ(ReadDoubleEntry("", field).value, 0.0) << "an empty text reads as 0";
}

TEST_F(TypedNumber, TextsOver254CharactersAreRefusedNotCut)
{
    const std::string digits = std::string(253, '0') + "7";
    EntryResult r = ReadDoubleEntry(digits, NumberField{});
    ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
    EXPECT_EQ(r.value, 7.0);
    r = ReadCountEntry(digits, CountField());
    ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
    EXPECT_EQ(r.value, 7.0);
    // Cut at 254 characters, these would read 7.
    for (const EntryResult& refused : {ReadDoubleEntry(digits + "1", NumberField{}),
                                       ReadCountEntry(digits + "1", CountField())}) {
        EXPECT_EQ(refused.outcome, EntryOutcome::Refused);
        EXPECT_EQ(refused.message, FormulaMessage(CFormulaEvaluator::kTooLong));
    }
}

TEST_F(TypedNumber, CountFields)
{
    const NumberField field = CountField();
    struct Case { const char* text; double expected; };
    const Case accepted[] = {
        {"2.9", 2}, {"0", 0}, {"65535", 65535}, {"", 0}, {"2*3", 6}, {"7/2", 3}, {"65534.9", 65534},
    };
    for (const Case& c : accepted) {
        SCOPED_TRACE(c.text);
        const EntryResult r = ReadCountEntry(c.text, field);
        ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
        EXPECT_EQ(r.value, c.expected);
    }
    for (const char* text : {"70000", "-1", "-0.5", "65535.5", "65536", "300*300"}) {
        SCOPED_TRACE(text);
        const EntryResult r = ReadCountEntry(text, field);
        EXPECT_EQ(r.outcome, EntryOutcome::Refused);
        EXPECT_TRUE(r.message.empty()) << "refused silently";
    }
    for (const char* text : {"2D16", "1+", "2 "}) {
        SCOPED_TRACE(text);
        const EntryResult r = ReadCountEntry(text, field);
        EXPECT_EQ(r.outcome, EntryOutcome::Refused);
        EXPECT_FALSE(r.message.empty()) << "bar terms are formulas here";
    }
}

TEST_F(TypedNumber, CountRange)
{
    NumberField field = CountField();
    field.minimum = 1;
    field.maximum = 10;
    EXPECT_EQ(ReadCountEntry("0", field).outcome, EntryOutcome::Refused);
    field.clamp = true;
    EntryResult r = ReadCountEntry("0", field);
    EXPECT_EQ(r.outcome, EntryOutcome::Clamped);
    EXPECT_EQ(r.value, 1.0);
    r = ReadCountEntry("12", field);
    EXPECT_EQ(r.outcome, EntryOutcome::Clamped);
    EXPECT_EQ(r.value, 10.0);
}

TEST_F(TypedNumber, DisplayAndEditForms)
{
    NumberField length;
    length.unit = &metres;
    EXPECT_EQ(DisplayForm(0.5, length), "0.500");
    EXPECT_EQ(EditForm(0.5, length), "0.5");
    EXPECT_EQ(EditForm(1.0 / 3.0, length), "0.33333333");
    EXPECT_EQ(EditForm(123456789.0, length), "1.2345679e+08");

    const NumberField area = AreaField();
    EXPECT_EQ(DisplayForm(9.42477796076938e-4, area), "9.42");
    EXPECT_EQ(DisplayForm(std::nan(""), area), "-") << "a value read from a damaged file";
    EXPECT_EQ(EditForm(9.42477796076938e-4, area), "9.424778");

    const NumberField count = CountField();
    EXPECT_EQ(DisplayCount(3, count), "3");
    EXPECT_EQ(DisplayCount(65535, count), "65535");
    EXPECT_EQ(EditCount(12), "12");
}

TEST_F(TypedNumber, FrenchLocaleChangesNothing)
{
    ScopedLocale french(kFrenchLocale);
    ASSERT_TRUE(french.Active()) << "the test scripts generate " << kFrenchLocale;
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.2f", 9.42);
    ASSERT_STREQ(printed, "9,42") << "the locale is not in effect";

    double value = 0.0;
    ASSERT_TRUE(ReadPlainNumber("9.42", value));
    EXPECT_EQ(value, 9.42);
    EXPECT_FALSE(ReadPlainNumber("9,42", value));

    NumberField plain;
    plain.displayFormat = "%.2lf";
    EntryResult r = ReadDoubleEntry("9.42", plain);
    ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
    EXPECT_EQ(r.value, 9.42);
    EXPECT_EQ(DisplayForm(r.value, plain), "9.42");
    EXPECT_EQ(EditForm(r.value, plain), "9.42");

    r = ReadDoubleEntry("9.42", AreaField());
    ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
    EXPECT_DOUBLE_EQ(r.value, 9.42e-4);
    EXPECT_EQ(DisplayForm(r.value, AreaField()), "9.42");

    r = ReadDoubleEntry("1.5*2", plain);
    ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
    EXPECT_EQ(r.value, 3.0);
}
