// Dialog units converted to pixels from the dialog font's average character width (x w / 4)
// and height (y h / 8), as the Windows dialog manager does: the sizes of the dialog
// templates give the default sizes of windows and pictures.
#pragma once

#include <QFont>
#include <QRect>

class QWidget;

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    QRect ToPixels(int x, int y, int width, int height) const;
    QSize Size(int width, int height) const { return {X(width), Y(height)}; }
    int X(int units) const;
    int Y(int units) const;
    // Places a widget at a dialog-unit rectangle; a width or height of 0 keeps its own.
    void Place(QWidget* widget, int x, int y, int width = 0, int height = 0) const;

    // The dialog font: the counterpart of "MS Sans Serif" 8 on this desktop.
    static QFont DialogFont();

private:
    int m_baseWidth;
    int m_baseHeight;
};
