// Picture frame of the pages.
#include "CPictureView.h"

#include "shell/QtText.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

QColor ToColour(RgbColour c) { return QColor(c.red, c.green, c.blue); }

// Maps the picture's logical units (y up) onto the widget, centred, proportions kept.
class PictureMapping {
public:
    PictureMapping(const DrawingPicture& picture, const QRectF& frame)
        : m_height(picture.height)
    {
        m_scale = std::min(frame.width() / picture.width, frame.height() / picture.height);
        m_left = frame.left() + (frame.width() - m_scale * picture.width) / 2;
        m_top = frame.top() + (frame.height() - m_scale * picture.height) / 2;
    }

    QPointF Map(DrawingPoint p) const { return {m_left + p.x * m_scale, m_top + (m_height - p.y) * m_scale}; }
    double Scale() const { return m_scale; }

private:
    double m_height;
    double m_scale = 1.0;
    double m_left = 0.0;
    double m_top = 0.0;
};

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
    painter.setBrush(Qt::NoBrush);
}

void Paint(QPainter& painter, const DrawingText& text, const PictureMapping& mapping)
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(ToFont(text.font, mapping.Scale()));
    painter.translate(mapping.Map(text.position));
    painter.rotate(-text.font.escapement / 10.0);
    painter.drawText(QPointF(0, painter.fontMetrics().ascent()), ToQt(text.text));
    painter.restore();
}

} // namespace

CPictureView::CPictureView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

CPictureView::~CPictureView() = default;

void CPictureView::SetDrawing(DrawingPicture picture)
{
    m_drawing = std::move(picture);
    m_svg.reset();
    m_svgName.clear();
    update();
}

void CPictureView::SetSvg(const QString& resource)
{
    m_drawing = DrawingPicture();
    m_svgName = resource;
    m_svg = resource.isEmpty() ? nullptr : std::make_unique<QSvgRenderer>(resource);
    if (m_svg)
        m_svg->setAspectRatioMode(Qt::KeepAspectRatio);
    update();
}

void CPictureView::SetDefaultSize(const QSize& size)
{
    m_defaultSize = size;
    updateGeometry();
}

QSize CPictureView::sizeHint() const { return m_defaultSize; }

QSize CPictureView::minimumSizeHint() const { return m_defaultSize.isValid() ? m_defaultSize / 2 : QSize(); }

void CPictureView::PaintDrawing(QPainter& painter) const
{
    if (m_drawing.width <= 0 || m_drawing.height <= 0)
        return;
    const PictureMapping mapping(m_drawing, QRectF(rect()));
    for (const DrawingPrimitive& primitive : m_drawing.primitives)
        std::visit([&](const auto& item) { Paint(painter, item, mapping); }, primitive);
}

void CPictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_svg && m_svg->isValid())
        m_svg->render(&painter, QRectF(rect()));
    else
        PaintDrawing(painter);
}
