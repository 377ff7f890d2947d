// Reading and showing the values of numeric fields: see TypedNumber.h.
#include "TypedNumber.h"

#include "CFormulaEvaluator.h"
#include "Languages.h"
#include "StringHelpers.h"
#include "project/CxUnit.h"
#include "project/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// The longest text a field accepts.
constexpr std::size_t kMaxEntryLength = 254;
constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kSquareMillimetre = 1e-6; // m² per mm²
constexpr double kLargestCount = 65535;
// "%s: outside the accepted range, from %s to %s.", the text of the plausibility check too.
constexpr long kOutOfRangeText = 388;
constexpr long kBarTermsOutOfPlaceText = 803;
// What the fields accept, with examples: "%s: a number is expected, such as %s, or a formula
// such as %s.", the same with bars for the steel areas, and a whole number for the counts.
constexpr long kNumberExpectedText = 451;
constexpr long kNumberOrBarsExpectedText = 452;
constexpr long kWholeNumberExpectedText = 407;
constexpr long kCommaInFormulaText = 453; // "In a formula, the decimal separator is the point: %s ..."
// How many decimals a bound may take beyond its unit's, so that the text shown lies inside
// the range: 0.001 m is not shown as "0.00 m", which would be refused.
constexpr int kExtraBoundDecimals = 6;
// A bound typed in another unit comes back from the conversion off in its last bits
// (1e8 daN/m² is 1000.0000000000001 MPa); so close to a bound, a value is the bound.
constexpr double kBoundTolerance = 1e-12;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The blanks strtod skips in the "C" locale.
bool IsLeadingBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t SkipBlanks(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && IsLeadingBlank(text[pos]))
        ++pos;
    return pos;
}

std::size_t SkipDigits(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos;
}

// The end of "digits[.digits][e[sign]digits]" starting at pos, or npos when malformed.
std::size_t ScanDecimal(std::string_view text, std::size_t pos)
{
    const std::size_t integerEnd = SkipDigits(text, pos);
    std::size_t end = integerEnd;
    if (end < text.size() && text[end] == '.')
        end = SkipDigits(text, end + 1);
    const std::size_t digitCount = end - pos - (end > integerEnd ? 1 : 0);
    if (digitCount == 0)
        return std::string_view::npos;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const std::size_t exponentEnd = SkipDigits(text, exponent);
        if (exponentEnd == exponent)
            return std::string_view::npos;
        end = exponentEnd;
    }
    return end;
}

// For a number from_chars found out of range: true when it is too large (strtod gives
// infinity), false when too small (strtod gives 0). Compares the decimal magnitude of
// the first significant digit, plus the exponent, with 0.
bool IsTooLarge(std::string_view number)
{
    const std::size_t integerEnd = SkipDigits(number, 0);
    std::size_t first = 0; // the first significant digit
    while (first < number.size() && (number[first] == '0' || number[first] == '.'))
        ++first;
    long magnitude = first < integerEnd ? static_cast<long>(integerEnd - first) - 1
                                        : -static_cast<long>(first - integerEnd);
    const std::size_t e = number.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::size_t i = e + 1;
        const bool negative = number[i] == '-';
        if (number[i] == '-' || number[i] == '+')
            ++i;
        long exponent = 0;
        for (; i < number.size(); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000L);
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude > 0;
}

double ParseDecimal(std::string_view number)
{
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = IsTooLarge(number) ? HUGE_VAL : 0.0;
    return value;
}

std::string ToUpperAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The letters between the number of bars and their diameter; "DX" is tried before "D".
constexpr std::string_view kBarLetters[] = {"HA", "DX", "D"};

// One upper-cased, trimmed bar term in mm²: "[n] letters d", n bars (one when n is left out)
// of diameter d mm, n × d² × π/4, blanks allowed between the parts. Anything after the
// diameter makes it no term, so that "2D16*2" or "2HA16 3HA20" never stores less steel
// than was typed.
bool ReadBarTerm(std::string_view term, double& squareMillimetres)
{
    const std::size_t countEnd = SkipDigits(term, 0);
    const double count = countEnd > 0 ? ParseDecimal(term.substr(0, countEnd)) : 1.0;
    const std::size_t lettersStart = SkipBlanks(term, countEnd);
    const auto letters = std::find_if(std::begin(kBarLetters), std::end(kBarLetters), [&](std::string_view candidate) {
        return term.substr(lettersStart, candidate.size()) == candidate;
    });
    if (letters == std::end(kBarLetters))
        return false;
    const std::size_t diameterStart = SkipBlanks(term, lettersStart + letters->size());
    const std::size_t diameterEnd = SkipDigits(term, diameterStart);
    if (diameterEnd == diameterStart || diameterEnd != term.size())
        return false;
    const double diameter = ParseDecimal(term.substr(diameterStart, diameterEnd - diameterStart));
    squareMillimetres = count * diameter * diameter * kQuarterPi;
    return true;
}

// A plain number as typed in a field: a comma that is its only separator reads as the
// point, whatever the language ("1,5" is 1.5). With a point too ("1.234,5") the comma
// could be a thousands separator: the text stays unreadable rather than guessed.
bool ReadTypedNumber(const std::string& text, double& value)
{
    if (ReadPlainNumber(text, value))
        return true;
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos
        || text.find('.') != std::string::npos)
        return false;
    std::string pointed = text;
    pointed[comma] = '.';
    return ReadPlainNumber(pointed, value);
}

double ToInternal(double typed, const NumberField& field)
{
    return field.unit ? typed * field.unit->Factor() : typed;
}

double ToShown(double value, const NumberField& field)
{
    return field.unit ? value / field.unit->Factor() : value;
}

EntryResult Refused(std::string message)
{
    EntryResult result;
    result.outcome = EntryOutcome::Refused;
    result.message = std::move(message);
    return result;
}

double SnapToBound(double value, const NumberField& field)
{
    for (double bound : {field.minimum, field.maximum})
        if (std::abs(value - bound) <= kBoundTolerance * std::abs(bound))
            return bound;
    return value;
}

// A bound in the field's unit with its unit text, with the unit's decimals or as many more as
// it takes for the value shown to be accepted itself; "%g" in a field without a unit.
std::string ShowBound(double bound, const NumberField& field, bool isMinimum)
{
    if (!field.unit)
        return FormatDouble("%g", bound);
    const int decimals = field.unit->Decimals();
    std::string shown;
    for (int d = decimals; d <= decimals + kExtraBoundDecimals; ++d) {
        shown = FormatDouble("%." + std::to_string(d) + "lf", ToShown(bound, field));
        double typed = 0.0;
        ReadPlainNumber(shown, typed);
        const double value = SnapToBound(ToInternal(typed, field), field);
        if (isMinimum ? value >= bound : value <= bound)
            break;
    }
    return shown + " " + field.unit->Text();
}

enum class FieldKind { Double, Count };

// The example a double field's refusal gives, in the field's unit: the value the field
// holds as it shows it, or 1 when that shows as 0 or as no number.
double ExampleValue(const NumberField& field)
{
    double shown = 0.0;
    if (ReadPlainNumber(DisplayForm(field.current, field), shown) && std::isfinite(shown) && shown != 0.0)
        return shown;
    return 1.0;
}

// What the field accepts, with examples: for a length in m holding 0.5, "h: a number is
// expected, such as 0.500 m, or a formula such as 2*0.25."; counts have no unit, their
// text has its own examples.
std::string AcceptedForms(const NumberField& field, FieldKind kind)
{
    if (kind == FieldKind::Count)
        return FillPlaceholders(GetText(kWholeNumberExpectedText), {field.name});
    const double example = ExampleValue(field);
    std::string number = DisplayForm(ToInternal(example, field), field);
    if (field.unit && !field.unit->Text().empty())
        number += " " + field.unit->Text();
    const std::string formula = "2*" + FormatDouble("%.8lg", example / 2);
    const long text = field.acceptsBarTerms ? kNumberOrBarsExpectedText : kNumberExpectedText;
    return FillPlaceholders(GetText(text), {field.name, number, formula});
}

// What stopped the entry, then what the field takes instead.
EntryResult RefusedWithAcceptedForms(const std::string& cause, const NumberField& field, FieldKind kind)
{
    return Refused(cause + " " + AcceptedForms(field, kind));
}

// Below the minimum or above the maximum: refused, or the nearer bound with clamp.
EntryResult CheckRange(double value, const NumberField& field)
{
    EntryResult result;
    result.outcome = EntryOutcome::Accepted;
    result.value = SnapToBound(value, field);
    const bool below = result.value < field.minimum;
    const bool above = result.value > field.maximum;
    if (!below && !above)
        return result;
    if (!field.clamp)
        return Refused(OutOfRangeMessage(field));
    result.outcome = EntryOutcome::Clamped;
    result.value = below ? field.minimum : field.maximum;
    return result;
}

// A number too large for a double, or a formula whose value is not a number, has no value
// to store, nor a bound to be clamped to.
EntryResult CheckFiniteRange(double value, const NumberField& field)
{
    if (!std::isfinite(value))
        return RefusedWithAcceptedForms(FormulaMessage(CFormulaEvaluator::kNotFinite), field, FieldKind::Double);
    return CheckRange(value, field);
}

bool IsCount(double value) { return value >= 0.0 && value <= kLargestCount; }

// The range a count field can hold: its own, within what 16 bits hold.
NumberField CountRange(const NumberField& field)
{
    NumberField range = field;
    range.minimum = std::max(field.minimum, 0.0);
    range.maximum = std::min(field.maximum, kLargestCount);
    return range;
}

// Bar terms with at least one term: "+" alone is no steel.
bool IsBarTermList(const std::string& text)
{
    double area = 0.0;
    return ReadBarTerms(text, area) && text.find_first_not_of('+') != std::string::npos;
}

// The text with every comma as a point, when that makes a formula ("1,5*2"); empty otherwise.
std::string FormulaWithPoints(const std::string& text)
{
    if (text.find(',') == std::string::npos)
        return {};
    std::string pointed = text;
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    double value = 0.0;
    return CFormulaEvaluator().Evaluate(pointed, value) ? pointed : std::string();
}

// The formula's value, or false and why with what the field accepts: bar terms typed where
// they are not accepted are named as such rather than as the formula's syntax error, and a
// formula written with decimal commas is shown with points.
bool EvaluateFormula(const std::string& text, const NumberField& field, FieldKind kind, double& value,
                     std::string& refusal)
{
    std::string cause;
    if (CFormulaEvaluator().Evaluate(text, value, &cause))
        return true;
    if (const std::string pointed = FormulaWithPoints(text); !pointed.empty()) {
        refusal = FillPlaceholders(GetText(kCommaInFormulaText), {pointed});
        return false;
    }
    if (IsBarTermList(text))
        cause = GetText(kBarTermsOutOfPlaceText);
    refusal = cause + " " + AcceptedForms(field, kind);
    return false;
}

} // namespace

bool ReadPlainNumber(const std::string& text, double& value)
{
    if (text.empty()) {
        value = 0.0;
        return true;
    }
    const std::string_view view(text);
    std::size_t pos = 0;
    while (pos < view.size() && IsLeadingBlank(view[pos]))
        ++pos;
    const bool negative = pos < view.size() && view[pos] == '-';
    if (pos < view.size() && (view[pos] == '-' || view[pos] == '+'))
        ++pos;
    const std::size_t end = ScanDecimal(view, pos);
    if (end != view.size())
        return false;
    const double magnitude = ParseDecimal(view.substr(pos));
    value = negative ? -magnitude : magnitude;
    return true;
}

bool ReadBarTerms(const std::string& text, double& area)
{
    double sum = 0.0;
    for (const std::string& piece : Split(text, "+")) {
        if (piece.empty())
            continue;
        double term = 0.0;
        if (!ReadBarTerm(ToUpperAscii(Trim(piece)), term))
            return false;
        sum += term;
    }
    area = sum * kSquareMillimetre;
    return true;
}

std::string OutOfRangeMessage(const NumberField& field)
{
    return FillPlaceholders(GetText(kOutOfRangeText),
                            {field.name, ShowBound(field.minimum, field, true), ShowBound(field.maximum, field, false)});
}

EntryResult ReadDoubleEntry(const std::string& text, const NumberField& field)
{
    // Reading only the first characters would store another value than the one typed.
    if (text.size() > kMaxEntryLength)
        return RefusedWithAcceptedForms(FormulaMessage(CFormulaEvaluator::kTooLong), field, FieldKind::Double);
    double typed = 0.0;
    if (ReadTypedNumber(text, typed))
        return CheckFiniteRange(ToInternal(typed, field), field);
    double area = 0.0;
    if (field.acceptsBarTerms && ReadBarTerms(text, area))
        return CheckFiniteRange(area, field); // an area in m² whatever the field's unit
    std::string refusal;
    if (!EvaluateFormula(text, field, FieldKind::Double, typed, refusal))
        return Refused(refusal);
    return CheckFiniteRange(ToInternal(typed, field), field);
}

EntryResult ReadCountEntry(const std::string& text, const NumberField& field)
{
    if (text.size() > kMaxEntryLength)
        return RefusedWithAcceptedForms(FormulaMessage(CFormulaEvaluator::kTooLong), field, FieldKind::Count);
    double typed = 0.0;
    std::string refusal;
    if (!ReadTypedNumber(text, typed) && !EvaluateFormula(text, field, FieldKind::Count, typed, refusal))
        return Refused(refusal);
    if (!IsCount(typed))
        return Refused(OutOfRangeMessage(CountRange(field)));
    // 2.9 plies are not 2: a count is never cut without a word.
    if (typed != std::trunc(typed))
        return Refused(AcceptedForms(field, FieldKind::Count));
    return CheckRange(typed, field);
}

std::string DisplayForm(double value, const NumberField& field)
{
    if (field.unit)
        return FormatFinite(field.unit->PrintfFormat(), ToShown(value, field));
    return FormatFinite(field.displayFormat, value);
}

std::string EditForm(double value, const NumberField& field)
{
    return FormatDouble("%.8lg", ToShown(value, field));
}

std::string DisplayCount(std::uint16_t count, const NumberField& field)
{
    return FormatInteger(field.displayFormat, count);
}

std::string EditCount(std::uint16_t count)
{
    return FormatInteger("%d", count);
}
