// Cutting a dashed line into its dashes: see DashPattern.h.
#include "DashPattern.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace {

using Pieces = std::vector<std::vector<DrawingPoint>>;

// The lengths of the pen's pattern in picture units; empty for a solid pen.
std::vector<double> PatternOf(const DrawingPen& pen)
{
    const auto scaled = [&pen](const auto& pattern) {
        std::vector<double> lengths;
        for (const int length : pattern)
            lengths.push_back(static_cast<double>(length) * pen.width);
        return lengths;
    };
    if (pen.style == PenStyle::DashDot)
        return scaled(kDashDotPattern);
    if (pen.style == PenStyle::Dash)
        return scaled(kDashPattern);
    return {};
}

// The point at the fraction of the way from a to b, rounded to whole units.
DrawingPoint Between(DrawingPoint a, DrawingPoint b, double fraction)
{
    const auto along = [fraction](int from, int to) {
        return static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * fraction));
    };
    return {along(a.x, b.x), along(a.y, b.y)};
}

// Walks the line segment by segment, alternating dashes and gaps by the pattern.
class DashWalker {
public:
    DashWalker(std::vector<double> pattern, DrawingPoint start)
        : m_pattern(std::move(pattern)), m_left(m_pattern.front()), m_pieces{{start}}
    {
    }

    void Along(DrawingPoint from, DrawingPoint to)
    {
        const double length = std::hypot(static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y);
        if (length == 0.0)
            return;
        double done = 0.0;
        while (length - done >= m_left) {
            done += m_left;
            NextElementAt(Between(from, to, done / length));
        }
        m_left -= length - done;
        if (InDash() && done < length)
            m_pieces.back().push_back(to);
    }

    // A dash that begins at the very end of the line, or on a line of no length, shows nothing.
    Pieces Finish()
    {
        if (m_pieces.back().size() < 2)
            m_pieces.pop_back();
        return std::move(m_pieces);
    }

private:
    bool InDash() const { return m_element % 2 == 0; }

    void NextElementAt(DrawingPoint point)
    {
        if (InDash())
            m_pieces.back().push_back(point);
        else
            m_pieces.push_back({point});
        m_element = (m_element + 1) % m_pattern.size();
        m_left = m_pattern[m_element];
    }

    std::vector<double> m_pattern;
    std::size_t m_element = 0; // even: a dash, odd: a gap
    double m_left;             // of the current element
    Pieces m_pieces;
};

} // namespace

Pieces DashesOf(const std::vector<DrawingPoint>& points, const DrawingPen& pen)
{
    std::vector<double> pattern = PatternOf(pen);
    if (pattern.empty() || pen.width < 1 || points.size() < 2)
        return {points};
    DashWalker walker(std::move(pattern), points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        walker.Along(points[i - 1], points[i]);
    return walker.Finish();
}
