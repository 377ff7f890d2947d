// Locale-independent printf-style formatting: see NumberFormat.h.
#include "NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace {

// The one conversion of a format and the literal text around it. prefix and suffix are views into
// the format string that still hold their "%%" escapes, so a Conversion must not outlive that
// string; Assemble unescapes them.
struct Conversion {
    std::string_view prefix;
    std::string_view suffix;
    bool leftAlign = false;
    bool zeroPad = false;
    char signChar = 0; // '+' or ' ' when the flags ask for one
    int width = 0;
    std::optional<int> precision;
    char type = 0;
};

// Copies the text with each "%%" turned into one '%', while a lone '%' stays as it is. Example:
// "12%% of %d" gives "12% of %d".
std::string Unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%')
            ++i;
    }
    return out;
}

// Reads the decimal digits at i and leaves i just after them. No digit gives 0, so "%.f" has
// precision 0 as in printf. The cap at 100000 keeps a long run of digits from overflowing int.
int ReadNumber(std::string_view text, std::size_t& i)
{
    int number = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        number = std::min(number * 10 + (text[i] - '0'), 100000);
        ++i;
    }
    return number;
}

void ReadFlags(std::string_view text, std::size_t& i, Conversion& c)
{
    for (; i < text.size(); ++i) {
        switch (text[i]) {
        case '-': c.leftAlign = true; break;
        case '0': c.zeroPad = true; break;
        case '+': c.signChar = '+'; break;
        // '+' wins over ' ' in either order, as in printf: "% +d" and "%+ d" both print a plus
        // sign.
        case ' ': if (c.signChar != '+') c.signChar = ' '; break;
        default: return;
        }
    }
}

// Finds the single conversion of the format; none when there is only literal text.
std::optional<Conversion> Parse(std::string_view format)
{
    // Each "%%" pair is skipped here, and the first other '%' starts the conversion. Whatever
    // follows its type letter becomes suffix, so a second conversion prints as literal text.
    for (std::size_t start = 0; start < format.size(); ++start) {
        if (format[start] != '%')
            continue;
        if (start + 1 < format.size() && format[start + 1] == '%') {
            ++start;
            continue;
        }
        Conversion c;
        c.prefix = format.substr(0, start);
        std::size_t i = start + 1;
        ReadFlags(format, i, c);
        c.width = ReadNumber(format, i);
        // A point with no digits after it still sets the precision, to 0.
        if (i < format.size() && format[i] == '.')
            c.precision = ReadNumber(format, ++i);
        while (i < format.size() && (format[i] == 'l' || format[i] == 'h' || format[i] == 'L'))
            ++i;
        // A format that ends inside a conversion, such as "abc%" or "%5l", has none, and the
        // callers then print the format's text.
        if (i >= format.size())
            return std::nullopt;
        c.type = format[i];
        c.suffix = format.substr(i + 1);
        return c;
    }
    return std::nullopt;
}

bool IsFloating(char type) { return std::string_view("fFeEgG").find(type) != std::string_view::npos; }
bool IsInteger(char type) { return std::string_view("diuxX").find(type) != std::string_view::npos; }

// The sign comes from signbit, so a negative NaN prints "-nan" as well. F, E and G print it in
// capitals.
std::string NonFinite(double value, bool upper)
{
    std::string text = std::isnan(value) ? "nan" : "inf";
    if (upper)
        for (char& ch : text)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return std::signbit(value) ? "-" + text : text;
}

// Whether printed digits show no value at all ("-0.000", "-0e+00"): the digits before
// the exponent are all zeros.
bool PrintsAsZero(std::string_view digits)
{
    for (char ch : digits) {
        if (ch == 'e' || ch == 'E')
            break;
        if (ch >= '1' && ch <= '9')
            return false;
    }
    return true;
}

// Turns a floating value into digits with std::to_chars, which ignores the C locale. The precision
// defaults to 6 as in printf, and g and G map to the general style.
std::string FloatingDigits(double value, const Conversion& c)
{
    const bool upper = std::isupper(static_cast<unsigned char>(c.type)) != 0;
    if (!std::isfinite(value))
        return NonFinite(value, upper);
    const int precision = c.precision.value_or(6);
    const char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(c.type)));
    const auto style = kind == 'f' ? std::chars_format::fixed
                       : kind == 'e' ? std::chars_format::scientific
                                     : std::chars_format::general;
    // Leaves room for the 309 integer digits of the largest double in fixed style, its sign and
    // point, plus the requested precision.
    std::string buffer(static_cast<std::size_t>(precision) + 400, '\0');
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, style, precision);
    buffer.resize(result.ptr - buffer.data());
    // A reader takes "-0.000" for a value that is negative, not for one too small to show.
    if (buffer[0] == '-' && PrintsAsZero(buffer))
        buffer.erase(0, 1);
    // to_chars writes a lowercase 'e', but E and G want it in capitals.
    if (upper)
        for (char& ch : buffer)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return buffer;
}

// x, X and u print the value's bits as unsigned, so -1 with "%x" gives sixteen f digits. The
// 32-byte buffer holds the longest case, a sign and 19 digits.
std::string IntegerDigits(long long value, const Conversion& c)
{
    char buffer[32];
    std::to_chars_result result;
    if (c.type == 'x' || c.type == 'X') {
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<unsigned long long>(value), 16);
    } else if (c.type == 'u') {
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<unsigned long long>(value));
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    }
    std::string digits(buffer, result.ptr);
    if (c.type == 'X')
        for (char& ch : digits)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // A precision on an integer is its minimum number of digits.
    const bool negative = !digits.empty() && digits[0] == '-';
    const std::size_t digitCount = digits.size() - (negative ? 1 : 0);
    // The zeros go after a minus sign: -42 with "%.5d" gives "-00042".
    if (c.precision && static_cast<std::size_t>(*c.precision) > digitCount)
        digits.insert(negative ? 1 : 0, static_cast<std::size_t>(*c.precision) - digitCount, '0');
    return digits;
}

// Applies sign flag and width to the digits of a number.
std::string Pad(std::string digits, const Conversion& c, bool zeroPaddable)
{
    const bool negative = !digits.empty() && digits[0] == '-';
    if (!negative && c.signChar)
        digits.insert(digits.begin(), c.signChar);
    const std::size_t width = static_cast<std::size_t>(c.width);
    if (digits.size() >= width)
        return digits;
    const std::size_t fill = width - digits.size();
    if (c.leftAlign)
        return digits + std::string(fill, ' ');
    // zeroPaddable is false for nan and inf, so they are padded with spaces as in printf.
    if (c.zeroPad && zeroPaddable) {
        const bool signed_ = digits[0] == '-' || digits[0] == '+' || digits[0] == ' ';
        digits.insert(signed_ ? 1 : 0, fill, '0');
        return digits;
    }
    return std::string(fill, ' ') + digits;
}

std::string Assemble(const Conversion& c, const std::string& number)
{
    return Unescape(c.prefix) + number + Unescape(c.suffix);
}

std::string FormatFloating(const Conversion& c, double value)
{
    return Assemble(c, Pad(FloatingDigits(value, c), c, std::isfinite(value)));
}

std::string FormatWhole(const Conversion& c, long long value)
{
    // printf ignores the 0 flag when an integer has a precision.
    return Assemble(c, Pad(IntegerDigits(value, c), c, !c.precision));
}

// Converting a double outside the range of long long is undefined. So NaN gives 0, and values at
// or beyond ±9.2e18, just inside that range, are clamped to its limits. All other values truncate
// towards zero, so -2.7 gives -2.
long long TruncateToInteger(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double kLimit = 9.2e18;
    if (value >= kLimit)
        return std::numeric_limits<long long>::max();
    if (value <= -kLimit)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(value);
}

} // namespace

// When there is no conversion or its type letter is unknown, the result is the format's literal
// text and the value is left out.
std::string FormatDouble(std::string_view format, double value)
{
    const auto c = Parse(format);
    if (!c)
        return Unescape(format);
    if (IsInteger(c->type))
        return FormatWhole(*c, TruncateToInteger(value));
    if (IsFloating(c->type))
        return FormatFloating(*c, value);
    return Unescape(format);
}

std::string FormatFinite(std::string_view format, double value)
{
    // "-" replaces the whole result, including the format's literal text.
    return std::isfinite(value) ? FormatDouble(format, value) : "-";
}

std::string FormatInteger(std::string_view format, long long value)
{
    const auto c = Parse(format);
    if (!c)
        return Unescape(format);
    // Values beyond 2^53 in magnitude can round in the conversion to double.
    if (IsFloating(c->type))
        return FormatFloating(*c, static_cast<double>(value));
    if (IsInteger(c->type))
        return FormatWhole(*c, value);
    return Unescape(format);
}

std::string FormatHex(unsigned long long value)
{
    // IntegerDigits casts the value back to unsigned long long for X, so values above the long
    // long range print their full unsigned hexadecimal.
    return FormatInteger("%X", static_cast<long long>(value));
}
