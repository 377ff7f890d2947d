// Placing the labels of a drawing: see PictureLayout.h.
#include "PictureLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kCharacterWidth = 0.6; // em
constexpr double kSignGap = 4.0;        // between a text and its warning sign
constexpr double kStackGap = 4.0;       // between stacked labels
constexpr double kSideGap = 8.0;        // between a side label and its anchor or an obstacle
constexpr double kClearance = 3.0;      // the least room between a label and what it must not cover

// Labels stacked from the top down, each wanting its centre at a height.
class Run {
public:
    explicit Run(Label* label) : m_members{label}, m_wanted{label->CentreY()} {}

    void Absorb(const Run& below)
    {
        m_members.insert(m_members.end(), below.m_members.begin(), below.m_members.end());
        m_wanted.insert(m_wanted.end(), below.m_wanted.begin(), below.m_wanted.end());
    }

    // Puts the members as near their wanted heights as the stack allows: the mean of their
    // centres on the mean of their wishes, within the limits.
    void Settle(double bottom, double top)
    {
        double offsetSum = 0.0;
        double wantedSum = 0.0;
        double depth = 0.0;
        for (std::size_t k = 0; k < m_members.size(); ++k) {
            offsetSum += depth + m_members[k]->Height() / 2;
            wantedSum += m_wanted[k];
            depth += m_members[k]->Height() + kStackGap;
        }
        m_height = depth - kStackGap;
        m_top = (wantedSum + offsetSum) / static_cast<double>(m_members.size());
        m_top = std::min(std::max(m_top, bottom + m_height), top);
        double memberTop = m_top;
        for (Label* member : m_members) {
            member->top = memberTop;
            memberTop -= member->Height() + kStackGap;
        }
    }

    double Top() const { return m_top; }
    double Bottom() const { return m_top - m_height; }

private:
    std::vector<Label*> m_members;
    std::vector<double> m_wanted;
    double m_top = 0.0;
    double m_height = 0.0;
};

} // namespace

bool Overlap(const PictureBox& a, const PictureBox& b, double gap)
{
    return a.left < b.right + gap && b.left < a.right + gap && a.bottom < b.top + gap && b.bottom < a.top + gap;
}

PictureBox Union(const PictureBox& a, const PictureBox& b)
{
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
            std::max(a.top, b.top)};
}

double EstimatedTextWidth(const std::string& text, int fontHeight)
{
    return kCharacterWidth * fontHeight * static_cast<double>(text.size());
}

double Label::Width() const
{
    const double textWidth = EstimatedTextWidth(text, fontHeight);
    if (!warning)
        return textWidth;
    return textWidth + (text.empty() ? 0.0 : kSignGap) + kWarningSignWidth;
}

double Label::Height() const { return std::max(static_cast<double>(fontHeight), warning ? kWarningSignHeight : 0.0); }

PictureBox Label::Box() const { return {left, top - Height(), left + Width(), top}; }

bool Label::NeedsLeader() const
{
    return side && (left > anchor.x + kSideGap + 1.0 || std::abs(CentreY() - anchor.y) > 1.0);
}

void StackVertically(const std::vector<Label*>& labels, double bottom, double top)
{
    std::vector<Label*> ordered(labels);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Label* a, const Label* b) { return a->CentreY() > b->CentreY(); });
    std::vector<Run> runs(ordered.begin(), ordered.end());
    // Merging two runs can push the merged one into its neighbour: start again until no two
    // runs touch. Each pass that merges leaves one run fewer.
    bool merged = true;
    while (merged) {
        merged = false;
        for (Run& run : runs)
            run.Settle(bottom, top);
        for (std::size_t i = 0; i + 1 < runs.size() && !merged; ++i) {
            if (runs[i].Bottom() < runs[i + 1].Top() + kStackGap) {
                runs[i].Absorb(runs[i + 1]);
                runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                merged = true;
            }
        }
    }
}

void PlaceSideLabels(const std::vector<Label*>& labels, const std::vector<PictureBox>& obstacles,
                     double pictureHeight)
{
    for (Label* label : labels)
        label->top = label->anchor.y + label->Height() / 2;
    StackVertically(labels, 0.0, pictureHeight);
    for (Label* label : labels) {
        const PictureBox box = label->Box();
        double right = label->anchor.x;
        for (const PictureBox& obstacle : obstacles)
            if (obstacle.bottom < box.top + kClearance && box.bottom < obstacle.top + kClearance)
                right = std::max(right, obstacle.right);
        label->left = right + kSideGap;
    }
}

void ClearCollisions(std::vector<Label>& labels, const std::vector<PictureBox>& obstacles)
{
    std::vector<PictureBox> taken(obstacles);
    for (Label& label : labels) {
        // Each move takes the label past one box for good, so there are at most as many
        // moves as boxes.
        for (std::size_t move = 0; move < taken.size(); ++move) {
            const PictureBox box = label.Box();
            const auto covered = std::find_if(taken.begin(), taken.end(), [&box](const PictureBox& other) {
                return Overlap(box, other, kClearance);
            });
            if (covered == taken.end())
                break;
            label.left = label.escape > 0 ? covered->right + kClearance : covered->left - kClearance - label.Width();
        }
        taken.push_back(label.Box());
    }
}
