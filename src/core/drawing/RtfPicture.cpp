// The RTF picture group of a recorded picture: see RtfPicture.h.
#include "RtfPicture.h"

#include "WmfWriter.h"
#include "project/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr long long kHimetricPerUnit = 10; // 0.01 mm in a logical unit of 0.1 mm
constexpr std::size_t kBytesPerLine = 64;  // 128 hexadecimal digits

std::string Number(long long value) { return FormatInteger("%lld", value); }

// Each byte becomes two lowercase hexadecimal digits, and CR LF follows every 64th byte and the
// last one, so empty input gives an empty string.
std::string HexLines(const std::string& bytes)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
        if ((i + 1) % kBytesPerLine == 0 || i + 1 == bytes.size())
            hex += "\r\n";
    }
    return hex;
}

} // namespace

std::string PictureToRtf(const DrawingPicture& picture, int widthTwips)
{
    // Sizes are clamped to at least 1 so the proportion below never divides by zero and RTF gets
    // no zero size.
    const long long width = std::max(1, picture.width);
    const long long height = std::max(1, picture.height);
    const long long goalWidth = std::max(1, widthTwips);
    // The height keeps the picture's proportions. For example, a 1600 × 900 picture at 9000 twips
    // gives 9000 × 900 / 1600 = 5062.5, rounded to 5063, with \picw 16000 and \pich 9000.
    const long long goalHeight = std::max(1LL, std::llround(static_cast<double>(goalWidth) * height / width));
    return "{\\pict\\wmetafile8\\picw" + Number(width * kHimetricPerUnit) + "\\pich" +
           Number(height * kHimetricPerUnit) + "\\picwgoal" + Number(goalWidth) + "\\pichgoal" + Number(goalHeight) +
           " \r\n" + HexLines(PictureToWmf(picture)) + "}";
}
