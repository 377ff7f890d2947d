// Reading typed values as the numeric entry field does: plain numbers (with a decimal
// comma), bar terms and formulas, units, range checks, 16-bit counts, the reason and the
// accepted forms given for every refusal, the display and edit forms, and the independence
// from the C locale.
#include "shell/TypedNumber.h"
#include "shell/CFormulaEvaluator.h"
#include "shell/CLanguageTexts.h"
#include "shell/Languages.h"
#include "project/CxUnit.h"

#include "fixtures/ScopedLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

// π/4, so Bars applies the area of a circle, d²·π/4, to each bar.
constexpr double kQuarterPi = 0.7853981633974483;

// n bars of diameter d mm, in m².
double Bars(double count, double diameter)
{
    // mm² times 1e-6 is m²: 3 bars of 20 mm give 3 × 400 × 0.7854 × 1e-6 = 9.42e-4 m², the value
    // the area field expects for 3HA20.
    return count * diameter * diameter * kQuarterPi * 1e-6;
}

CxUnit MakeUnit(std::uint8_t code, std::uint8_t decimals)
{
    CxUnit unit;
    // The middle argument of Set is 0 for every unit built here.
    unit.Set(code, 0, decimals);
    return unit;
}

// Also the text of code 803 in SetUp, so expected messages are built from the same string.
const std::string kBarsOutOfPlace = "bars only in steel areas";
// What the fields accept, with the field's name and the examples filled in.
std::string NumberExpected(const std::string& name, const std::string& number, const std::string& formula)
{
    // Mirrors text 451 with its three %s filled in order; the refusal messages must match it byte
    // for byte.
    return name + ": a number, such as " + number + ", or a formula such as " + formula + ".";
}
std::string NumberOrBarsExpected(const std::string& name, const std::string& number, const std::string& formula)
{
    return name + ": a number, such as " + number + ", bars, or a formula such as " + formula + ".";
}
// Text 407, given for a count that is not whole.
std::string WholeNumberExpected(const std::string& name) { return name + ": whole, such as 2."; }

// The formula messages and the language texts are program-wide: each test here starts with
// known ones and leaves none.
class TypedNumber : public ::testing::Test {
protected:
    // Every formula code gets a text ending in its number, so FormulaMessage(code) is predictable;
    // the language holds just the entry messages compared below, codes 388, 407, 451 to 453 and
    // 803.
    void SetUp() override
    {
        std::vector<std::string> texts;
        for (int code = 0; code < CFormulaEvaluator::kMessageCount; ++code)
            texts.push_back("formula error " + std::to_string(code));
        SetFormulaMessages(texts);
        CLanguageTexts language;
        language.LoadFromBytes("388|%s: outside, from %s to %s.\n407|%s: whole, such as 2.\n803|" + kBarsOutOfPlace
                               + "\n451|%s: a number, such as %s, or a formula such as %s.\n"
                                 "452|%s: a number, such as %s, bars, or a formula such as %s.\n"
                                 "453|In a formula, a point: %s\n");
        AppLanguages().Append(language, "Test", "", "");
        // Appended last, this language is index 0 only when the list starts empty, as the other
        // fixtures leave it.
        AppLanguages().SetCurrentIndex(0);
    }
    void TearDown() override
    {
        // An empty list takes the formula messages away again for later tests.
        SetFormulaMessages({});
        AppLanguages().Clear();
    }

    // Fields hold a pointer to their unit, so these units must live as long as the fixture and
    // every field AreaField returns.
    const CxUnit squareCentimetres = MakeUnit(12, 2);
    const CxUnit metres = MakeUnit(0, 3);

    // Bar terms allowed, and the name As1, with which every message from this field begins.
    NumberField AreaField() const
    {
        NumberField field;
        field.unit = &squareCentimetres;
        field.acceptsBarTerms = true;
        field.name = "As1";
        return field;
    }
    // No unit and a %d format, the shape of every count field here.
    NumberField CountField() const
    {
        NumberField field;
        field.displayFormat = "%d";
        field.name = "nAfs1";
        return field;
    }
};

} // namespace

TEST_F(TypedNumber, PlainNumbers)
{
    struct Case { const char* text; double expected; };
    // Leading blanks and a sign are allowed, the point may open or close the number, an empty text
    // reads as 0, and leading zeros stay decimal.
    const Case cases[] = {
        {"9.42", 9.42}, {"  -1.5e3", -1500}, {"\t+2", 2}, {".5", 0.5}, {"5.", 5},
        {"1E-2", 0.01}, {"0", 0}, {"", 0}, {"007", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // -99 shows that each text really sets the value.
        double value = -99.0;
        ASSERT_TRUE(ReadPlainNumber(c.text, value));
        EXPECT_EQ(value, c.expected);
    }
}

// Like strtod, overflow gives an infinity and underflow gives 0, yet both return true; 1e-310, a
// subnormal, stays as typed.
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
    // Only a trailing blank is refused, not a leading one; strtod's inf, nan and hex forms are
    // refused; and 1,5 fails here because only ReadDoubleEntry turns a comma into a point.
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

// A French engineer types a decimal comma: in a plain number it reads as the point, in every
// language. A formula keeps the point, and its refusal shows the formula with points; a
// comma beside a point may be a thousands separator, and is refused rather than guessed.
TEST_F(TypedNumber, DecimalCommaInAPlainNumberReadsAsThePoint)
{
    NumberField length;
    length.unit = &metres;
    length.name = "h";
    // 0.5 m sets the examples in the refusals: 0.500 m with the unit's 3 decimals, and 2*0.25.
    length.current = 0.5;
    struct Case { const char* text; double expected; };
    // A lone comma is always the decimal point, even before three digits: 1,500 is 1.5, never
    // 1500.
    const Case accepted[] = {
        {"1,5", 1.5}, {"-0,25", -0.25}, {",5", 0.5}, {"2,", 2}, {"2,5e-3", 0.0025}, {" 0,45", 0.45},
        {"1,500", 1.5},
    };
    for (const Case& c : accepted) {
        SCOPED_TRACE(c.text);
        const EntryResult r = ReadDoubleEntry(c.text, length);
        ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
        EXPECT_EQ(r.value, c.expected);
    }
    const std::string unreadable = FormulaMessage(CFormulaEvaluator::kSyntax) + " " + NumberExpected("h", "0.500 m", "2*0.25");
    struct Refusal { const char* text; std::string message; };
    // A formula with a comma is not read: the refusal shows the text with the comma as a point,
    // and no field example follows; mixed or repeated separators and a bare comma get the syntax
    // refusal.
    const Refusal refused[] = {
        {"1,5*2", "In a formula, a point: 1.5*2"},
        {"SQRT(2,25)", "In a formula, a point: SQRT(2.25)"},
        {"1.234,5", unreadable},
        {"1,234,5", unreadable},
        {",", unreadable},
    };
    for (const Refusal& c : refused) {
        SCOPED_TRACE(c.text);
        const EntryResult r = ReadDoubleEntry(c.text, length);
        EXPECT_EQ(r.outcome, EntryOutcome::Refused);
        EXPECT_EQ(r.message, c.message);
    }
}

TEST_F(TypedNumber, BarTerms)
{
    struct Case { const char* text; double expected; };
    // Terms joined by + are summed; a missing count means 1; the prefixes are D, HA and DX in
    // upper or lower case; blanks may sit around + and between count, prefix and diameter, but not
    // inside a prefix or a number.
    const Case cases[] = {
        {"3HA20", Bars(3, 20)},
        {"2D16+3HA20", Bars(2, 16) + Bars(3, 20)},
        {"4DX12", Bars(4, 12)},
        {"D10", Bars(1, 10)},
        {"HA8", Bars(1, 8)},
        {"DX25", Bars(1, 25)},
        {"2d16 + 3ha20", Bars(2, 16) + Bars(3, 20)}, // trimmed and upper-cased
        {"2D16++3HA20+", Bars(2, 16) + Bars(3, 20)}, // empty pieces are skipped
        {"3 HA 20", Bars(3, 20)},                    // blanks between the parts of a term
        {"2 d16 + 3\tha 20", Bars(2, 16) + Bars(3, 20)},
        {"HA 8", Bars(1, 8)},
        {"0HA20", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double area = 0.0;
        ASSERT_TRUE(ReadBarTerms(c.text, area));
        EXPECT_DOUBLE_EQ(area, c.expected);
    }
    // Nothing may follow a term: what follows would be steel typed and not stored.
    const char* const refused[] = {
        "2X16", "2D", "HA", "3HA20+ ", "abc", "-", "2D16MM", "2D16*2", "2HA16 3HA20", "3HA20.5", "2D-16",
        "-3HA20", "3 2HA20", "2H A20",
    };
    // Signs, a decimal diameter, an unknown prefix, a missing diameter, a missing +, digits split
    // by a blank and a prefix split by one are all refused.
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        // -1 must survive every refusal.
        double area = -1.0;
        EXPECT_FALSE(ReadBarTerms(text, area));
        EXPECT_EQ(area, -1.0);
    }
}

TEST_F(TypedNumber, AreaFieldInSquareCentimetres)
{
    // Numbers and formulas are in the field's unit and are converted, 9.42 becoming 9.42e-4 m²;
    // bar terms are already in m² and are not converted.
    const NumberField field = AreaField();

    EntryResult r = ReadDoubleEntry("3HA20", field);
    ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
    EXPECT_NEAR(r.value, 9.42477796076938e-4, 1e-18) << "bar terms ignore the unit";
    // 9.42478e-4 m² is 9.42478 in the field's unit, shown with its 2 decimals.
    EXPECT_EQ(DisplayForm(r.value, field), "9.42");

    r = ReadDoubleEntry("2D16+3HA20", field);
    ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
    EXPECT_DOUBLE_EQ(r.value, Bars(2, 16) + Bars(3, 20));

    r = ReadDoubleEntry("3 HA 20", field);
    ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
    EXPECT_DOUBLE_EQ(r.value, Bars(3, 20));

    r = ReadDoubleEntry("9.42", field);
    ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
    EXPECT_DOUBLE_EQ(r.value, 9.42e-4);

    r = ReadDoubleEntry("3*3.14", field);
    ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
    // 3 × 3.14 = 9.42, converted just as a typed 9.42 is.
    EXPECT_DOUBLE_EQ(r.value, 9.42e-4);
    EXPECT_TRUE(r.message.empty());
}

// The formula's message, then what the field accepts, with examples in its unit: the value
// it holds, or 1 when it holds 0.
TEST_F(TypedNumber, UnreadableTextsSayWhyAndWhatTheFieldAccepts)
{
    // AreaField sets no current value, and its examples come out as 1.00 in the field's unit, with
    // its 2 decimals, and 2*0.5.
    struct Case { const char* text; int code; };
    const Case cases[] = {
        {"9.42 ", CFormulaEvaluator::kSyntax}, // blanks are not formula characters
        {"2x", CFormulaEvaluator::kVariable},
        {"9.42cm2", CFormulaEvaluator::kVariable},
        {"(2", CFormulaEvaluator::kUnbalancedParentheses},
        {"1/0", CFormulaEvaluator::kDivisionByZero},
        {"   ", CFormulaEvaluator::kSyntax},
        {"1.234,5", CFormulaEvaluator::kSyntax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const EntryResult r = ReadDoubleEntry(c.text, AreaField());
        EXPECT_EQ(r.outcome, EntryOutcome::Refused);
        EXPECT_EQ(r.message, FormulaMessage(c.code) + " " + NumberOrBarsExpected("As1", "1.00 cm\xB2", "2*0.5"));
    }
    NumberField length;
    length.unit = &metres;
    length.name = "h";
    // 0.45 m gives 0.450 m with the unit's 3 decimals, and 2*0.225, twice half the value.
    length.current = 0.45;
    EXPECT_EQ(ReadDoubleEntry("45cm", length).message,
              FormulaMessage(CFormulaEvaluator::kVariable) + " " + NumberExpected("h", "0.450 m", "2*0.225"));
}

// The examples are the value the field holds, as it shows it, and a formula giving it; both
// are accepted when typed. A value shown as 0, or as no number, gives 1 instead.
TEST_F(TypedNumber, AcceptedFormsGiveTheFieldsValueAsExample)
{
    const CxUnit millimetres = MakeUnit(3, 0);
    const CxUnit meganewtons = MakeUnit(22, 3);
    const CxUnit ratio = MakeUnit(50, 2); // a unit without a text
    struct Case {
        const char* name;
        const CxUnit* unit;
        double current; // internal units
        const char* number;
        const char* unitText;
        const char* formula;
    };
    // The number is the value in the field's unit with the unit's decimals, 0.45 m being 450 mm
    // with none; the formula is 2 times half of it, a negative half written straight after the *.
    // 0.4 mm shows as 0 and NaN as no number, so both use 1; with no unit at all, the field's
    // %.2lf decides.
    const Case cases[] = {
        {"h", &metres, 0.8, "0.800", " m", "2*0.4"},
        {"h in mm", &millimetres, 0.45, "450", " mm", "2*225"},
        {"a load", &meganewtons, -0.15, "-0.150", " MN", "2*-0.075"},
        {"shown as 0", &millimetres, 0.0004, "1", " mm", "2*0.5"},
        {"not a number", &metres, std::nan(""), "1.000", " m", "2*0.5"},
        {"no unit text", &ratio, 1.35, "1.35", "", "2*0.675"},
        {"no unit", nullptr, 1.5, "1.50", "", "2*0.75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NumberField field;
        field.unit = c.unit;
        field.displayFormat = "%.2lf";
        field.name = c.name;
        field.current = c.current;
        // ? is no number, bar term or formula, so each field gives the syntax refusal.
        const EntryResult r = ReadDoubleEntry("?", field);
        EXPECT_EQ(r.message, FormulaMessage(CFormulaEvaluator::kSyntax) + " "
                                 + NumberExpected(c.name, std::string(c.number) + c.unitText, c.formula));
        const EntryResult number = ReadDoubleEntry(c.number, field);
        const EntryResult formula = ReadDoubleEntry(c.formula, field);
        ASSERT_EQ(number.outcome, EntryOutcome::Accepted);
        ASSERT_EQ(formula.outcome, EntryOutcome::Accepted);
        // Typed back, the example number and the example formula give the same value.
        EXPECT_EQ(formula.value, number.value);
    }
}

TEST_F(TypedNumber, BarTermsOnlyInFieldsThatAcceptThem)
{
    NumberField length;
    length.unit = &metres;
    length.name = "h";
    length.current = 0.5;
    struct Case { const char* text; std::string cause; };
    // Text that reads as bar terms is refused for that reason in a field without them; 2D16*2 is
    // not bar terms at all, and + has only empty pieces, so both get the formula's own message.
    const Case cases[] = {
        {"3HA20", kBarsOutOfPlace},
        {"2D16+3HA20", kBarsOutOfPlace},
        {"d10", kBarsOutOfPlace},
        {"3 HA 20", kBarsOutOfPlace},
        {"2D16*2", FormulaMessage(CFormulaEvaluator::kVariable)}, // no bar terms either
        {"+", FormulaMessage(CFormulaEvaluator::kSyntax)},         // no term: not steel
        {"2x", FormulaMessage(CFormulaEvaluator::kVariable)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const EntryResult r = ReadDoubleEntry(c.text, length);
        EXPECT_EQ(r.outcome, EntryOutcome::Refused);
        EXPECT_EQ(r.message, c.cause + " " + NumberExpected("h", "0.500 m", "2*0.25"));
    }
    const EntryResult steel = ReadDoubleEntry("3HA20", AreaField());
    EXPECT_EQ(steel.outcome, EntryOutcome::Accepted);
    EXPECT_EQ(ReadDoubleEntry("+", AreaField()).value, 0.0) << "empty terms: no steel";
}

// The message of a value out of range names the field and gives the range in the field's
// unit, each bound with enough decimals to be accepted when typed.
TEST_F(TypedNumber, OutOfRangeMessageGivesTheRangeInTheFieldsUnit)
{
    // Each bound is shown with the unit's decimals, or with more where fewer would not read back
    // inside: 0.001 m in a 2-decimal unit stays 0.001, not 0.00.
    const CxUnit metresTwoDecimals = MakeUnit(0, 2);
    const CxUnit degrees = MakeUnit(61, 3);
    const CxUnit daNPerSquareMetre = MakeUnit(44, 2);
    struct Case {
        const char* name;
        const CxUnit* unit;
        double minimum;
        double maximum;
        const char* typed; // outside the range
        std::string expected;
        const char* shownMinimum;
        const char* shownMaximum;
    };
    // fc's 1000 is shown in daN/m² as 100000000.00; with no unit, the bounds show as 0 and 100,
    // not in the field's %.2lf.
    const Case cases[] = {
        {"h", &metres, 0.001, 100.0, "0", "h: outside, from 0.001 m to 100.000 m.", "0.001", "100.000"},
        {"b", &metresTwoDecimals, 0.001, 100.0, "150", "b: outside, from 0.001 m to 100.00 m.", "0.001",
         "100.00"},
        {"Alphas", &degrees, 0.0, 3.1416926535897933, "181", "Alphas: outside, from 0.000 deg to 180.0057 deg.",
         "0.000", "180.0057"},
        {"fc", &daNPerSquareMetre, 0.0, 1000.0, "-1",
         "fc: outside, from 0.00 daN/m\xB2 to 100000000.00 daN/m\xB2.", "0.00", "100000000.00"},
        {"gG1", nullptr, 0.0, 100.0, "101", "gG1: outside, from 0 to 100.", "0", "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NumberField field;
        field.unit = c.unit;
        field.displayFormat = "%.2lf";
        field.minimum = c.minimum;
        field.maximum = c.maximum;
        field.name = c.name;
        const EntryResult r = ReadDoubleEntry(c.typed, field);
        EXPECT_EQ(r.outcome, EntryOutcome::Refused);
        EXPECT_EQ(r.message, c.expected);
        // Each shown bound, typed back, must be accepted, which is why the bounds carry enough
        // decimals.
        EXPECT_EQ(ReadDoubleEntry(c.shownMinimum, field).outcome, EntryOutcome::Accepted);
        EXPECT_EQ(ReadDoubleEntry(c.shownMaximum, field).outcome, EntryOutcome::Accepted);
    }
}

TEST_F(TypedNumber, RangeCheck)
{
    NumberField field;
    field.unit = &metres;
    field.minimum = 0.001;
    field.maximum = 100;
    field.name = "h";

    // Bounds are inclusive: 0.001 and 100 pass, 0 and 150 do not.
    EntryResult r = ReadDoubleEntry("0", field);
    EXPECT_EQ(r.outcome, EntryOutcome::Refused);
    EXPECT_EQ(r.message, "h: outside, from 0.001 m to 100.000 m.");
    EXPECT_EQ(ReadDoubleEntry("150", field).outcome, EntryOutcome::Refused);
    EXPECT_EQ(ReadDoubleEntry("0.001", field).outcome, EntryOutcome::Accepted);
    EXPECT_EQ(ReadDoubleEntry("100", field).outcome, EntryOutcome::Accepted);

    // With clamp, a value outside the range becomes the nearest bound, Clamped rather than
    // Accepted; a value inside is still Accepted.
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
    // The field holds no current value, so the example is 1.000 m.
    EXPECT_EQ(r.message, FormulaMessage(CFormulaEvaluator::kNotFinite) + " " + NumberExpected("h", "1.000 m", "2*0.5"));
    r = ReadDoubleEntry("EXP1000-EXP1000", field);
    EXPECT_EQ(r.outcome, EntryOutcome::Refused) << "a value that is not a number is never stored";
    EXPECT_FALSE(r.message.empty());

    // 1e8 daN/m² converts to 1000.0000000000001 MPa.
    const CxUnit daNPerSquareMetre = MakeUnit(44, 2);
    NumberField stress;
    stress.unit = &daNPerSquareMetre;
    stress.maximum = 1000.0;
    // The stored value is the bound itself, not the slightly larger converted value.
    r = ReadDoubleEntry("100000000", stress);
    EXPECT_EQ(r.outcome, EntryOutcome::Accepted);
    EXPECT_EQ(r.value, 1000.0) << "the bound typed in another unit is the bound";
}

TEST_F(TypedNumber, FieldWithoutUnitStoresTheTypedValue)
{
    NumberField field;
    field.displayFormat = "%.1lf";
    const EntryResult r = ReadDoubleEntry("0.25*2", field);
    ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
    // 0.25*2 is stored as 0.5 unchanged, with no unit to convert it.
    EXPECT_EQ(r.value, 0.5);
    // 0.25 is exact in binary, and %.1lf rounds the tie to even, giving 0.2; the edit form shows
    // 0.25 whole.
    EXPECT_EQ(DisplayForm(0.25, field), "0.2");
    EXPECT_EQ(EditForm(0.25, field), "0.25");
    EXPECT_EQ(ReadDoubleEntry("", field).value, 0.0) << "an empty text reads as 0";
}

TEST_F(TypedNumber, TextsOver254CharactersAreRefusedNotCut)
{
    // 253 zeros and a 7: 254 characters, the longest accepted, reading 7.
    const std::string digits = std::string(253, '0') + "7";
    EntryResult r = ReadDoubleEntry(digits, NumberField{});
    ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
    EXPECT_EQ(r.value, 7.0);
    r = ReadCountEntry(digits, CountField());
    ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
    EXPECT_EQ(r.value, 7.0);
    // Cut at 254 characters, these would read 7.
    NumberField plain;
    plain.displayFormat = "%.1lf";
    plain.name = "gG1";
    // 255 characters: the first 254 read 7, so cutting would store the wrong value; kTooLong
    // refuses the text instead.
    const EntryResult refusedDouble = ReadDoubleEntry(digits + "1", plain);
    EXPECT_EQ(refusedDouble.outcome, EntryOutcome::Refused);
    // No current value and a %.1lf format give the example 1.0.
    EXPECT_EQ(refusedDouble.message, FormulaMessage(CFormulaEvaluator::kTooLong) + " " + NumberExpected("gG1", "1.0", "2*0.5"));
    const EntryResult refusedCount = ReadCountEntry(digits + "1", CountField());
    EXPECT_EQ(refusedCount.outcome, EntryOutcome::Refused);
    EXPECT_EQ(refusedCount.message, FormulaMessage(CFormulaEvaluator::kTooLong) + " " + WholeNumberExpected("nAfs1"));
}

TEST_F(TypedNumber, CountFields)
{
    const NumberField field = CountField();
    struct Case { const char* text; double expected; };
    // Counts take formulas and a decimal comma too, as long as the result is whole.
    const Case accepted[] = {
        {"2", 2}, {"0", 0}, {"65535", 65535}, {"", 0}, {"2*3", 6}, {"6/2", 3}, {"3.0", 3}, {"3,0", 3},
    };
    for (const Case& c : accepted) {
        SCOPED_TRACE(c.text);
        const EntryResult r = ReadCountEntry(c.text, field);
        ASSERT_EQ(r.outcome, EntryOutcome::Accepted);
        EXPECT_EQ(r.value, c.expected);
    }
    struct Refusal { const char* text; std::string message; };
    // With no range set, a count runs from 0 to 65535, the 16-bit span; outside it, the range
    // message wins even over a fraction, as 65535.5 and -0.5 show.
    const std::string beyond16Bits = "nAfs1: outside, from 0 to 65535.";
    const std::string whole = WholeNumberExpected("nAfs1");
    // Bar terms and syntax errors keep their own cause before the whole-number text, while 4,0/2
    // gets the point message alone.
    const Refusal refused[] = {
        {"70000", beyond16Bits}, {"-1", beyond16Bits}, {"-0.5", beyond16Bits},
        {"65535.5", beyond16Bits}, {"65536", beyond16Bits}, {"300*300", beyond16Bits},
        {"70000,5", beyond16Bits},
        // A count is never cut without a word: 2.9 plies are not 2.
        {"2.9", whole}, {"7/2", whole}, {"65534.9", whole}, {"2,9", whole},
        {"2D16", kBarsOutOfPlace + " " + whole},
        {"1+", FormulaMessage(CFormulaEvaluator::kSyntax) + " " + whole},
        {"2 ", FormulaMessage(CFormulaEvaluator::kSyntax) + " " + whole},
        {"4,0/2", "In a formula, a point: 4.0/2"},
    };
    for (const Refusal& c : refused) {
        SCOPED_TRACE(c.text);
        const EntryResult r = ReadCountEntry(c.text, field);
        EXPECT_EQ(r.outcome, EntryOutcome::Refused);
        EXPECT_EQ(r.message, c.message);
    }
}

TEST_F(TypedNumber, CountRange)
{
    NumberField field = CountField();
    field.minimum = 1;
    field.maximum = 10;
    // The field's range replaces 0 to 65535, both in the message and in the check.
    EntryResult refused = ReadCountEntry("0", field);
    EXPECT_EQ(refused.outcome, EntryOutcome::Refused);
    EXPECT_EQ(refused.message, "nAfs1: outside, from 1 to 10.");
    refused = ReadCountEntry("70000", field);
    EXPECT_EQ(refused.message, "nAfs1: outside, from 1 to 10.") << "the field's own range, within 16 bits";
    // Clamping works for counts as it does for doubles: 0 becomes 1 and 12 becomes 10.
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
    // DisplayForm uses the unit's decimals, 3 for metres; EditForm gives at most 8 significant
    // digits with no trailing zeros, and 123456789 becomes 1.2345679e+08.
    EXPECT_EQ(DisplayForm(0.5, length), "0.500");
    EXPECT_EQ(EditForm(0.5, length), "0.5");
    EXPECT_EQ(EditForm(1.0 / 3.0, length), "0.33333333");
    EXPECT_EQ(EditForm(123456789.0, length), "1.2345679e+08");

    const NumberField area = AreaField();
    EXPECT_EQ(DisplayForm(9.42477796076938e-4, area), "9.42");
    EXPECT_EQ(DisplayForm(std::nan(""), area), "-") << "a value read from a damaged file";
    // The edit form converts first: 9.42478e-4 m² is 9.42477796 in the field's unit, 9.4247780 at
    // 8 digits, with the final zero dropped.
    EXPECT_EQ(EditForm(9.42477796076938e-4, area), "9.424778");

    const NumberField count = CountField();
    // Counts show in the field's %d, and EditCount needs no field.
    EXPECT_EQ(DisplayCount(3, count), "3");
    EXPECT_EQ(DisplayCount(65535, count), "65535");
    EXPECT_EQ(EditCount(12), "12");
}

TEST_F(TypedNumber, FrenchLocaleChangesNothing)
{
    ScopedLocale french(kFrenchLocale);
    ASSERT_TRUE(french.Active()) << "the test scripts generate " << kFrenchLocale;
    char printed[32];
    // Under this locale printf writes a comma; the assert proves the locale took effect, so the
    // checks after it mean something.
    std::snprintf(printed, sizeof printed, "%.2f", 9.42);
    ASSERT_STREQ(printed, "9,42") << "the locale is not in effect";

    double value = 0.0;
    ASSERT_TRUE(ReadPlainNumber("9.42", value));
    EXPECT_EQ(value, 9.42);
    // ReadPlainNumber follows neither the locale nor the decimal comma: 9,42 stays refused.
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
