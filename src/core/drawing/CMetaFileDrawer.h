// Records a vector picture (DrawingPicture) in logical units of 0.1 mm, y pointing up,
// and maps world coordinates in metres onto a rectangle of it.
#pragma once

#include "DrawingPicture.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Truncation toward zero, as a cast does; values beyond the int range (a world box
// without extent gives infinite scales) are clamped instead, and NaN gives 0.
int TruncateToInt(double value);

class CMetaFileDrawer {
public:
    // Starts a new empty picture of width x height logical units with the default pen
    // (solid black, 1 unit), brush (white) and font; the viewport becomes the whole
    // picture and the fonts added so far are kept. False when a size is not positive.
    bool Create(int width, int height);

    // The viewport is the picture rectangle that SetWorld fits the world box into:
    // (x0, y0) receives the lower-left corner of the world box, (x1, y1) its upper-right.
    void ResetViewport();
    void SetViewport(int x0, int y0, int x1, int y1);
    // Widens the world box by the margins (percent of its extent on each side) and maps it
    // onto the viewport: stretched to fill it when anisotropic, else with one scale for
    // both axes and centred along the axis that has room to spare.
    void SetWorld(double xMin, double yMin, double xMax, double yMax, double xMarginPercent,
                  double yMarginPercent, bool anisotropic);
    // The picture point of a world point, each coordinate truncated toward zero.
    DrawingPoint ToPicture(double x, double y) const;
    // The same coordinates before truncation, for arithmetic in picture units that ends in
    // one truncation (an int sum of truncated values could overflow).
    double PictureX(double x) const { return m_x.Map(x); }
    double PictureY(double y) const { return m_y.Map(y); }

    void SelectPen(const DrawingPen& pen);
    void SelectBrush(RgbColour colour);
    // False, and nothing changed, when the key is already taken. The angle of the
    // baseline is in degrees, counter-clockwise.
    bool AddFont(std::int16_t key, const std::string& face, int height, int weight, bool italic, bool underline,
                 double angle);
    // False when no font has the key; the selected font is then kept.
    bool SelectFont(std::int16_t key);

    // World coordinates. LineTo draws from the current position with the current pen;
    // successive LineTo calls make one polyline.
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    // Picture coordinates.
    void Polyline(std::vector<DrawingPoint> points);
    void Polygon(std::vector<DrawingPoint> points);
    // The rectangle between two opposite corners, as a polygon.
    void Rectangle(int x0, int y0, int x1, int y1);
    // Text with the selected font, its top-left corner at the picture point.
    void TextAt(int x, int y, const std::string& text);
    // A whole number at a world point.
    void NumberAt(double x, double y, long number);

    // Ends the recording: later drawing calls record nothing.
    void Close();
    // The picture, closed first if need be; the drawer is left without one.
    DrawingPicture DetachPicture();

private:
    struct AxisMapping {
        double scale = 1.0;
        double offset = 0.0;
        double Map(double value) const { return value * scale + offset; }
    };

    void Record(DrawingPrimitive primitive);

    DrawingPicture m_picture;
    bool m_recording = false;
    int m_viewportX0 = 0, m_viewportY0 = 0, m_viewportX1 = 0, m_viewportY1 = 0;
    AxisMapping m_x;
    AxisMapping m_y;
    DrawingPen m_pen;
    RgbColour m_brush{255, 255, 255};
    DrawingFont m_font;
    std::map<std::int16_t, DrawingFont> m_fonts;
    DrawingPoint m_position;
    bool m_polylineOpen = false; // the last primitive is the polyline LineTo extends
};
