// Painting recorded pictures.
#include "PicturePainter.h"

#include "shell/QtText.h"

#include <QPainter>

#include <algorithm>

namespace {

// Copies the three channels into an opaque Qt colour.
QColor ToColour(RgbColour c) { return QColor(c.red, c.green, c.blue); }

// The pen width grows with the mapping's scale but never drops below one frame unit, so a width of
// 0.5 at scale 1.5 (0.75) is drawn 1 wide; the Dash pattern is given in pen widths, as Qt's dash
// patterns are.
QPen ToPen(const DrawingPen& pen, double scale)
{
    QPen qpen(ToColour(pen.colour), std::max(1.0, pen.width * scale));
    switch (pen.style) {
    case PenStyle::Solid: qpen.setStyle(Qt::SolidLine); break;
    case PenStyle::DashDot: qpen.setStyle(Qt::DashDotLine); break;
    case PenStyle::Dash: qpen.setDashPattern({4.0, 2.0}); break;
    }
    return qpen;
}

// Each point goes through the mapping, so the polygon is already centred and flipped to y down.
QPolygonF ToPolygon(const std::vector<DrawingPoint>& points, const PictureMapping& mapping)
{
    QPolygonF polygon;
    for (DrawingPoint p : points)
        polygon << mapping.Map(p);
    return polygon;
}

QFont ToFont(const DrawingFont& font, double scale)
{
    QFont qfont(ToQt(font.face));
    // The height is scaled, truncated and kept at least one pixel: a height of 10 at scale 0.05
    // gives 1, not 0.
    qfont.setPixelSize(std::max(1, static_cast<int>(font.height * scale)));
    qfont.setWeight(static_cast<QFont::Weight>(font.weight));
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    return qfont;
}

void Paint(QPainter& painter, const DrawingPolyline& line, const PictureMapping& mapping)
{
    painter.setPen(ToPen(line.pen, mapping.Scale()));
    painter.drawPolyline(ToPolygon(line.points, mapping));
}

void Paint(QPainter& painter, const DrawingPolygon& polygon, const PictureMapping& mapping)
{
    painter.setPen(ToPen(polygon.pen, mapping.Scale()));
    painter.setBrush(ToColour(polygon.brush));
    painter.drawPolygon(ToPolygon(polygon.points, mapping));
    // The painter is left without a fill, so the polygon's brush does not carry into later
    // drawing.
    painter.setBrush(Qt::NoBrush);
}

void Paint(QPainter& painter, const DrawingText& text, const PictureMapping& mapping)
{
    // Font, translation and rotation apply to this text only; restore hands the next primitive the
    // painter as it was.
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(ToFont(text.font, mapping.Scale()));
    painter.translate(mapping.Map(text.position));
    // The escapement counts tenths of a degree, turning counter-clockwise in the y-up picture;
    // rotate turns clockwise on the y-down frame, hence the minus sign: 900 becomes -90, text
    // running upward.
    painter.rotate(-text.font.escapement / 10.0);
    // The position is the text's top; drawText takes a baseline, so the text moves down by the
    // font's ascent.
    painter.drawText(QPointF(0, painter.fontMetrics().ascent()), ToQt(text.text));
    painter.restore();
}

} // namespace

PictureMapping::PictureMapping(const DrawingPicture& picture, const QRectF& frame) : m_height(picture.height)
{
    // The smaller ratio lets the whole picture fit; e.g. a 100 x 50 picture in a 400 x 400 frame
    // gets scale 4, left margin 0 and top margin (400 - 200) / 2 = 100.
    m_scale = std::min(frame.width() / picture.width, frame.height() / picture.height);
    m_left = frame.left() + (frame.width() - m_scale * picture.width) / 2;
    m_top = frame.top() + (frame.height() - m_scale * picture.height) / 2;
}

void PaintPicture(QPainter& painter, const DrawingPicture& picture, const QRectF& frame)
{
    // The mapping divides by both sizes, so a picture with a zero or negative size stops here.
    if (picture.width <= 0 || picture.height <= 0)
        return;
    const PictureMapping mapping(picture, frame);
    for (const DrawingPrimitive& primitive : picture.primitives)
        std::visit([&](const auto& item) { Paint(painter, item, mapping); }, primitive);
}
