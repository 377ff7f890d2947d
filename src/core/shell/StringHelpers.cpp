// String helpers: see StringHelpers.h.
#include "StringHelpers.h"

#include <algorithm>
#include <cstdint>

namespace {

// Any byte from 0 to 32 counts, NUL included; the unsigned cast keeps bytes of 128 and above out.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

// Only these six characters are skipped before the sign, unlike the wider IsBlankOrControl.
bool IsLeadingBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::string_view TrimmedView(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlankOrControl(text[first]))
        ++first;
    // The condition last > first makes an all-blank text give an empty view.
    while (last > first && IsBlankOrControl(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

std::string Trim(std::string_view text)
{
    return std::string(TrimmedView(text));
}

std::vector<std::string> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // With ",", "a,,b" gives "a", "", "b".
    for (std::size_t found; (found = text.find_first_of(separators, start)) != std::string_view::npos;
         start = found + 1)
        pieces.emplace_back(text.substr(start, found - start));
    // The piece after the last separator is always added, so "a," gives "a", "" and an empty text
    // gives one empty piece.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

long ParseLeadingInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsLeadingBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min<std::int64_t>(magnitude * 10 + (text[i] - '0'), INT64_C(1) << 32);
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<long>(value);
}

std::vector<std::string> SplitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final LF adds no empty line: "a\nb\n" gives "a", "b", and an empty text gives none.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::size_t length = end - start;
        if (length > 0 && bytes[start + length - 1] == '\r')
            --length;
        lines.push_back(bytes.substr(start, length));
        start = end + 1;
    }
    return lines;
}

std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values)
{
    std::string filled;
    std::size_t next = 0;
    std::size_t pos = 0;
    // The search runs in text, not in filled, so a "%s" inside a value is never replaced; with one
    // value, "%s-%s" gives "x-%s".
    for (std::size_t found; next < values.size() && (found = text.find("%s", pos)) != std::string_view::npos;) {
        filled.append(text.substr(pos, found - pos));
        filled += values[next++];
        pos = found + 2;
    }
    filled.append(text.substr(pos));
    return filled;
}
