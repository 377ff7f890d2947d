// The Windows metafile form of a recorded picture: see WmfWriter.h.
#include "WmfWriter.h"

#include "DashPattern.h"
#include "WmfRecorder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

namespace {

// Record functions.
constexpr std::uint16_t kSetBkMode = 0x0102;
constexpr std::uint16_t kSetMapMode = 0x0103;
constexpr std::uint16_t kSetTextAlign = 0x012E;
constexpr std::uint16_t kSetWindowOrg = 0x020B;
constexpr std::uint16_t kSetWindowExt = 0x020C;
constexpr std::uint16_t kSetTextColor = 0x0209;
constexpr std::uint16_t kPolygon = 0x0324;
constexpr std::uint16_t kPolyline = 0x0325;
constexpr std::uint16_t kTextOut = 0x0521;
constexpr std::uint16_t kCreatePenIndirect = 0x02FA;
constexpr std::uint16_t kCreateFontIndirect = 0x02FB;
constexpr std::uint16_t kCreateBrushIndirect = 0x02FC;

constexpr std::uint16_t kAnisotropic = 8;  // MM_ANISOTROPIC
constexpr std::uint16_t kTransparent = 1;  // background mode
constexpr std::uint16_t kTopLeft = 0;      // TA_TOP | TA_LEFT | TA_NOUPDATECP
constexpr std::uint16_t kSolidPen = 0;     // PS_SOLID
constexpr std::uint16_t kDashPen = 1;      // PS_DASH
constexpr std::uint16_t kDashDotPen = 3;   // PS_DASHDOT
constexpr std::uint16_t kNullPen = 5;      // PS_NULL
constexpr std::uint16_t kSolidBrush = 0;   // BS_SOLID
constexpr std::uint16_t kHollowBrush = 1;  // BS_NULL
constexpr std::uint8_t kAnsiCharset = 0;   // ANSI_CHARSET: Windows-1252
constexpr std::size_t kFaceNameBytes = 32; // LF_FACESIZE, with the terminating zero
// The most points a polyline or polygon record holds, and bytes a text record holds: the
// counts are signed 16-bit numbers.
constexpr std::size_t kMostItems = std::numeric_limits<std::int16_t>::max();
const RgbColour kBlack{0, 0, 0};

std::int16_t Clamped(long long value)
{
    constexpr long long kLowest = std::numeric_limits<std::int16_t>::min();
    constexpr long long kHighest = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(value, kLowest, kHighest));
}

std::uint16_t Word(long long value) { return static_cast<std::uint16_t>(Clamped(value)); }

std::uint16_t Bytes(std::uint8_t low, std::uint8_t high) { return static_cast<std::uint16_t>(low | high << 8); }

// A COLORREF: red, green, blue and a zero byte.
WmfWords Colour(RgbColour colour) { return {Bytes(colour.red, colour.green), colour.blue}; }

// The bytes in words, low byte first, the last one padded with a zero byte.
WmfWords Packed(const std::string& bytes)
{
    WmfWords words;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const auto high = i + 1 < bytes.size() ? static_cast<std::uint8_t>(bytes[i + 1]) : std::uint8_t{0};
        words.push_back(Bytes(static_cast<std::uint8_t>(bytes[i]), high));
    }
    return words;
}

void Append(WmfWords& words, const WmfWords& more) { words.insert(words.end(), more.begin(), more.end()); }

// A LOGPEN: style, width (the point's y is unused) and colour.
WmfWords Pen(std::uint16_t style, int width, RgbColour colour)
{
    WmfWords pen{style, Word(width), 0};
    Append(pen, Colour(colour));
    return pen;
}

// A LOGBRUSH: style, colour and hatch, which solid and hollow brushes ignore.
WmfWords Brush(std::uint16_t style, RgbColour colour)
{
    WmfWords brush{style};
    Append(brush, Colour(colour));
    brush.push_back(0);
    return brush;
}

// A LOGFONT whose negative height asks for that em size, the text turned by the
// escapement with its characters turned along.
WmfWords Font(const DrawingFont& font)
{
    WmfWords logFont{Word(-static_cast<long long>(font.height)), 0, Word(font.escapement), Word(font.escapement),
                     Word(font.weight), Bytes(font.italic, font.underline), Bytes(0, kAnsiCharset),
                     0,  // default output and clipping precision
                     0}; // default quality, pitch and family
    std::string face = font.face.substr(0, kFaceNameBytes - 1);
    face.resize(kFaceNameBytes, '\0');
    Append(logFont, Packed(face));
    return logFont;
}

// GDI dashes a pen by its style only while the pen is at most one device pixel wide, which
// a pen of one logical unit is not once printed, and LibreOffice draws such pens solid:
// a dashed pen with a width is drawn as its dashes, each a solid line. A pen without
// width is one pixel wide whatever the scale, and keeps its style.
bool NeedsOwnDashes(const DrawingPen& pen) { return pen.style != PenStyle::Solid && pen.width > 0; }

DrawingPen ClampedPen(const DrawingPen& pen)
{
    return {pen.style, std::max(0, static_cast<int>(Clamped(pen.width))), pen.colour};
}

std::uint16_t PenStyleOf(PenStyle style)
{
    switch (style) {
    case PenStyle::DashDot: return kDashDotPen;
    case PenStyle::Dash: return kDashPen;
    case PenStyle::Solid: break;
    }
    return kSolidPen;
}

// Plays each primitive it visits as records.
class WmfBuilder {
public:
    explicit WmfBuilder(const DrawingPicture& picture)
        : m_width(std::max<std::int16_t>(1, Clamped(picture.width))),
          m_height(std::max<std::int16_t>(1, Clamped(picture.height)))
    {
        m_wmf.Record(kSetMapMode, {kAnisotropic});
        m_wmf.Record(kSetWindowOrg, {0, 0}); // y, x
        m_wmf.Record(kSetWindowExt, {Word(m_height), Word(m_width)}); // y, x
        m_wmf.Record(kSetBkMode, {kTransparent});
        m_wmf.Record(kSetTextAlign, {kTopLeft});
        m_wmf.Record(kSetTextColor, Colour(kBlack));
    }

    void operator()(const DrawingPolyline& line)
    {
        const DrawingPen pen = ClampedPen(line.pen);
        if (NeedsOwnDashes(pen)) {
            Dashes(Flipped(line.points), pen);
        } else {
            m_wmf.Use(kCreatePenIndirect, Pen(PenStyleOf(pen.style), pen.width, pen.colour));
            Polyline(Flipped(line.points));
        }
    }

    // A wide dashed outline is drawn over a polygon filled without one.
    void operator()(const DrawingPolygon& polygon)
    {
        const DrawingPen pen = ClampedPen(polygon.pen);
        std::vector<DrawingPoint> points = Flipped(polygon.points);
        m_wmf.Use(kCreateBrushIndirect, Brush(kSolidBrush, polygon.brush));
        if (!NeedsOwnDashes(pen)) {
            m_wmf.Use(kCreatePenIndirect, Pen(PenStyleOf(pen.style), pen.width, pen.colour));
            Shape(kPolygon, points);
            return;
        }
        m_wmf.Use(kCreatePenIndirect, Pen(kNullPen, 0, kBlack));
        Shape(kPolygon, points);
        if (!points.empty())
            points.push_back(points.front());
        Dashes(points, pen);
    }

    void operator()(const DrawingText& text)
    {
        m_wmf.Use(kCreateFontIndirect, Font(text.font));
        const std::string bytes = text.text.substr(0, kMostItems);
        WmfWords parameters{static_cast<std::uint16_t>(bytes.size())};
        Append(parameters, Packed(bytes));
        const DrawingPoint position = Flipped(text.position);
        parameters.push_back(Word(position.y));
        parameters.push_back(Word(position.x));
        m_wmf.Record(kTextOut, parameters);
    }

    std::string Finish() { return m_wmf.Finish(); }

private:
    // Metafile coordinates: y down from the top of the window.
    DrawingPoint Flipped(DrawingPoint point) const
    {
        return {Clamped(point.x), Clamped(static_cast<long long>(m_height) - point.y)};
    }

    std::vector<DrawingPoint> Flipped(const std::vector<DrawingPoint>& points) const
    {
        std::vector<DrawingPoint> flipped;
        for (const DrawingPoint& point : points)
            flipped.push_back(Flipped(point));
        return flipped;
    }

    void Dashes(const std::vector<DrawingPoint>& points, const DrawingPen& pen)
    {
        m_wmf.Use(kCreatePenIndirect, Pen(kSolidPen, pen.width, pen.colour));
        for (const std::vector<DrawingPoint>& dash : DashesOf(points, pen))
            Polyline(dash);
    }

    // Open lines go with a hollow brush, for readers that would fill them.
    void Polyline(const std::vector<DrawingPoint>& points)
    {
        m_wmf.Use(kCreateBrushIndirect, Brush(kHollowBrush, kBlack));
        Shape(kPolyline, points);
    }

    // A shape of fewer than two points draws nothing.
    void Shape(std::uint16_t function, const std::vector<DrawingPoint>& points)
    {
        if (points.size() < 2)
            return;
        const std::size_t count = std::min(points.size(), kMostItems);
        WmfWords parameters{static_cast<std::uint16_t>(count)};
        for (std::size_t i = 0; i < count; ++i) {
            parameters.push_back(static_cast<std::uint16_t>(points[i].x));
            parameters.push_back(static_cast<std::uint16_t>(points[i].y));
        }
        m_wmf.Record(function, parameters);
    }

    std::int16_t m_width;
    std::int16_t m_height;
    WmfRecorder m_wmf;
};

} // namespace

std::string PictureToWmf(const DrawingPicture& picture)
{
    WmfBuilder builder(picture);
    for (const DrawingPrimitive& primitive : picture.primitives)
        std::visit(builder, primitive);
    return builder.Finish();
}
