// Copying and saving the pictures of the results.
#include "PictureExport.h"

#include "drawing/SvgWriter.h"
#include "pages/PicturePainter.h"
#include "base/FileHelpers.h"
#include "shell/Prompts.h"
#include "shell/QtText.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>

#include <algorithm>

namespace {

// Keys of the language texts: the title of the message boxes, the title of the save dialog and the
// question before replacing one file.
constexpr long kTitle = 512;
constexpr long kDialogTitle = 586;
constexpr long kReplaceOne = 517;

// Logical units of 0.1 mm: 10 000 per metre.
constexpr int kDotsPerMetre = 10000;

const QString kSvgMimeType = QStringLiteral("image/svg+xml");

// Encodes the PNG in memory and hands it back as a byte string, so that the same atomic writer
// takes either a PNG or an SVG document.
std::string PngBytes(const DrawingPicture& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PictureImage(picture).save(&buffer, "PNG");
    return bytes.toStdString();
}

bool IsPng(const QString& path)
{
    return QFileInfo(path).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0;
}

} // namespace

QImage PictureImage(const DrawingPicture& picture)
{
    // A width or height of zero still gives a one-pixel image rather than a null QImage, which
    // could be neither painted nor saved.
    QImage image(std::max(1, picture.width), std::max(1, picture.height), QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The picture is painted over the whole image rectangle, so it fills the image at one pixel
    // per logical unit.
    PaintPicture(painter, picture, QRectF(image.rect()));
    return image;
}

QMimeData* PictureMimeData(const DrawingPicture& picture)
{
    // The object is made here and handed to the caller, who must pass it to an owner or delete it.
    auto* data = new QMimeData;
    data->setImageData(PictureImage(picture));
    data->setData(kSvgMimeType, QByteArray::fromStdString(PictureToSvg(picture)));
    return data;
}

QString SavePictureAs(Prompts& prompts, QWidget* parent, const DrawingPicture& picture, const QString& proposedName)
{
    const auto chosen = prompts.SaveFileName(parent, LanguageText(kDialogTitle),
                                             QStringLiteral("SVG (*.svg);;PNG (*.png)"), QStringLiteral("svg"),
                                             proposedName + QStringLiteral(".svg"));
    if (!chosen)
        return QString();
    const std::string path = ToPath(*chosen);
    // The check for an existing file comes after the dialog; declining the question writes nothing
    // and returns the empty string.
    if (FileExists(path) && !prompts.AskYesNo(parent, LanguageText(kTitle), TextWith(kReplaceOne, {*chosen})))
        return QString();
    // The format follows the chosen name's last suffix, not the dialog's filter: "plan.PNG" gives
    // a PNG, and "plan.png.svg" gives an SVG.
    const std::string bytes = IsPng(*chosen) ? PngBytes(picture) : PictureToSvg(picture);
    const FileWriteResult written = WriteFileAtomically(path, bytes);
    if (!written.ok) {
        prompts.Tell(parent, LanguageText(kTitle), NotSavedMessage(*chosen, written.error), Prompts::Icon::Stop);
        return QString();
    }
    return *chosen;
}
