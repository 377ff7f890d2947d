// Placing labels: text widths, stacking runs of labels, side labels beside their anchors
// and off obstacles, and the last pass that moves each label off what it covers.
#include "drawing/PictureLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds a label with font height 30 and its top-left corner at (left, top). In the last test,
// escape +1 moves a label right and -1 moves it left.
Label Text(const char* text, double left, double top, int escape = 1)
{
    Label label;
    label.text = text;
    label.fontHeight = 30;
    label.left = left;
    label.top = top;
    label.escape = escape;
    return label;
}

// The layout functions take pointers into this vector. The vector must not grow while they are in
// use, or the pointers dangle.
std::vector<Label*> Pointers(std::vector<Label>& labels)
{
    std::vector<Label*> pointers;
    for (Label& label : labels)
        pointers.push_back(&label);
    return pointers;
}

} // namespace

TEST(PictureLayout, BoxesOfTextsAndSigns)
{
    // Two characters at font height 30 come to 36. The box check below relies on "12" also being
    // 36 wide.
    EXPECT_DOUBLE_EQ(EstimatedTextWidth("bs", 30), 36.0);
    Label numbered = Text("12", 10, 100);
    numbered.warning = true;
    const PictureBox box = numbered.Box();
    EXPECT_DOUBLE_EQ(box.left, 10);
    EXPECT_DOUBLE_EQ(box.right, 10 + 36 + 4 + kWarningSignWidth) << "the sign after the text";
    // Top 100 and font height 30 give bottom 70: y grows upward, so the bottom lies one font
    // height below the top.
    EXPECT_DOUBLE_EQ(box.bottom, 70);
    Label sign;
    sign.warning = true;
    EXPECT_DOUBLE_EQ(sign.Width(), kWarningSignWidth);
    EXPECT_DOUBLE_EQ(sign.Height(), kWarningSignHeight);
    // Boxes 2 apart count as overlapping under a gap of 3, boxes exactly 3 apart do not, so only a
    // distance below the gap overlaps.
    EXPECT_TRUE(Overlap({0, 0, 10, 10}, {12, 0, 20, 10}, 3)) << "closer than the gap";
    EXPECT_FALSE(Overlap({0, 0, 10, 10}, {13, 0, 20, 10}, 3));
}

TEST(PictureLayout, StackingKeepsRunsCentredOnTheirWishes)
{
    struct Case {
        const char* name;
        std::vector<double> centres; // wished
        double bottom;
        double top;
        std::vector<double> placed;
    };
    // Labels are 30 high and spaced 34 centre to centre. For example, centres 110 and 100 spread
    // about their middle 105 to 122 and 88. A run against top 356 keeps its top label's centre at
    // 356 - 15 = 341.
    const Case cases[] = {
        {"apart: unmoved", {200, 100}, 0, 356, {200, 100}},
        {"two touching: spread about their middle", {110, 100}, 0, 356, {122, 88}},
        {"three in a run, the middle one stays", {105, 100, 95}, 0, 356, {134, 100, 66}},
        {"a run pushed against the top", {350, 345}, 0, 356, {341, 307}},
        {"spreading one run into the next merges them", {200, 190, 150}, 0, 356, {214, 180, 146}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Label> labels;
        for (const double centre : c.centres)
            labels.push_back(Text("1", 0, centre + 15));
        StackVertically(Pointers(labels), c.bottom, c.top);
        for (std::size_t i = 0; i < labels.size(); ++i)
            EXPECT_NEAR(labels[i].CentreY(), c.placed[i], 1e-9) << i;
    }
}

TEST(PictureLayout, SideLabelsSitRightOfTheirAnchorsAndOfObstacles)
{
    std::vector<Label> labels(2);
    for (Label& label : labels) {
        label.text = "1";
        label.fontHeight = 30;
        label.side = true;
    }
    labels[0].anchor = {300, 200}; // beside a flange reaching x 400 from y 180 to 220
    labels[1].anchor = {300, 100}; // clear of it
    // The first label's band around y 200 meets the obstacle, so it starts at 408, 8 past the
    // obstacle's right edge at 400. The second starts 8 past its anchor at 300.
    PlaceSideLabels(Pointers(labels), {{200, 180, 400, 220}}, 356);
    EXPECT_DOUBLE_EQ(labels[0].left, 408);
    EXPECT_DOUBLE_EQ(labels[0].CentreY(), 200);
    EXPECT_TRUE(labels[0].NeedsLeader()) << "moved off its anchor";
    EXPECT_DOUBLE_EQ(labels[1].left, 308);
    EXPECT_FALSE(labels[1].NeedsLeader());
}

TEST(PictureLayout, EachLabelMovesAlongItsEscapeOffWhatItCovers)
{
    // Three labels on one spot, each 18 wide. Only the second escapes to the left.
    std::vector<Label> labels{Text("z", 100, 100), Text("h", 100, 100, -1), Text("b", 100, 100)};
    // Labels move in order, each off earlier labels and the strip x 125 to 135 with a gap of 3.
    // The third would stop at 100 + 18 + 3 = 121, but that still covers the strip, so it goes on
    // to 135 + 3 = 138.
    ClearCollisions(labels, {{125, 0, 135, 356}});
    EXPECT_DOUBLE_EQ(labels[0].left, 100) << "first, covering nothing";
    EXPECT_DOUBLE_EQ(labels[1].left, 100 - 3 - 18) << "left of the first";
    EXPECT_DOUBLE_EQ(labels[2].left, 138) << "right past the first, then past the obstacle";
}
