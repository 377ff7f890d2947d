// Ticks and shapes of the charts: see ChartElements.h.
#include "ChartElements.h"

#include "CMetaFileDrawer.h"
#include "ChartTexts.h"
#include "project/CxUnit.h"
#include "project/NumberFormat.h"
#include "shell/Languages.h"
#include "shell/StringHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

// Used for the 25-degree arrow heads and the angles of the disc's corners.
constexpr double kPi = 3.14159265358979323846;
// The least room between two tick labels, picture units.
constexpr double kTickLabelGap = 16.0;
// More ticks than this would never be read.
constexpr double kMostTicks = 40.0;
// A disc is drawn as a polygon with this many sides, a corner every 15 degrees.
constexpr int kDiscSides = 24;
// The width of an average character, which centring goes by (the label's box keeps the
// wider estimate that no text exceeds).
constexpr double kAverageCharacterWidth = 0.5; // em

const RgbColour kBlack{0, 0, 0};
const DrawingPen kOutlinePen{PenStyle::Solid, 1, kBlack};

std::vector<AxisTick> TicksOfStep(double low, double high, double step, int decimals, const CxUnit& unit)
{
    std::vector<AxisTick> ticks;
    const std::string format = "%." + std::to_string(decimals) + "f";
    // k starts at the first multiple of step at or above low, with a small tolerance at both ends
    // so that rounding does not drop a tick on a bound: low 0.3, high 1.05, step 0.2 gives 0.4,
    // 0.6, 0.8 and 1.0.
    for (double k = std::ceil(low / step - 1e-9); k * step <= high + 1e-9 * step; k += 1.0)
        ticks.push_back({k * step * unit.Factor(), FormatDouble(format, k * step)});
    return ticks;
}

bool LabelsFit(const std::vector<AxisTick>& ticks, double spacing, const LabelRoom& room)
{
    // Each label's room plus the gap must fit in the distance between neighbouring ticks.
    for (const AxisTick& tick : ticks)
        if (room(tick.label) + kTickLabelGap > spacing)
            return false;
    return true;
}

} // namespace

std::vector<AxisTick> RoundTicks(double low, double high, double pictureLength, const CxUnit& unit,
                                 const LabelRoom& room)
{
    const double factor = unit.Factor();
    // Steps are chosen in the shown unit, so ticks fall on round values of that unit.
    const double shownLow = low / factor;
    const double shownHigh = high / factor;
    const double range = shownHigh - shownLow;
    // Written with ! so that a NaN range or length also gives no ticks.
    if (!(range > 0.0) || !std::isfinite(range) || !(pictureLength > 0.0))
        return {};
    // The smallest power of ten that could keep the step near the limit: range 7.3 gives
    // floor(log10(0.1825)) = -1, so step 0.1 (73 ticks) is skipped and 0.2 (about 36) is tried
    // with one decimal.
    int exponent = static_cast<int>(std::floor(std::log10(range / kMostTicks)));
    for (;; ++exponent) {
        for (const double mantissa : {1.0, 2.0, 5.0}) {
            const double step = mantissa * std::pow(10.0, exponent);
            if (range / step > kMostTicks)
                continue;
            const std::vector<AxisTick> ticks = TicksOfStep(shownLow, shownHigh, step, std::max(0, -exponent), unit);
            // Steps grow by 1, 2, 5 times a power of ten until the labels fit; once a step is more
            // than twice the range at most one tick remains, so the loop ends.
            if (ticks.size() < 2 || LabelsFit(ticks, step / range * pictureLength, room))
                return ticks;
        }
    }
}

Label TextLabel(std::string text, std::int16_t fontKey, int fontHeight, double left, double top)
{
    Label label;
    label.text = std::move(text);
    label.fontKey = fontKey;
    label.fontHeight = fontHeight;
    label.left = left;
    label.top = top;
    return label;
}

Label CentredLabel(std::string text, std::int16_t fontKey, int fontHeight, double centreX, double top)
{
    Label label = TextLabel(std::move(text), fontKey, fontHeight, centreX, top);
    // Centred on an estimated width: 6 characters at height 40 move left by 0.5 * 40 * 6 / 2 = 60
    // units.
    label.left -= kAverageCharacterWidth * fontHeight * static_cast<double>(label.text.size()) / 2;
    return label;
}

Label RightAlignedLabel(std::string text, std::int16_t fontKey, int fontHeight, double right, double top)
{
    Label label = TextLabel(std::move(text), fontKey, fontHeight, right, top);
    // Moved left by the label's width so that its right edge is at right.
    label.left -= label.Width();
    return label;
}

void DrawTexts(CMetaFileDrawer& drawer, const std::vector<Label>& labels)
{
    for (const Label& label : labels) {
        // A key with no font keeps the font selected before.
        drawer.SelectFont(label.fontKey);
        drawer.TextAt(TruncateToInt(label.left), TruncateToInt(label.top), label.text);
    }
}

void StartChart(CMetaFileDrawer& drawer, int width, int height, int titleHeight, int textHeight)
{
    const RgbColour white{255, 255, 255};
    // Create keeps the fonts added earlier, so on a drawer already used these AddFont calls return
    // false and leave the earlier fonts under these keys.
    drawer.Create(width, height);
    drawer.AddFont(kChartTitleFont, "Arial", titleHeight, 700, false, false, 0.0);
    drawer.AddFont(kChartTextFont, "Arial", textHeight, 400, false, false, 0.0);
    // White pen and brush, so the background rectangle has no visible outline.
    drawer.SelectPen(DrawingPen{PenStyle::Solid, 1, white});
    drawer.SelectBrush(white);
    drawer.Rectangle(0, 0, width, height);
}

std::string NamedValue(const std::string& name, const std::string& value)
{
    // The name fills the first placeholder and the value the second.
    return FillPlaceholders(GetText(ChartText::kNamedValue), {name, value});
}

DrawingPoint ToPoint(PicturePoint point) { return {TruncateToInt(point.x), TruncateToInt(point.y)}; }

void DrawSegment(CMetaFileDrawer& drawer, PicturePoint from, PicturePoint to)
{
    drawer.Polyline({ToPoint(from), ToPoint(to)});
}

void DrawArrow(CMetaFileDrawer& drawer, PicturePoint from, PicturePoint to, double headLength)
{
    DrawSegment(drawer, from, to);
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // A zero-length arrow gets its shaft alone; the unit vector below would divide by zero.
    if (length == 0.0)
        return;
    const double ux = (to.x - from.x) / length;
    const double uy = (to.y - from.y) / length;
    // The head is never longer than the shaft.
    const double head = std::min(headLength, length);
    // The two strokes of the head, 25 degrees either side of the shaft.
    const double c = std::cos(25.0 * kPi / 180.0);
    const double s = std::sin(25.0 * kPi / 180.0);
    // Both strokes run back from the tip along the shaft's direction, turned by +25 degrees for
    // left and -25 degrees for right.
    const PicturePoint left{to.x - head * (ux * c - uy * s), to.y - head * (uy * c + ux * s)};
    const PicturePoint right{to.x - head * (ux * c + uy * s), to.y - head * (uy * c - ux * s)};
    drawer.Polyline({ToPoint(left), ToPoint(to), ToPoint(right)});
}

void DrawDisc(CMetaFileDrawer& drawer, PicturePoint centre, double radius, RgbColour fill)
{
    std::vector<DrawingPoint> outline;
    for (int i = 0; i < kDiscSides; ++i) {
        // Corners start on the positive x side and turn counter-clockwise.
        const double angle = 2.0 * kPi * i / kDiscSides;
        outline.push_back(ToPoint({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)}));
    }
    // The black outline pen and the fill brush stay selected after the call.
    drawer.SelectPen(kOutlinePen);
    drawer.SelectBrush(fill);
    drawer.Polygon(std::move(outline));
}
