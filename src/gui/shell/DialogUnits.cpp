// Dialog units to pixels.
#include "DialogUnits.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

namespace {

// Average character width as the dialog manager measures it: the width of the alphabet in
// both cases over 26, rounded half up, halved.
int AverageCharWidth(const QFontMetrics& metrics)
{
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return (alphabet / 26 + 1) / 2;
}

} // namespace

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    m_baseWidth = AverageCharWidth(metrics);
    m_baseHeight = metrics.height();
}

// Rounded to the nearest pixel, as the dialog manager's MulDiv does.
int DialogUnits::X(int units) const { return (2 * units * m_baseWidth + 4) / 8; }

int DialogUnits::Y(int units) const { return (2 * units * m_baseHeight + 8) / 16; }

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const
{
    return QRect(X(x), Y(y), X(width), Y(height));
}

void DialogUnits::Place(QWidget* widget, int x, int y, int width, int height) const
{
    if (width == 0 || height == 0)
        widget->adjustSize();
    const QSize size(width ? X(width) : widget->width(), height ? Y(height) : widget->height());
    widget->setGeometry(QRect(QPoint(X(x), Y(y)), size));
}

QFont DialogUnits::DialogFont()
{
    QFont font = QApplication::font();
    font.setPointSize(8);
    return font;
}
