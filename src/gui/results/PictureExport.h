// Taking a picture of the results out of the program: onto the clipboard, as an image and
// as SVG, and into an SVG or PNG file.
#pragma once

#include "drawing/DrawingPicture.h"

#include <QImage>
#include <QString>

class Prompts;
class QMimeData;
class QWidget;

// The picture on white at one pixel per logical unit, 0.1 mm: 254 dots per inch, which
// the image records so that a document shows it at the picture's own size.
QImage PictureImage(const DrawingPicture& picture);

// What the clipboard gets: the image, and the SVG document as image/svg+xml.
QMimeData* PictureMimeData(const DrawingPicture& picture);

// Asks for a file, proposing proposedName in the current folder; a name ending in ".png"
// (in any case) gets a PNG image, any other an SVG document. Asks before replacing a
// file, writes it whole or not at all, and tells a failure. The path written, or an empty
// string when nothing was.
QString SavePictureAs(Prompts& prompts, QWidget* parent, const DrawingPicture& picture, const QString& proposedName);
