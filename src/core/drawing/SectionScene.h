// What a section drawing shows, in world units before any scaling: metres, x from the
// vertical axis of the section, y upward from its lower face. Each piece of steel or
// fabric knows whether it lies on the section, by the rules of the plausibility check.
#pragma once

#include "DrawSection.h"

#include <vector>

class CProjectData;

// A part of the outline with one width (flange or web), between two levels.
struct OutlinePiece {
    double width;
    double top;
    double bottom;
};

struct WorldSegment {
    double x0, y0, x1, y1;
};

// A present steel layer, drawn over nine tenths of the section's width at its level.
struct SceneSteel {
    long number; // 1 to 4
    double level;
    double halfLength;
    bool onSection;
};

// A fabric layer (one line, or two mirrored about the axis), or the line at zAf.
struct SceneFabric {
    std::vector<WorldSegment> lines;
    bool onSection;
};

struct SectionScene {
    std::vector<OutlinePiece> outline; // from the upper face down
    std::vector<SceneSteel> steel;
    std::vector<SceneFabric> fabric;
    std::vector<WorldSegment> transverseLegs;
};

// The record's section as the mode shows it; the section's own dimensions must be sound.
SectionScene BuildScene(const CProjectData& project, DrawMode mode);

// Half the section's width at a level, 0 off the section; a level on a flange boundary
// belongs to the web.
double SectionHalfWidthAt(const CProjectData& project, double level);
