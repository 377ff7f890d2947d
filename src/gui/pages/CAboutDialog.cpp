// About dialog.
#include "CAboutDialog.h"

#include "CHyperLink.h"
#include "CPictureView.h"
#include "shell/AppContext.h"
#include "shell/DialogUnits.h"
#include "shell/Languages.h"
#include "shell/ProgramVersion.h"
#include "shell/QtText.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>

namespace {

constexpr int kCursorSize = 32;
// The fingertip of the pointing hand drawn in link_cursor.svg.
constexpr int kCursorHotX = 11;
constexpr int kCursorHotY = 1;

// Rendered at its own size: a cursor is not scaled with the dialog font.
QCursor LinkCursor()
{
    QImage image(kCursorSize, kCursorSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(QStringLiteral(":/link_cursor.svg")).render(&painter);
    painter.end();
    return QCursor(QPixmap::fromImage(image), kCursorHotX, kCursorHotY);
}

QLabel* NewLabel(QWidget* parent, const QString& text, const QRect& rect)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

CAboutDialog::CAboutDialog(AppContext& context, QWidget* parent) : QDialog(parent)
{
    setFont(DialogUnits::DialogFont());
    const DialogUnits units(font());
    setFixedSize(units.X(375), units.Y(223));
    setWindowTitle(ToQt(GetText(31)));
    CreateLogo(units);
    CreateMakerDetails(units, context);
    CreateIconAndVersion(units);

    auto* ok = new QPushButton(ToQt(GetText(36)), this);
    ok->setGeometry(units.ToPixels(162, 208, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CAboutDialog::CreateLogo(const DialogUnits& units)
{
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setGeometry(units.ToPixels(5, 3, 107, 80));
    auto* logo = new CPictureView(frame);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setGeometry(frame->contentsRect());
    logo->SetSvg(QStringLiteral(":/logo.svg"));
}

void CAboutDialog::CreateMakerDetails(const DialogUnits& units, AppContext& context)
{
    auto* box = new QGroupBox(this);
    box->setGeometry(units.ToPixels(5, 84, 107, 122));
    NewLabel(this, context.makerName, units.ToPixels(7, 94, 102, 12));
    NewLabel(this, context.makerAddress, units.ToPixels(12, 111, 96, 44));
    NewLabel(this, QStringLiteral("Internet :"), units.ToPixels(12, 160, 96, 8));
    CreateLink(context, units.ToPixels(12, 169, 96, 9), context.makerWeb, context.makerWeb,
               QStringLiteral("webLink"));
    NewLabel(this, QStringLiteral("E-mail :"), units.ToPixels(12, 183, 96, 8));
    CreateLink(context, units.ToPixels(12, 192, 96, 9), context.makerEmail, "mailto:" + context.makerEmail,
               QStringLiteral("emailLink"));
}

void CAboutDialog::CreateLink(AppContext& context, const QRect& rect, const QString& text, const QString& target,
                              const QString& name)
{
    auto* link = new CHyperLink(context.prompts, this);
    link->setObjectName(name);
    link->setGeometry(rect);
    link->setText(text);
    link->SetLink(true, target).SetTextColour(QColor(0, 0, 255)).SetUnderline(true).SetLinkCursor(LinkCursor());
}

void CAboutDialog::CreateIconAndVersion(const DialogUnits& units)
{
    auto* icon = new CPictureView(this);
    icon->setGeometry(units.ToPixels(199, 5, 20, 20));
    icon->SetSvg(QStringLiteral(":/app_icon.svg"));
    NewLabel(this, QString::fromLatin1(kVersionLabel), units.ToPixels(231, 5, 129, 8));
}
