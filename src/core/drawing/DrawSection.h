// The small scaled drawing of the record's cross-section shown by the input pages and
// written by vak-cli draw.
#pragma once

#include "DrawingPicture.h"

class CProjectData;

// What the drawing adds to the outline, the steel and the axis: nothing, the line at the
// level zAf of the fabric to determine, or the fabric layers.
enum class DrawMode { Section = 0, Determination = 1, Fabric = 2 };

// A new picture of 600 x 356 logical units (60 x 35.6 mm). The section is scaled so that
// its height, or its width when it is wider than the picture's proportions, fills the
// band from y 50 to 306, with the upper face at the top of the band and the vertical axis
// at x 300. A section without size gives the white background alone.
DrawingPicture DrawSection(const CProjectData& project, DrawMode mode);
