// The dimension lines of the section drawing: b and h, and bs, hs, bi, hi where the shape
// has them, each with its symbol, outside the outline and whatever is drawn with it.
#pragma once

#include "PictureLayout.h"

#include <cstdint>
#include <vector>

class CMetaFileDrawer;
class CProjectData;

struct Dimensions {
    std::vector<std::vector<PicturePoint>> lines; // thin: extension lines, dimension lines, ticks
    std::vector<Label> labels;                    // the symbols
};

struct SymbolFont {
    std::int16_t key;
    int height;
};

// Whether the shape has a width measured above the drawing (its upper flange).
bool HasUpperWidth(const CProjectData& project);

// Widths on horizontal lines above (upper flange) and below (lower face) everything drawn,
// heights on vertical lines to its left, flange depths nearer than the whole height. The
// web of an I section is measured across, between its flanges, its symbol a side label.
// The mapping places the section's world coordinates; content is the box of all drawn.
Dimensions SectionDimensions(const CProjectData& project, const CMetaFileDrawer& mapping, const PictureBox& content,
                             SymbolFont font, double pictureHeight);
