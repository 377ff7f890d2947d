// Dialog units to pixels.
#include "DialogUnits.h"

#include <QApplication>
#include <QFontMetrics>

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

QFont DialogUnits::DialogFont()
{
    QFont font = QApplication::font();
    font.setPointSize(8);
    return font;
}
