// A picture frame: shows either a recorded drawing (the section, a diagram, a strain
// profile) or an SVG picture of the resources, scaled to the frame and keeping its
// proportions (see PicturePainter.h). In a layout it grows with the window from its
// default size, and may shrink to half of it.
#pragma once

#include "drawing/DrawingPicture.h"

#include <QPointF>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QSvgRenderer;

class CPictureView : public QWidget {
    Q_OBJECT

public:
    explicit CPictureView(QWidget* parent = nullptr);
    ~CPictureView() override;

    void SetDrawing(DrawingPicture picture);
    // An SVG of the resources (":/name.svg"); an empty name shows nothing.
    void SetSvg(const QString& resource);

    const DrawingPicture& Drawing() const { return m_drawing; }
    // The point of the drawing, in its logical units (y up), under a point of the view;
    // none outside the drawing or without one.
    std::optional<QPointF> PicturePoint(const QPointF& viewPoint) const;
    // The view's pixels per logical unit of its drawing; 0 without one.
    double PixelsPerUnit() const;
    const QString& Svg() const { return m_svgName; }

    void SetDefaultSize(const QSize& size);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DrawingPicture m_drawing;
    QString m_svgName;
    std::unique_ptr<QSvgRenderer> m_svg;
    QSize m_defaultSize;
};
