// Readable GoogleTest messages for picture points and colours.
#pragma once

#include "drawing/DrawingPicture.h"

#include <ostream>

inline void PrintTo(DrawingPoint point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }

inline void PrintTo(RgbColour colour, std::ostream* out)
{
    *out << "rgb(" << int(colour.red) << ", " << int(colour.green) << ", " << int(colour.blue) << ")";
}
