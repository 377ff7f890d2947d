// The small scaled drawing of the record's cross-section shown by the input pages and
// written by vak-cli draw.
#pragma once

#include "DrawingPicture.h"

class CProjectData;

// What the drawing adds to the outline, the steel and the axis: nothing, the line at the
// level zAf of the fabric to determine, or the fabric layers.
enum class DrawMode { Section = 0, Determination = 1, Fabric = 2 };

// A new picture of 600 x 356 logical units (60 x 35.6 mm). The section and everything
// drawn with it (steel, and the fabric or zAf of the mode) are scaled to fit a band of the
// picture, the section centred in the band both ways; the margins around the band hold the
// dimension lines, the steel layers' numbers and the axis with its letters, no text
// covering another or the outline.
// Steel or fabric off the section is drawn dashed in the warning colour with a warning sign
// beside it. A record whose section cannot be drawn (see DrawSection.cpp) gives an empty
// frame with the warning sign and the message of its first such problem.
DrawingPicture DrawSection(const CProjectData& project, DrawMode mode);
