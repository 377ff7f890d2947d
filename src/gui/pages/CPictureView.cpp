// Picture frame of the pages.
#include "CPictureView.h"

#include "PicturePainter.h"

#include <QPainter>
#include <QSvgRenderer>

CPictureView::CPictureView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

CPictureView::~CPictureView() = default;

void CPictureView::SetDrawing(DrawingPicture picture)
{
    // A drawing and an SVG exclude each other: setting one clears the other.
    m_drawing = std::move(picture);
    m_svg.reset();
    m_svgName.clear();
    update();
}

void CPictureView::SetSvg(const QString& resource)
{
    m_drawing = DrawingPicture();
    m_svgName = resource;
    // An empty resource name leaves no renderer, so paintEvent draws the drawing, which was just
    // reset to empty.
    m_svg = resource.isEmpty() ? nullptr : std::make_unique<QSvgRenderer>(resource);
    if (m_svg)
        m_svg->setAspectRatioMode(Qt::KeepAspectRatio);
    update();
}

void CPictureView::SetDefaultSize(const QSize& size)
{
    m_defaultSize = size;
    // Makes layouts read sizeHint again.
    updateGeometry();
}

QSize CPictureView::sizeHint() const { return m_defaultSize; }

// Half the default in each direction, so a default of 200×168 gives 100×84. With no valid default
// the size is invalid, which sets no minimum.
QSize CPictureView::minimumSizeHint() const { return m_defaultSize.isValid() ? m_defaultSize / 2 : QSize(); }

std::optional<QPointF> CPictureView::PicturePoint(const QPointF& viewPoint) const
{
    // Without a drawing of positive width and height there is no mapping, so PicturePoint returns
    // no point and PixelsPerUnit returns 0.0.
    if (m_drawing.width <= 0 || m_drawing.height <= 0)
        return std::nullopt;
    const QPointF p = PictureMapping(m_drawing, QRectF(rect())).Unmap(viewPoint);
    // Points that map outside the picture's bounds, such as points in the margins, give no point.
    if (p.x() < 0 || p.y() < 0 || p.x() > m_drawing.width || p.y() > m_drawing.height)
        return std::nullopt;
    return p;
}

double CPictureView::PixelsPerUnit() const
{
    if (m_drawing.width <= 0 || m_drawing.height <= 0)
        return 0.0;
    return PictureMapping(m_drawing, QRectF(rect())).Scale();
}

void CPictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // An SVG that failed to load falls through to painting the drawing.
    if (m_svg && m_svg->isValid())
        m_svg->render(&painter, QRectF(rect()));
    else
        PaintPicture(painter, m_drawing, QRectF(rect()));
}
