// A recorded vector picture: primitives in logical units of 0.1 mm, y pointing up, (0, 0)
// the lower-left corner and (width, height) the upper-right one. Viewers paint the
// primitives in order, each over the previous ones, scaled to their own size.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct RgbColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

inline bool operator==(RgbColour a, RgbColour b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// Dash: dashes twice as long as their gaps, both in proportion to the pen's width.
enum class PenStyle { Solid, DashDot, Dash };

// Amber, for what the drawing shows as wrong: steel or fabric off the section.
constexpr RgbColour kWarningColour{240, 140, 0};

struct DrawingPen {
    PenStyle style = PenStyle::Solid;
    int width = 1; // logical units
    RgbColour colour;
};

struct DrawingPoint {
    int x = 0;
    int y = 0;
};

inline bool operator==(DrawingPoint a, DrawingPoint b) { return a.x == b.x && a.y == b.y; }

// The defaults are the font a text gets when none was selected.
struct DrawingFont {
    std::string face = "Arial";
    int height = 30;        // logical units; viewers use it as the em size
    int weight = 400;       // 100 to 900: 400 regular, 700 bold
    bool italic = false;
    bool underline = false;
    int escapement = 0;     // angle of the baseline, counter-clockwise, tenths of a degree
};

// An open line through the points.
struct DrawingPolyline {
    DrawingPen pen;
    std::vector<DrawingPoint> points;
};

// A closed outline filled with the brush colour.
struct DrawingPolygon {
    DrawingPen pen;
    RgbColour brush;
    std::vector<DrawingPoint> points;
};

// Black text on a transparent background; position is the top-left corner of the text
// (the point the text turns about when its font has an escapement).
struct DrawingText {
    DrawingFont font;
    DrawingPoint position;
    std::string text; // Windows-1252
};

using DrawingPrimitive = std::variant<DrawingPolyline, DrawingPolygon, DrawingText>;

struct DrawingPicture {
    int width = 0;
    int height = 0;
    std::vector<DrawingPrimitive> primitives;
};
