// Paints a recorded picture (DrawingPicture) with a QPainter: the picture views of the
// windows and the pictures they export share it.
#pragma once

#include "drawing/DrawingPicture.h"

#include <QPointF>
#include <QRectF>

class QPainter;

// Maps the picture's logical units (y up) onto a frame (y down), centred, proportions
// kept, and back.
class PictureMapping {
public:
    PictureMapping(const DrawingPicture& picture, const QRectF& frame);

    QPointF Map(DrawingPoint p) const { return Map(p.x, p.y); }
    QPointF Map(double x, double y) const { return {m_left + x * m_scale, m_top + (m_height - y) * m_scale}; }
    // The picture point, in logical units, at a point of the frame.
    QPointF Unmap(const QPointF& p) const { return {(p.x() - m_left) / m_scale, m_height - (p.y() - m_top) / m_scale}; }
    // Frame units per logical unit.
    double Scale() const { return m_scale; }

private:
    double m_height;
    double m_scale = 1.0;
    double m_left = 0.0;
    double m_top = 0.0;
};

// Paints the primitives in order into the frame; a picture without a size paints nothing.
void PaintPicture(QPainter& painter, const DrawingPicture& picture, const QRectF& frame);
