// Reading an interaction diagram under the mouse.
#include "DiagramHover.h"

#include "ResultPageParts.h"
#include "drawing/ChartTexts.h"
#include "project/CUnitTable.h"
#include "shell/QtText.h"

#include <cmath>

namespace {

constexpr long kPointText = 589;
constexpr long kLoadText = 588;

// The marking ring, in logical units.
constexpr double kRingRadius = 18.0;
constexpr int kRingSides = 24;
const DrawingPen kRingPen{PenStyle::Solid, 3, RgbColour{0, 0, 0}};

double SquaredDistance(const QPointF& a, const QPointF& b)
{
    const QPointF d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}

// A value with its unit; a unit without a symbol leaves no trailing blank.
QString Value(int group, double value) { return WithUnit(group, value).trimmed(); }

} // namespace

std::optional<DiagramHit> HitDiagram(const InteractionDiagram& diagram, const DiagramAxes& axes,
                                     const QPointF& picturePoint, double reach)
{
    std::optional<DiagramHit> hit;
    double nearest = 0.0;
    // Of points at the same distance, the first one considered is kept.
    const auto consider = [&](double N, double M, const auto& describe) {
        const QPointF at(axes.X(N), axes.Y(M));
        const double distance = SquaredDistance(at, picturePoint);
        if (distance <= reach * reach && (!hit || distance < nearest)) {
            nearest = distance;
            hit = DiagramHit{at, describe()};
        }
    };
    if (diagram.curves.empty())
        return hit;
    // In the order they are seen, from the top: the load over the curves, the curve after
    // strengthening over the one before it where they meet.
    consider(diagram.load.N, diagram.load.M, [&] { return LoadPointText(diagram.load); });
    for (const InteractionCurve& curve : diagram.curves)
        for (const DiagramPoint& point : curve.points)
            consider(point.N, point.M, [&] { return DiagramPointText(curve, point); });
    return hit;
}

QString DiagramPointText(const InteractionCurve& curve, const DiagramPoint& point)
{
    const long state = curve.strengthened ? ChartText::kAfterStrengthening : ChartText::kBeforeStrengthening;
    return TextWith(kPointText, {LanguageText(state), Value(kForceGroup, point.N), Value(kMomentGroup, point.M),
                                 Value(kStrainGroup, point.pivot.strain), Value(kDistanceGroup, point.pivot.level)});
}

QString LoadPointText(const LoadPoint& load)
{
    return TextWith(kLoadText, {Value(kForceGroup, load.N), Value(kMomentGroup, load.M)});
}

DrawingPicture MarkedPicture(DrawingPicture picture, const QPointF& at)
{
    constexpr double kPi = 3.14159265358979323846;
    DrawingPolyline ring{kRingPen, {}};
    for (int i = 0; i <= kRingSides; ++i) {
        const double angle = 2.0 * kPi * i / kRingSides;
        ring.points.push_back({static_cast<int>(std::lround(at.x() + kRingRadius * std::cos(angle))),
                               static_cast<int>(std::lround(at.y() + kRingRadius * std::sin(angle)))});
    }
    picture.primitives.emplace_back(std::move(ring));
    return picture;
}
