// The patterns of the dashed pen styles, and a dashed line cut into its dashes for outputs
// whose own dashes do not follow the pattern.
#pragma once

#include "DrawingPicture.h"

#include <vector>

// Dash, gap, dot, gap, in pen widths.
constexpr int kDashDotPattern[] = {12, 4, 2, 4};
// Dash, gap, in pen widths.
constexpr int kDashPattern[] = {4, 2};

// The dashes of the line through the points drawn with the pen, each a solid piece of the
// line rounded to whole units; the pattern runs on round the corners. A solid pen, a pen
// without width, or a line of fewer than two points gives the line as it is.
std::vector<std::vector<DrawingPoint>> DashesOf(const std::vector<DrawingPoint>& points, const DrawingPen& pen);
