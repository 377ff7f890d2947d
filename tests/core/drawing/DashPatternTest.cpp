// Cutting dashed lines into their dashes: the pattern scaled to the pen, run on round
// corners, rounded to whole units, and the lines left as they are.
#include "drawing/DashPattern.h"

#include "DrawingPrinters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Points = std::vector<DrawingPoint>;

const RgbColour kBlack{0, 0, 0};

DrawingPen Pen(PenStyle style, int width) { return {style, width, kBlack}; }

} // namespace

TEST(DashPattern, DashesOfLines)
{
    struct Case {
        std::string name;
        Points points;
        DrawingPen pen;
        std::vector<Points> expected;
    };
    // A width-2 Dash pen gives dashes of 8 and gaps of 4, so 0..30 is cut into 0..8, 12..20 and
    // 24..30, the last dash ending with the line. In the rounding case the 10-long line has dash
    // ends at lengths 4 and 6, which are (2.4, 3.2) and (3.6, 4.8), rounded to (2, 3) and (4, 5).
    // Round the corner, the first dash covers 3 along x and 1 up, then comes a gap of 2, and the
    // second dash starts at (3, 3).
    const std::vector<Case> cases{
        {"dashes of 4 and gaps of 2 widths",
         {{0, 0}, {30, 0}},
         Pen(PenStyle::Dash, 2),
         {{{0, 0}, {8, 0}}, {{12, 0}, {20, 0}}, {{24, 0}, {30, 0}}}},
        {"dash, gap, dot, gap of 12, 4, 2, 4 widths",
         {{0, 0}, {0, 40}},
         Pen(PenStyle::DashDot, 1),
         {{{0, 0}, {0, 12}}, {{0, 16}, {0, 18}}, {{0, 22}, {0, 34}}, {{0, 38}, {0, 40}}}},
        {"the pattern runs on round a corner",
         {{0, 0}, {3, 0}, {3, 5}},
         Pen(PenStyle::Dash, 1),
         {{{0, 0}, {3, 0}, {3, 1}}, {{3, 3}, {3, 5}}}},
        {"ends of dashes rounded to whole units",
         {{0, 0}, {6, 8}},
         Pen(PenStyle::Dash, 1),
         {{{0, 0}, {2, 3}}, {{4, 5}, {6, 8}}}},
        {"a dash ending at a corner ends there",
         {{0, 0}, {4, 0}, {4, 6}},
         Pen(PenStyle::Dash, 1),
         {{{0, 0}, {4, 0}}, {{4, 2}, {4, 6}}}},
        {"a line ending in a gap", {{0, 0}, {5, 0}}, Pen(PenStyle::Dash, 1), {{{0, 0}, {4, 0}}}},
        {"a dash beginning at the very end shows nothing",
         {{0, 0}, {6, 0}},
         Pen(PenStyle::Dash, 1),
         {{{0, 0}, {4, 0}}}},
        {"a repeated point adds nothing", {{0, 0}, {0, 0}, {3, 0}}, Pen(PenStyle::Dash, 1), {{{0, 0}, {3, 0}}}},
        {"a line without length has no dash", {{5, 5}, {5, 5}}, Pen(PenStyle::Dash, 2), {}},
        {"a solid pen draws the whole line", {{0, 0}, {100, 0}, {100, 7}}, Pen(PenStyle::Solid, 4),
         {{{0, 0}, {100, 0}, {100, 7}}}},
        {"a pen without width keeps the line", {{0, 0}, {100, 0}}, Pen(PenStyle::Dash, 0), {{{0, 0}, {100, 0}}}},
        {"a single point stays as it is", {{1, 1}}, Pen(PenStyle::Dash, 2), {{{1, 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // DashesOf returns one point list per dash and the lists are compared whole, so an extra
        // or missing dash or vertex fails the case.
        EXPECT_EQ(DashesOf(c.points, c.pen), c.expected);
    }
}
