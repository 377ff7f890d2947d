// Reading an interaction diagram under the mouse: the point of a curve, or the load,
// nearest to a point of the picture, what it says, and a ring that marks it.
#pragma once

#include "drawing/DrawInteractionDiagram.h"
#include "engine/InteractionDiagram.h"

#include <QPointF>
#include <QString>

#include <optional>

// A point of the diagram found under the mouse: where it is drawn, in the picture's
// logical units, and its values in words.
struct DiagramHit {
    QPointF at;
    QString text;
};

// The nearest of the load and the points of the curves to a picture point, when it lies
// within reach (logical units); none farther.
std::optional<DiagramHit> HitDiagram(const InteractionDiagram& diagram, const DiagramAxes& axes,
                                     const QPointF& picturePoint, double reach);

// "After strengthening: N = ..., M = ...; pivot: strain ... at z = ..." in the current units.
QString DiagramPointText(const InteractionCurve& curve, const DiagramPoint& point);
QString LoadPointText(const LoadPoint& load);

// The picture with a ring drawn around a point of it.
DrawingPicture MarkedPicture(DrawingPicture picture, const QPointF& at);
