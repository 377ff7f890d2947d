// Windows-1252 conversions: see Cp1252.h.
#include "Cp1252.h"

#include <array>

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Picks the shortest form from the code point's size: U+00E9 is below 0x800, so it takes two
// bytes. 0xE9 >> 6 = 3 gives 0xC3, and 0xE9 & 0x3F = 0x29 gives 0xA9.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; advances i; returns U+FFFD when malformed.
char32_t DecodeUtf8(const std::string& text, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    int continuation = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // The lead byte's high bits give the number of continuation bytes. The smallest code point
    // each length may carry is kept, so that overlong forms are rejected.
    if ((lead & 0xE0) == 0xC0) {
        continuation = 1; cp = lead & 0x1F; minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        continuation = 2; cp = lead & 0x0F; minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        continuation = 3; cp = lead & 0x07; minimum = 0x10000;
    } else {
        return 0xFFFD;
    }
    for (int k = 0; k < continuation; ++k) {
        // A missing or wrong continuation byte is not consumed, so it is read again as the next
        // lead: "\xC3A" yields U+FFFD and then 'A'.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    // An overlong form such as "\xC0\x80" decodes to 0, which is below 0x80, so it gives U+FFFD
    // with both bytes consumed.
    return cp < minimum || cp > 0x10FFFF ? 0xFFFD : cp;
}

} // namespace

char32_t Cp1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

char UnicodeToCp1252(char32_t codePoint)
{
    // ASCII and 0xA0 to 0xFF map to the same byte. Anything else must be found among the 32 table
    // entries: index k gives byte 0x80 + k, and no match gives '?'.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    for (std::size_t k = 0; k < kHighControls.size(); ++k)
        if (kHighControls[k] == codePoint)
            return static_cast<char>(0x80 + k);
    return '?';
}

std::string Cp1252ToUtf8(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    // Each UTF-8 sequence, even a malformed one, yields exactly one byte, so the output is never
    // longer than the input.
    for (std::size_t i = 0; i < utf8.size();)
        out += UnicodeToCp1252(DecodeUtf8(utf8, i));
    return out;
}

std::string Cp1252Upper(std::string text)
{
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Lowercase ASCII and 0xE0 to 0xFE except 0xF7 move down by 0x20. Three bytes of the 0x90
        // row move down by 0x10, and 0xFF maps to 0x9F.
        if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7))
            c = static_cast<char>(byte - 0x20);
        else if (byte == 0x9A || byte == 0x9C || byte == 0x9E)
            c = static_cast<char>(byte - 0x10);
        else if (byte == 0xFF)
            c = static_cast<char>(0x9F);
    }
    return text;
}

std::string Utf16LeToCp1252(const std::string& bytes)
{
    std::string out;
    out.reserve(bytes.size() / 2);
    // Reads little-endian 16-bit units; a last odd byte is not read.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t unit = static_cast<unsigned char>(bytes[i])
                              | (static_cast<char32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8);
        // A high surrogate followed by a low one (its high byte masked to 0xDC) consumes both
        // units. The high unit then converts to a single '?', since UnicodeToCp1252 maps no
        // surrogate.
        const bool pairFollows = unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()
                                 && (static_cast<unsigned char>(bytes[i + 3]) & 0xFC) == 0xDC;
        if (pairFollows)
            i += 2;
        out += UnicodeToCp1252(unit);
    }
    return out;
}
