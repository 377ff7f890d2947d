// The SVG form of a recorded picture: see SvgWriter.h.
#include "SvgWriter.h"

#include "DashPattern.h"
#include "project/NumberFormat.h"
#include "base/Cp1252.h"

#include <iterator>
#include <utility>
#include <variant>
#include <vector>

namespace {

// The ascent of Arial and most sans-serif faces.
constexpr const char* kAscent = "0.9em";

// Every integer in the document, whether a coordinate, a width, a size or a dash length, goes
// through this one formatter, so all of them are written the same way.
std::string Number(long long value) { return FormatInteger("%lld", value); }

// Windows-1252 text as UTF-8 with the XML special characters escaped; control
// characters, which XML 1.0 forbids, become "?".
std::string XmlText(const std::string& cp1252)
{
    std::string escaped;
    for (const char c : Cp1252ToUtf8(cp1252)) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&apos;"; break;
        default: {
            // The cast keeps the bytes of multibyte UTF-8 characters, all 0x80 or above and
            // negative as plain char, out of the control range, so they pass unchanged; tab,
            // newline and carriage return are allowed by XML and kept.
            const bool forbidden = static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
            escaped += forbidden ? '?' : c;
        }
        }
    }
    return escaped;
}

std::string Colour(RgbColour colour)
{
    // Each channel becomes two lowercase hex digits, so red 255, green 0 and blue 128 give
    // "#ff0080".
    return "#" + FormatInteger("%02x", colour.red) + FormatInteger("%02x", colour.green) +
           FormatInteger("%02x", colour.blue);
}

// A space-separated list.
template <typename Item, typename Format>
std::string Joined(const Item* first, const Item* last, Format format)
{
    std::string list;
    for (const Item* item = first; item != last; ++item)
        list += (list.empty() ? "" : " ") + format(*item);
    return list;
}

std::string Header(int width, int height)
{
    // Logical units are tenths of a millimetre, so a picture 2100 by 2970 units is declared 210mm
    // by 297mm with the view box 0 0 2100 2970; %g gives 2105 as 210.5.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           FormatDouble("%g", width / 10.0) + "mm\" height=\"" + FormatDouble("%g", height / 10.0) +
           "mm\" viewBox=\"0 0 " + Number(width) + " " + Number(height) + "\">\n";
}

// Writes each primitive it visits as one element.
class SvgBuilder {
public:
    // The header is written first and each visited primitive appends its element, so elements
    // follow the picture's order and later ones paint over earlier ones.
    SvgBuilder(int width, int height) : m_height(height), m_svg(Header(width, height)) {}

    void operator()(const DrawingPolyline& line)
    {
        // SVG fills a polyline black unless told otherwise, which would shade the area an open
        // line encloses.
        m_svg += "<polyline points=\"" + Points(line.points) + "\" fill=\"none\"" + Stroke(line.pen) + "/>\n";
    }

    void operator()(const DrawingPolygon& polygon)
    {
        m_svg += "<polygon points=\"" + Points(polygon.points) + "\" fill=\"" + Colour(polygon.brush) + "\"" +
                 Stroke(polygon.pen) + "/>\n";
    }

    // The position is the top-left corner of the text, about which it turns. The baseline
    // is put one ascent of common faces below it with dy, which turns with the text and,
    // unlike dominant-baseline, every renderer honours.
    void operator()(const DrawingText& text)
    {
        const std::string x = Number(text.position.x);
        const std::string y = Number(FlippedY(text.position.y));
        m_svg += "<text x=\"" + x + "\" y=\"" + y + "\"" + FontAttributes(text.font);
        // The escapement is in tenths of a degree counter-clockwise; SVG rotates clockwise in its
        // y-down space, so 900 becomes rotate(-90 x y) and the text reads upward.
        if (text.font.escapement != 0)
            m_svg += " transform=\"rotate(" + FormatDouble("%g", -text.font.escapement / 10.0) + " " + x + " " + y +
                     ")\"";
        // xml:space="preserve" keeps runs of spaces in the text, which would otherwise collapse
        // into one.
        m_svg += " dy=\"" + std::string(kAscent) + "\" xml:space=\"preserve\">" + XmlText(text.text) + "</text>\n";
    }

    // The text is moved out, so the builder holds nothing usable afterwards and must not visit
    // more primitives.
    std::string Finish() { return std::move(m_svg) + "</svg>\n"; }

private:
    // Picture y runs up from the bottom and SVG y runs down from the top, so y 0 lands at
    // m_height; the sum is taken in long long so that no int can overflow.
    long long FlippedY(int y) const { return static_cast<long long>(m_height) - y; }

    std::string Points(const std::vector<DrawingPoint>& points) const
    {
        return Joined(points.data(), points.data() + points.size(), [this](const DrawingPoint& point) {
            return Number(point.x) + "," + Number(FlippedY(point.y));
        });
    }

    static std::string Stroke(const DrawingPen& pen)
    {
        std::string stroke = " stroke=\"" + Colour(pen.colour) + "\" stroke-width=\"" + Number(pen.width) +
                             "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
        // A solid pen gets no dash array; only the two dashed styles add one.
        if (pen.style == PenStyle::DashDot)
            stroke += DashArray(std::begin(kDashDotPattern), std::end(kDashDotPattern), pen.width);
        if (pen.style == PenStyle::Dash)
            stroke += DashArray(std::begin(kDashPattern), std::end(kDashPattern), pen.width);
        return stroke;
    }

    // The pattern scaled to the pen, so that thick lines keep their look.
    static std::string DashArray(const int* first, const int* last, int penWidth)
    {
        // Each pattern length is multiplied by the pen width in long long, so a length of 4 at
        // width 3 becomes 12 without overflowing.
        const auto scaled = [penWidth](int length) { return Number(static_cast<long long>(length) * penWidth); };
        return " stroke-dasharray=\"" + Joined(first, last, scaled) + "\"";
    }

    static std::string FontAttributes(const DrawingFont& font)
    {
        // The face name is Windows-1252 text like the drawn text, so it is converted and escaped
        // the same way.
        std::string attributes = " font-family=\"" + XmlText(font.face) + "\" font-size=\"" + Number(font.height) +
                                 "\" font-weight=\"" + Number(font.weight) + "\"";
        if (font.italic)
            attributes += " font-style=\"italic\"";
        if (font.underline)
            attributes += " text-decoration=\"underline\"";
        return attributes;
    }

    long long m_height;
    std::string m_svg;
};

} // namespace

std::string PictureToSvg(const DrawingPicture& picture)
{
    SvgBuilder builder(picture.width, picture.height);
    // std::visit calls the operator() matching the primitive's alternative.
    for (const DrawingPrimitive& primitive : picture.primitives)
        std::visit(builder, primitive);
    return builder.Finish();
}
