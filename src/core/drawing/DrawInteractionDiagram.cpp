// The picture of the interaction diagram: see DrawInteractionDiagram.h.
#include "DrawInteractionDiagram.h"

#include "CMetaFileDrawer.h"
#include "ChartElements.h"
#include "ChartTexts.h"
#include "engine/InputProblemTexts.h"
#include "engine/InteractionDiagram.h"
#include "project/CUnitTable.h"
#include "shell/Languages.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPictureWidth = 1200;
constexpr int kPictureHeight = 900;
// The chart's frame; the bands around it hold the title, the tick labels, the axis names
// and the legend, each in its own rows so that no text meets another.
constexpr double kFrameLeft = 190;
constexpr double kFrameRight = 1170;
constexpr double kFrameBottom = 250;
constexpr double kFrameTop = 790;
constexpr double kTitleTop = 880;
constexpr double kTickLength = 10;
constexpr double kLabelGap = 8;
constexpr double kAxisNameTop = 200;   // under the N tick labels
constexpr double kLegendTop = 150;     // first row; the second one below it
constexpr double kLegendRowPitch = 48;
constexpr double kLegendSample = 80;   // length of a line sample
constexpr double kLegendColumnGap = 60;
// Margins of the world box around the curves and the load, percent of its half extent.
constexpr double kWorldMargin = 8.0;
constexpr double kLoadRadius = 11;

constexpr int kTitleHeight = 40;
constexpr int kTextHeight = 28;

const RgbColour kBlack{0, 0, 0};
const RgbColour kGridGrey{220, 220, 220};
const RgbColour kPassedGreen{0, 160, 0};
const RgbColour kFailedRed{150, 0, 0};
const DrawingPen kThinPen{PenStyle::Solid, 1, kBlack};
const DrawingPen kGridPen{PenStyle::Solid, 1, kGridGrey};
const DrawingPen kZeroPen{PenStyle::Solid, 2, kBlack};
const DrawingPen kAfterPen{PenStyle::Solid, 5, RgbColour{0, 70, 160}};
const DrawingPen kBeforePen{PenStyle::Dash, 4, RgbColour{120, 120, 120}};

std::string CheckName(Combination combination)
{
    return GetText(combination == Combination::Fundamental ? ChartText::kFundamental : ChartText::kAccidental);
}

double TextWidth(const std::string& text) { return EstimatedTextWidth(text, kTextHeight); }

// The world box: every point of the curves, the load, and the origin.
struct WorldBox {
    double left = 0.0, bottom = 0.0, right = 0.0, top = 0.0;

    void Hold(double N, double M)
    {
        left = std::min(left, N);
        right = std::max(right, N);
        bottom = std::min(bottom, M);
        top = std::max(top, M);
    }
};

WorldBox BoxOf(const InteractionDiagram& diagram)
{
    WorldBox box;
    for (const InteractionCurve& curve : diagram.curves)
        for (const DiagramPoint& point : curve.points)
            box.Hold(point.N, point.M);
    box.Hold(diagram.load.N, diagram.load.M);
    return box;
}

// Fits the world box of the diagram into the chart's frame: what DrawInteractionDiagram
// draws and InteractionDiagramAxes reports share this one mapping.
void MapChart(CMetaFileDrawer& drawer, const InteractionDiagram& diagram)
{
    const WorldBox box = BoxOf(diagram);
    drawer.SetViewport(TruncateToInt(kFrameLeft), TruncateToInt(kFrameBottom), TruncateToInt(kFrameRight),
                       TruncateToInt(kFrameTop));
    drawer.SetWorld(box.left, box.bottom, box.right, box.top, kWorldMargin, kWorldMargin, true);
}

DiagramAxes AxesOf(const CMetaFileDrawer& drawer)
{
    DiagramAxes axes{kFrameLeft, kFrameBottom, kFrameRight, kFrameTop};
    axes.xAtZeroN = drawer.PictureX(0.0);
    axes.xPerN = drawer.PictureX(1.0) - axes.xAtZeroN;
    axes.yAtZeroM = drawer.PictureY(0.0);
    axes.yPerM = drawer.PictureY(1.0) - axes.yAtZeroM;
    return axes;
}

class DiagramPainter {
public:
    explicit DiagramPainter(const InteractionDiagram& diagram) : m_diagram(diagram) {}

    DrawingPicture Paint()
    {
        StartChart(m_drawer, kPictureWidth, kPictureHeight, kTitleHeight, kTextHeight);
        const std::string title = NamedValue(GetText(ChartText::kInteractionDiagram), CheckName(m_diagram.combination));
        m_labels.push_back(CentredLabel(title, kChartTitleFont, kTitleHeight, kPictureWidth / 2.0, kTitleTop));
        if (m_diagram.curves.empty())
            m_labels.push_back(CentredLabel(GetText(InputProblemText::kCalculationRefused), kChartTextFont, kTextHeight,
                                            kPictureWidth / 2.0, kPictureHeight / 2.0));
        else
            PaintChart();
        DrawTexts(m_drawer, m_labels);
        return m_drawer.DetachPicture();
    }

private:
    void PaintChart()
    {
        MapChart(m_drawer, m_diagram);
        m_axes = AxesOf(m_drawer);
        PaintGrid();
        PaintCurves();
        PaintLoad();
        PaintFrame();
        PaintLegend();
    }

    std::vector<AxisTick> ForceTicks() const
    {
        const double low = m_axes.N(kFrameLeft);
        const double high = m_axes.N(kFrameRight);
        return RoundTicks(low, high, kFrameRight - kFrameLeft, UnitOf(kForceGroup),
                          [](const std::string& label) { return TextWidth(label); });
    }

    std::vector<AxisTick> MomentTicks() const
    {
        const double low = m_axes.M(kFrameBottom);
        const double high = m_axes.M(kFrameTop);
        return RoundTicks(low, high, kFrameTop - kFrameBottom, UnitOf(kMomentGroup),
                          [](const std::string&) { return static_cast<double>(kTextHeight); });
    }

    // Grid lines at the ticks, the tick marks and their values outside the frame, and the
    // axes through the origin.
    void PaintGrid()
    {
        for (const AxisTick& tick : ForceTicks()) {
            const double x = m_drawer.PictureX(tick.value);
            m_drawer.SelectPen(kGridPen);
            DrawSegment(m_drawer, {x, kFrameBottom}, {x, kFrameTop});
            m_drawer.SelectPen(kThinPen);
            DrawSegment(m_drawer, {x, kFrameBottom - kTickLength}, {x, kFrameBottom});
            m_labels.push_back(CentredLabel(tick.label, kChartTextFont, kTextHeight, x, kFrameBottom - kTickLength - kLabelGap));
        }
        for (const AxisTick& tick : MomentTicks()) {
            const double y = m_drawer.PictureY(tick.value);
            m_drawer.SelectPen(kGridPen);
            DrawSegment(m_drawer, {kFrameLeft, y}, {kFrameRight, y});
            m_drawer.SelectPen(kThinPen);
            DrawSegment(m_drawer, {kFrameLeft - kTickLength, y}, {kFrameLeft, y});
            m_labels.push_back(RightAlignedLabel(tick.label, kChartTextFont, kTextHeight,
                                                 kFrameLeft - kTickLength - kLabelGap, y + kTextHeight / 2.0));
        }
        m_drawer.SelectPen(kZeroPen);
        DrawSegment(m_drawer, {m_drawer.PictureX(0.0), kFrameBottom}, {m_drawer.PictureX(0.0), kFrameTop});
        DrawSegment(m_drawer, {kFrameLeft, m_drawer.PictureY(0.0)}, {kFrameRight, m_drawer.PictureY(0.0)});
    }

    // Before strengthening first, so that the boundary after it is drawn over it.
    void PaintCurves()
    {
        for (auto curve = m_diagram.curves.rbegin(); curve != m_diagram.curves.rend(); ++curve) {
            if (curve->points.empty())
                continue;
            std::vector<DrawingPoint> line;
            for (const DiagramPoint& point : curve->points)
                line.push_back(m_drawer.ToPicture(point.N, point.M));
            line.push_back(line.front());
            m_drawer.SelectPen(curve->strengthened ? kAfterPen : kBeforePen);
            m_drawer.Polyline(std::move(line));
        }
    }

    RgbColour LoadColour() const { return m_diagram.load.passed ? kPassedGreen : kFailedRed; }

    void PaintLoad()
    {
        DrawDisc(m_drawer, {m_drawer.PictureX(m_diagram.load.N), m_drawer.PictureY(m_diagram.load.M)}, kLoadRadius,
                 LoadColour());
    }

    // The frame over the grid and the curves' ends, and the names of the axes with their
    // units: M above the moment values, N under the force values at the right.
    void PaintFrame()
    {
        m_drawer.SelectPen(kThinPen);
        m_drawer.Polyline({ToPoint({kFrameLeft, kFrameBottom}), ToPoint({kFrameRight, kFrameBottom}),
                           ToPoint({kFrameRight, kFrameTop}), ToPoint({kFrameLeft, kFrameTop}),
                           ToPoint({kFrameLeft, kFrameBottom})});
        const std::string forceName = "N (" + UnitOf(kForceGroup).Text() + ")";
        const std::string momentName = "M (" + UnitOf(kMomentGroup).Text() + ")";
        m_labels.push_back(RightAlignedLabel(forceName, kChartTextFont, kTextHeight, kFrameRight, kAxisNameTop));
        m_labels.push_back(TextLabel(momentName, kChartTextFont, kTextHeight, 20, kFrameTop + kLabelGap + kTextHeight));
    }

    // Row one: the line of each state; row two: the load with the verdict of the check.
    void PaintLegend()
    {
        double x = kFrameLeft;
        const double rowMiddle = kLegendTop - kTextHeight / 2.0;
        for (const InteractionCurve& curve : m_diagram.curves) {
            m_drawer.SelectPen(curve.strengthened ? kAfterPen : kBeforePen);
            DrawSegment(m_drawer, {x, rowMiddle}, {x + kLegendSample, rowMiddle});
            const std::string name =
                GetText(curve.strengthened ? ChartText::kAfterStrengthening : ChartText::kBeforeStrengthening);
            m_labels.push_back(TextLabel(name, kChartTextFont, kTextHeight, x + kLegendSample + kLabelGap, kLegendTop));
            x += kLegendSample + kLabelGap + TextWidth(name) + kLegendColumnGap;
        }
        const double secondTop = kLegendTop - kLegendRowPitch;
        DrawDisc(m_drawer, {kFrameLeft + kLegendSample / 2, secondTop - kTextHeight / 2.0}, kLoadRadius, LoadColour());
        const std::string verdict = GetText(m_diagram.load.passed ? ChartText::kPassed : ChartText::kFailed);
        m_labels.push_back(TextLabel(NamedValue(CheckName(m_diagram.combination), verdict), kChartTextFont, kTextHeight,
                                     kFrameLeft + kLegendSample + kLabelGap, secondTop));
    }

    const InteractionDiagram& m_diagram;
    CMetaFileDrawer m_drawer;
    DiagramAxes m_axes;
    std::vector<Label> m_labels;
};

} // namespace

DrawingPicture DrawInteractionDiagram(const InteractionDiagram& diagram)
{
    return DiagramPainter(diagram).Paint();
}

std::optional<DiagramAxes> InteractionDiagramAxes(const InteractionDiagram& diagram)
{
    if (diagram.curves.empty())
        return std::nullopt;
    CMetaFileDrawer drawer;
    drawer.Create(kPictureWidth, kPictureHeight);
    MapChart(drawer, diagram);
    return AxesOf(drawer);
}
