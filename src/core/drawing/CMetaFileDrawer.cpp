// Recording a vector picture and mapping world coordinates onto it: see CMetaFileDrawer.h.
#include "CMetaFileDrawer.h"

#include "project/NumberFormat.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {
const RgbColour kWhite{255, 255, 255};
}

int TruncateToInt(double value)
{
    // Compared as doubles; both int bounds convert exactly, and infinities fall into the two
    // clamping cases.
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    if (std::isnan(value))
        return 0;
    if (value <= kLowest)
        return std::numeric_limits<int>::min();
    if (value >= kHighest)
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

bool CMetaFileDrawer::Create(int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    // Only the picture is replaced; m_fonts is left as it was, so fonts added before stay
    // available.
    m_picture = DrawingPicture{width, height, {}};
    m_recording = true;
    // Must follow the new picture, since ResetViewport reads its width and height.
    ResetViewport();
    m_x = AxisMapping{};
    m_y = AxisMapping{};
    m_pen = DrawingPen{};
    m_brush = kWhite;
    m_font = DrawingFont{};
    m_position = DrawingPoint{};
    m_polylineOpen = false;
    return true;
}

void CMetaFileDrawer::ResetViewport()
{
    SetViewport(0, 0, m_picture.width, m_picture.height);
}

void CMetaFileDrawer::SetViewport(int x0, int y0, int x1, int y1)
{
    m_viewportX0 = x0;
    m_viewportY0 = y0;
    m_viewportX1 = x1;
    m_viewportY1 = y1;
}

// Example: xMin 0, xMax 10, 10 percent: half extent 5, margin 5 * 10 * 0.02 = 1, so the world
// spans -1 to 11; a viewport 1200 wide gives scale 1200 / 2 / 6 = 100 and world -1 maps to the
// viewport's left edge.
void CMetaFileDrawer::SetWorld(double xMin, double yMin, double xMax, double yMax, double xMarginPercent,
                               double yMarginPercent, bool anisotropic)
{
    // Half extents and midpoints, so that a box reaching near the largest double still
    // gives finite scales and offsets.
    const double xHalfRange = xMax / 2 - xMin / 2;
    const double yHalfRange = yMax / 2 - yMin / 2;
    const double xMargin = xHalfRange * xMarginPercent * 0.02;
    const double yMargin = yHalfRange * yMarginPercent * 0.02;
    xMin -= xMargin;
    yMin -= yMargin;
    const double viewportWidth = static_cast<double>(m_viewportX1) - m_viewportX0;
    const double viewportHeight = static_cast<double>(m_viewportY1) - m_viewportY0;
    // The margin is added on both sides through the half extent, so xMax itself is not needed
    // after this.
    const double xScale = viewportWidth / 2 / (xHalfRange + xMargin);
    const double yScale = viewportHeight / 2 / (yHalfRange + yMargin);
    // Each axis either starts at the viewport's edge or, in isotropic mode along the axis
    // with room to spare, is centred in the viewport.
    const auto aligned = [](int start, double min, double scale) { return AxisMapping{scale, start - min * scale}; };
    const auto centred = [](int start, double length, double min, double halfRange, double scale) {
        return AxisMapping{scale, start + length / 2 - (min + halfRange) * scale};
    };
    if (anisotropic) {
        m_x = aligned(m_viewportX0, xMin, xScale);
        m_y = aligned(m_viewportY0, yMin, yScale);
    } else if (xScale >= yScale) {
        m_x = centred(m_viewportX0, viewportWidth, xMin, xHalfRange + xMargin, yScale);
        m_y = aligned(m_viewportY0, yMin, yScale);
    } else {
        m_x = aligned(m_viewportX0, xMin, xScale);
        m_y = centred(m_viewportY0, viewportHeight, yMin, yHalfRange + yMargin, xScale);
    }
}

DrawingPoint CMetaFileDrawer::ToPicture(double x, double y) const
{
    return DrawingPoint{TruncateToInt(m_x.Map(x)), TruncateToInt(m_y.Map(y))};
}

void CMetaFileDrawer::SelectPen(const DrawingPen& pen)
{
    m_pen = pen;
    // A pen change ends the polyline, so the next LineTo starts a new one drawn with the new pen.
    m_polylineOpen = false;
}

void CMetaFileDrawer::SelectBrush(RgbColour colour)
{
    m_brush = colour;
}

bool CMetaFileDrawer::AddFont(std::int16_t key, const std::string& face, int height, int weight, bool italic,
                              bool underline, double angle)
{
    // The angle is kept in tenths of a degree: 12.5 degrees becomes 125.
    const DrawingFont font{face, height, weight, italic, underline, TruncateToInt(angle * 10.0)};
    // emplace leaves an existing entry untouched, and second tells whether the key was new.
    return m_fonts.emplace(key, font).second;
}

bool CMetaFileDrawer::SelectFont(std::int16_t key)
{
    const auto found = m_fonts.find(key);
    if (found == m_fonts.end())
        return false;
    m_font = found->second;
    return true;
}

void CMetaFileDrawer::MoveTo(double x, double y)
{
    m_position = ToPicture(x, y);
    m_polylineOpen = false;
}

void CMetaFileDrawer::LineTo(double x, double y)
{
    const DrawingPoint end = ToPicture(x, y);
    if (m_polylineOpen) {
        // back() is the polyline LineTo recorded, since m_polylineOpen is true only just after it
        // and is cleared by Record, SelectPen, MoveTo and Close.
        std::get<DrawingPolyline>(m_picture.primitives.back()).points.push_back(end);
    } else {
        Record(DrawingPolyline{m_pen, {m_position, end}});
        // When not recording nothing was pushed, so the flag stays false and no later LineTo
        // reaches for a missing primitive.
        m_polylineOpen = m_recording;
    }
    // The position moves even when nothing is recorded.
    m_position = end;
}

void CMetaFileDrawer::Polyline(std::vector<DrawingPoint> points)
{
    Record(DrawingPolyline{m_pen, std::move(points)});
}

void CMetaFileDrawer::Polygon(std::vector<DrawingPoint> points)
{
    Record(DrawingPolygon{m_pen, m_brush, std::move(points)});
}

void CMetaFileDrawer::Rectangle(int x0, int y0, int x1, int y1)
{
    // Corners in turn (x0, y1), (x1, y1), (x1, y0), (x0, y0), filled with the current brush.
    Polygon({{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}});
}

void CMetaFileDrawer::TextAt(int x, int y, const std::string& text)
{
    Record(DrawingText{m_font, {x, y}, text});
}

void CMetaFileDrawer::NumberAt(double x, double y, long number)
{
    // The world point is mapped here, while TextAt takes picture units.
    const DrawingPoint point = ToPicture(x, y);
    TextAt(point.x, point.y, FormatInteger("%ld", number));
}

void CMetaFileDrawer::Close()
{
    m_recording = false;
    m_polylineOpen = false;
}

DrawingPicture CMetaFileDrawer::DetachPicture()
{
    Close();
    // The drawer is left with an empty, closed picture; drawing records nothing until Create
    // starts a new one.
    return std::exchange(m_picture, DrawingPicture{});
}

void CMetaFileDrawer::Record(DrawingPrimitive primitive)
{
    // Any recorded primitive ends the open polyline, since that polyline is no longer last.
    m_polylineOpen = false;
    if (m_recording)
        m_picture.primitives.push_back(std::move(primitive));
}
