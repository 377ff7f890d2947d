// The picture of a strain profile: see DrawStrainProfile.h.
#include "DrawStrainProfile.h"

#include "CMetaFileDrawer.h"
#include "ChartElements.h"
#include "ChartTexts.h"
#include "engine/StrainProfile.h"
#include "project/CUnitTable.h"
#include "shell/Languages.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPictureWidth = 1600;
constexpr int kPictureHeight = 900;
constexpr double kTitleTop = 885;
constexpr double kColumnTitleTop = 810;
// The section's height, bottom fibre to top fibre, on every column.
constexpr double kBottom = 170;
constexpr double kTop = 690;
// The columns: the height axis and its levels, the strains, the stresses, the forces
// with their labels.
constexpr double kLevelLabelsRight = 170;
constexpr double kHeightAxisX = 190;
constexpr double kStrainLeft = 230;
constexpr double kStrainRight = 590;
constexpr double kStressLeft = 660;
constexpr double kStressRight = 920;
constexpr double kForceZeroX = 1130;
constexpr double kForceReach = 150;
constexpr double kForceLabelsLeft = 1340; // room for the leaders past the longest arrow
constexpr double kLegendTop = 80;
constexpr double kLegendSample = 60;
constexpr double kLegendColumnGap = 60;
constexpr double kGap = 10;
constexpr double kTickLength = 8;
constexpr double kLimitMark = 9;       // half height of a limit mark
constexpr double kArrowHead = 16;

constexpr int kTitleHeight = 36;
constexpr int kTextHeight = 26;

const RgbColour kBlack{0, 0, 0};
const RgbColour kLimitRed{200, 0, 0};
const RgbColour kStrainBlue{210, 225, 245};
const RgbColour kConcreteYellow{255, 255, 204};
const DrawingPen kThinPen{PenStyle::Solid, 1, kBlack};
const DrawingPen kOutlinePen{PenStyle::Solid, 2, kBlack};
const DrawingPen kStrainPen{PenStyle::Solid, 3, RgbColour{0, 70, 160}};
const DrawingPen kLimitPen{PenStyle::Solid, 4, kLimitRed};
const DrawingPen kAxisPen{PenStyle::DashDot, 2, kBlack};
const DrawingPen kForcePen{PenStyle::Solid, 4, kBlack};

std::string WithUnit(int group, double value) { return UnitOf(group).Format(value, 0, true); }

// A force to draw: the concrete resultant or a layer's.
struct ForceArrow {
    std::string name;
    double level;
    double force;
};

class ProfilePainter {
public:
    explicit ProfilePainter(const StrainProfile& profile) : m_profile(profile) {}

    DrawingPicture Paint()
    {
        // Shapes are recorded first and every text is gathered in m_labels and drawn last by
        // DrawTexts, so texts lie over the fills. PaintStrains must run before anything calls
        // StrainX, because it sets the strain scale, and the neutral axis follows the stress and
        // force fills so its dash-dot line stays visible over them.
        StartChart(m_drawer, kPictureWidth, kPictureHeight, kTitleHeight, kTextHeight);
        PaintTitles();
        PaintStrains();
        PaintStresses();
        PaintForces();
        PaintNeutralAxis();
        PaintHeightAxis();
        PaintLegend();
        DrawTexts(m_drawer, m_labels);
        return m_drawer.DetachPicture();
    }

private:
    // Maps a level linearly from bottom–top onto kBottom–kTop. For example, with bottom 0 and top
    // 500, level 250 gives 170 + 0.5 × 520 = 430. A profile whose top is not above its bottom puts
    // every level at kBottom.
    double Y(double level) const
    {
        const double height = m_profile.top - m_profile.bottom;
        return kBottom + (height > 0.0 ? (level - m_profile.bottom) / height : 0.0) * (kTop - kBottom);
    }

    // The strain scale holds zero, both fibre strains and every limit drawn.
    void SetStrainScale()
    {
        // Zero is included so the zero line always falls inside the column.
        double low = std::min({0.0, m_profile.strainBottom, m_profile.strainTop});
        double high = std::max({0.0, m_profile.strainBottom, m_profile.strainTop});
        for (const ProfileLimit& limit : m_profile.limits)
            for (const std::optional<double>& bound : {limit.minimum, limit.maximum})
                if (bound) {
                    low = std::min(low, *bound);
                    high = std::max(high, *bound);
                }
        m_strainLow = low;
        // A span of 1 when everything is zero avoids a division by zero and puts zero at the left
        // edge. For example, with strainBottom -3.5, strainTop 2.0 and no limits, low is -3.5 and
        // the span is 5.5, so zero lands at 230 + 3.5 / 5.5 × 360 ≈ 459.
        m_strainSpan = high > low ? high - low : 1.0;
    }

    double StrainX(double strain) const
    {
        return kStrainLeft + (strain - m_strainLow) / m_strainSpan * (kStrainRight - kStrainLeft);
    }

    void PaintTitles()
    {
        m_labels.push_back(TextLabel(GetText(ChartText::kStrainProfile), kChartTitleFont, kTitleHeight, 20, kTitleTop));
        const std::pair<long, double> columns[] = {{ChartText::kStrains, (kStrainLeft + kStrainRight) / 2},
                                                   {ChartText::kConcreteStresses, (kStressLeft + kStressRight) / 2},
                                                   {ChartText::kLayerForces, kForceZeroX + kForceReach}};
        for (const auto& [text, centre] : columns)
            m_labels.push_back(CentredLabel(GetText(text), kChartTextFont, kTextHeight, centre, kColumnTitleTop));
    }

    // The diagram between the zero line and the strains of the fibres, their values beyond
    // the fibres, and the limits.
    void PaintStrains()
    {
        SetStrainScale();
        const double zero = StrainX(0.0);
        const PicturePoint bottom{StrainX(m_profile.strainBottom), Y(m_profile.bottom)};
        const PicturePoint top{StrainX(m_profile.strainTop), Y(m_profile.top)};
        m_drawer.SelectPen(kStrainPen);
        m_drawer.SelectBrush(kStrainBlue);
        // The filled area runs along the zero line at both fibre levels and along the strain line
        // between them.
        m_drawer.Polygon({ToPoint({zero, bottom.y}), ToPoint(bottom), ToPoint(top), ToPoint({zero, top.y})});
        m_drawer.SelectPen(kThinPen);
        DrawSegment(m_drawer, {zero, kBottom}, {zero, kTop});
        // The top strain sits just above the top fibre and the bottom strain just below the bottom
        // one, each centred at its own strain's x. A label's last argument is its top, so kTop +
        // kGap + kTextHeight leaves a gap of kGap under the text.
        m_labels.push_back(
            CentredLabel(WithUnit(kStrainGroup, m_profile.strainTop), kChartTextFont, kTextHeight, top.x, kTop + kGap + kTextHeight));
        m_labels.push_back(
            CentredLabel(WithUnit(kStrainGroup, m_profile.strainBottom), kChartTextFont, kTextHeight, bottom.x, kBottom - kGap));
        m_drawer.SelectPen(kLimitPen);
        // Each limit gives up to two marks, one for each bound it has, at the limit's own level.
        for (const ProfileLimit& limit : m_profile.limits)
            for (const std::optional<double>& bound : {limit.minimum, limit.maximum})
                if (bound)
                    DrawLimitMark({StrainX(*bound), Y(limit.level)});
    }

    // A vertical stroke 2 × kLimitMark = 18 units tall, centred on the point.
    void DrawLimitMark(PicturePoint at) { DrawSegment(m_drawer, {at.x, at.y - kLimitMark}, {at.x, at.y + kLimitMark}); }

    // The block from its zero line, and the stress at its most compressed end.
    void PaintStresses()
    {
        const std::vector<StressBlockPoint>& block = m_profile.stressBlock;
        m_drawer.SelectPen(kThinPen);
        DrawSegment(m_drawer, {kStressLeft, kBottom}, {kStressLeft, kTop});
        if (block.empty())
            return;
        // Peak starts at zero, so the largest positive stress reaches kStressRight. If no stress
        // is positive, the peak stays 0 and every point lies on the zero line.
        double peak = 0.0;
        for (const StressBlockPoint& point : block)
            peak = std::max(peak, point.stress);
        const auto x = [peak](double stress) {
            return kStressLeft + (peak > 0.0 ? stress / peak : 0.0) * (kStressRight - kStressLeft);
        };
        // The outline leaves the zero line at the first point's level and returns to it at the
        // last point's level, closing the block.
        std::vector<DrawingPoint> outline{ToPoint({kStressLeft, Y(block.front().level)})};
        for (const StressBlockPoint& point : block)
            outline.push_back(ToPoint({x(point.stress), Y(point.level)}));
        outline.push_back(ToPoint({kStressLeft, Y(block.back().level)}));
        m_drawer.SelectPen(kOutlinePen);
        m_drawer.SelectBrush(kConcreteYellow);
        m_drawer.Polygon(std::move(outline));
        // Equal fibre strains count as top compressed, so the last block point is labelled, placed
        // above the section; otherwise the first point is labelled, placed below it.
        const bool topCompressed = m_profile.strainTop >= m_profile.strainBottom;
        const StressBlockPoint& end = topCompressed ? block.back() : block.front();
        const double labelTop = topCompressed ? kTop + kGap + kTextHeight : kBottom - kGap;
        m_labels.push_back(CentredLabel(WithUnit(kStressGroup, end.stress), kChartTextFont, kTextHeight, x(end.stress), labelTop));
    }

    std::vector<ForceArrow> Forces() const
    {
        std::vector<ForceArrow> forces;
        // The concrete resultant is drawn only when nonzero, while every layer is kept even with
        // zero force so that its label still appears.
        if (m_profile.concreteForce != 0.0)
            forces.push_back({"Fbc", m_profile.concreteLevel, m_profile.concreteForce});
        for (const LayerForce& layer : m_profile.layers)
            forces.push_back({layer.name, layer.level, layer.force});
        return forces;
    }

    // Arrows from the zero line, their labels in a column at the right, spread so that none
    // covers another and joined to their arrows by leaders where they had to move.
    void PaintForces()
    {
        const std::vector<ForceArrow> forces = Forces();
        double largest = 0.0;
        for (const ForceArrow& arrow : forces)
            largest = std::max(largest, std::abs(arrow.force));
        m_drawer.SelectPen(kThinPen);
        DrawSegment(m_drawer, {kForceZeroX, kBottom}, {kForceZeroX, kTop});
        std::vector<Label> labels;
        for (const ForceArrow& arrow : forces) {
            const double y = Y(arrow.level);
            // Arrow lengths are scaled so the largest magnitude reaches kForceReach. For example,
            // forces 300 and -100 give reaches 150 and -50.
            const double reach = largest > 0.0 ? arrow.force / largest * kForceReach : 0.0;
            m_drawer.SelectPen(kForcePen);
            // Arrows shorter than one unit are skipped.
            if (std::abs(reach) >= 1.0) // a layer that carries nothing has its label alone
                DrawArrow(m_drawer, {kForceZeroX, y}, {kForceZeroX + reach, y}, kArrowHead);
            // A top of y + kTextHeight / 2 centres the text on the arrow's level, before stacking
            // moves it.
            Label label = TextLabel(NamedValue(arrow.name, WithUnit(kForceGroup, arrow.force)), kChartTextFont, kTextHeight,
                                    kForceLabelsLeft, y + kTextHeight / 2.0);
            // The anchor sits just past the right end of the longest possible arrow, so leaders
            // start clear of every arrow.
            label.anchor = {kForceZeroX + kForceReach + kGap, y};
            labels.push_back(label);
        }
        StackColumn(labels);
        m_drawer.SelectPen(kThinPen);
        // A leader is drawn only where stacking moved a label's centre more than one unit, and it
        // ends 4 units short of the text.
        for (const Label& label : labels)
            if (std::abs(label.CentreY() - label.anchor.y) > 1.0)
                DrawSegment(m_drawer, label.anchor, {label.left - 4, label.CentreY()});
        m_labels.insert(m_labels.end(), labels.begin(), labels.end());
    }

    // Labels of one column spread up and down the least, within the chart's band.
    static void StackColumn(std::vector<Label>& labels)
    {
        std::vector<Label*> column;
        for (Label& label : labels)
            column.push_back(&label);
        // The band runs from 90 up to 810 − 26 − 10 = 774, above the legend and below the column
        // titles.
        StackVertically(column, kLegendTop + kGap, kColumnTitleTop - kTextHeight - kGap);
    }

    void PaintNeutralAxis()
    {
        // With no zero level, neither the axis line nor its level label is drawn.
        if (!m_profile.zeroLevel)
            return;
        const double y = Y(*m_profile.zeroLevel);
        m_drawer.SelectPen(kAxisPen);
        // The line crosses the strain and stress columns up to the right end of the force column,
        // at 1280.
        DrawSegment(m_drawer, {kHeightAxisX, y}, {kForceZeroX + kForceReach, y});
    }

    // The height from the bottom fibre up, with the levels of the fibres and of the
    // neutral axis.
    void PaintHeightAxis()
    {
        m_drawer.SelectPen(kThinPen);
        DrawSegment(m_drawer, {kHeightAxisX, kBottom}, {kHeightAxisX, kTop});
        // Ticks go on the height axis, and labels are right-aligned 10 units left of
        // kLevelLabelsRight, centred on their ticks and then stacked so that close levels do not
        // overlap.
        std::vector<double> levels{m_profile.bottom, m_profile.top};
        if (m_profile.zeroLevel)
            levels.push_back(*m_profile.zeroLevel);
        std::vector<Label> labels;
        for (double level : levels) {
            const double y = Y(level);
            DrawSegment(m_drawer, {kHeightAxisX - kTickLength, y}, {kHeightAxisX, y});
            labels.push_back(RightAlignedLabel(WithUnit(kDistanceGroup, level), kChartTextFont, kTextHeight,
                                               kLevelLabelsRight - kGap, y + kTextHeight / 2.0));
        }
        StackColumn(labels);
        m_labels.insert(m_labels.end(), labels.begin(), labels.end());
    }

    void PaintLegend()
    {
        // At 80 − 13 = 67, the samples sit at the centre of the legend's text line, whose top is
        // at kLegendTop.
        const double middle = kLegendTop - kTextHeight / 2.0;
        double x = kStrainLeft;
        m_drawer.SelectPen(kLimitPen);
        DrawLimitMark({x + kLegendSample / 2, middle});
        const std::string limits = GetText(ChartText::kStrainLimits);
        m_labels.push_back(TextLabel(limits, kChartTextFont, kTextHeight, x + kLegendSample + kGap, kLegendTop));
        // The second entry starts after the estimated width of the first text plus
        // kLegendColumnGap.
        x += kLegendSample + kGap + EstimatedTextWidth(limits, kTextHeight) + kLegendColumnGap;
        m_drawer.SelectPen(kAxisPen);
        DrawSegment(m_drawer, {x, middle}, {x + kLegendSample, middle});
        m_labels.push_back(
            TextLabel(GetText(ChartText::kNeutralAxis), kChartTextFont, kTextHeight, x + kLegendSample + kGap, kLegendTop));
    }

    // Held by reference: the profile must outlive the painter, which DrawStrainProfile ensures by
    // painting with a temporary.
    const StrainProfile& m_profile;
    CMetaFileDrawer m_drawer;
    std::vector<Label> m_labels;
    // Set by SetStrainScale from the profile's fibre strains and limits; the defaults only guard
    // against use before that.
    double m_strainLow = 0.0;
    double m_strainSpan = 1.0;
};

} // namespace

DrawingPicture DrawStrainProfile(const StrainProfile& profile)
{
    // A fresh painter for each call, since Paint detaches the recorded picture from its drawer.
    return ProfilePainter(profile).Paint();
}
