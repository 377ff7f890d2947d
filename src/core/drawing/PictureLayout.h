// Placing the texts of a drawing in picture units (0.1 mm, y up) so that none covers
// another or the drawing: estimated text boxes, labels stacked beside what they name, and
// a last pass that moves each label off whatever it still covers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PicturePoint {
    double x = 0.0;
    double y = 0.0;
};

struct PictureBox {
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
    double top = 0.0;
};

// Whether the boxes come closer to each other than the gap.
bool Overlap(const PictureBox& a, const PictureBox& b, double gap);
// The smallest box holding both.
PictureBox Union(const PictureBox& a, const PictureBox& b);

// The width a text is given: 0.6 em a character, more than the average glyph of Arial.
double EstimatedTextWidth(const std::string& text, int fontHeight);

// The sign drawn beside what lies off the section.
constexpr double kWarningSignWidth = 26.0;
constexpr double kWarningSignHeight = 24.0;

struct Label {
    std::string text;         // empty for a warning sign alone
    std::int16_t fontKey = 0;
    int fontHeight = 0;
    bool warning = false;     // the warning sign follows the text
    double left = 0.0;        // the box's top-left corner
    double top = 0.0;
    int escape = 1;           // +1 right, -1 left: the way it moves off what it covers
    // A side label names a point of the drawing, its anchor, and sits to the right of it;
    // a leader joins them when the label had to move away.
    bool side = false;
    PicturePoint anchor;

    double Width() const;
    double Height() const;
    double CentreY() const { return top - Height() / 2; }
    PictureBox Box() const;
    bool NeedsLeader() const;
};

// Moves the labels up or down the least so that no two cover each other, each run of
// labels that would stays centred on where its members were, and all stay between the
// two heights.
void StackVertically(const std::vector<Label*>& labels, double bottom, double top);

// Side labels beside their anchors: stacked on the anchors' levels, each then just right of
// its anchor and of every obstacle at its height.
void PlaceSideLabels(const std::vector<Label*>& labels, const std::vector<PictureBox>& obstacles,
                     double pictureHeight);

// Takes the labels in order and moves each along its escape direction until it covers
// neither an earlier label nor an obstacle.
void ClearCollisions(std::vector<Label>& labels, const std::vector<PictureBox>& obstacles);
