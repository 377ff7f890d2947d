// What the charts of the results (the interaction diagram and the strain profile) share:
// round tick values in a display unit, spaced so that their labels never meet, and the
// small shapes drawn on the charts, in picture units (0.1 mm, y up).
#pragma once

#include "DrawingPicture.h"
#include "PictureLayout.h"

#include <functional>
#include <string>
#include <vector>

class CMetaFileDrawer;
class CxUnit;

struct AxisTick {
    double value = 0.0; // internal units
    std::string label;  // in the display unit, without its symbol
};

// The room a label takes along its axis, in picture units.
using LabelRoom = std::function<double(const std::string& label)>;

// Values between low and high (internal units) that are round in the display unit: a step
// of 1, 2 or 5 times a power of ten, the smallest whose labels, pictureLength stretching
// from low to high, leave a gap between each other. Labels have as many decimals as the
// step needs. None when the range is empty or not finite.
std::vector<AxisTick> RoundTicks(double low, double high, double pictureLength, const CxUnit& unit,
                                 const LabelRoom& room);

// A label of the given font placed with its top-left corner at (left, top), or centred
// on x (as the eye sees it), or ending at right.
Label TextLabel(std::string text, std::int16_t fontKey, int fontHeight, double left, double top);
Label CentredLabel(std::string text, std::int16_t fontKey, int fontHeight, double centreX, double top);
Label RightAlignedLabel(std::string text, std::int16_t fontKey, int fontHeight, double right, double top);
// Draws each label's text with its font.
void DrawTexts(CMetaFileDrawer& drawer, const std::vector<Label>& labels);

// The font keys of a chart: its title, bold, and its other texts.
constexpr std::int16_t kChartTitleFont = 0;
constexpr std::int16_t kChartTextFont = 1;
// Starts a chart: a white picture of the given size and its two fonts, in Arial.
void StartChart(CMetaFileDrawer& drawer, int width, int height, int titleHeight, int textHeight);
// "name: value" in the current language.
std::string NamedValue(const std::string& name, const std::string& value);

DrawingPoint ToPoint(PicturePoint point);
void DrawSegment(CMetaFileDrawer& drawer, PicturePoint from, PicturePoint to);
// A line from one point to another with an open head at the second, in the selected pen.
void DrawArrow(CMetaFileDrawer& drawer, PicturePoint from, PicturePoint to, double headLength);
// A filled round marker with a thin black outline.
void DrawDisc(CMetaFileDrawer& drawer, PicturePoint centre, double radius, RgbColour fill);
