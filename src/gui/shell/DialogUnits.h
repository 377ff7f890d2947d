// Dialog units converted to pixels from the dialog font's average character width (x w / 4)
// and height (y h / 8), as the Windows dialog manager does: the sizes of the dialog
// templates give the default sizes of windows and pictures.
#pragma once

#include <QFont>
#include <QSize>

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    QSize Size(int width, int height) const { return {X(width), Y(height)}; }
    int X(int units) const;
    int Y(int units) const;

    // The dialog font: the counterpart of "MS Sans Serif" 8 on this desktop.
    static QFont DialogFont();

private:
    int m_baseWidth;
    int m_baseHeight;
};
