// About dialog.
#include "CAboutDialog.h"

#include "CHyperLink.h"
#include "CPictureView.h"
#include "shell/AppContext.h"
#include "shell/DialogUnits.h"
#include "shell/ProgramVersion.h"
#include "shell/QtText.h"

#include <QBoxLayout>
#include <QGridLayout>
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

// The default size of the dialog, of the logo and of the icon, and the gaps between the
// maker's details, in dialog units.
constexpr int kDefaultWidth = 375;
constexpr int kDefaultHeight = 223;
constexpr int kLogoWidth = 107;
constexpr int kLogoHeight = 80;
constexpr int kIconSide = 20;
constexpr int kDetailsGap = 5;

QLabel* NewLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// The logo above the maker's details on the left, the icon and version at the top right,
// OK centred at the bottom.
CAboutDialog::CAboutDialog(AppContext& context, QWidget* parent) : QDialog(parent)
{
    setFont(DialogUnits::DialogFont());
    const DialogUnits units(font());
    setWindowTitle(LanguageText(31));
    auto* grid = new QGridLayout(this);
    grid->addWidget(CreateLogo(units), 0, 0);
    grid->addWidget(CreateMakerDetails(units, context), 1, 0);
    grid->addLayout(CreateIconAndVersion(units), 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    auto* ok = new QPushButton(LanguageText(36), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(ok, 2, 0, 1, 2, Qt::AlignHCenter);
    resize(units.Size(kDefaultWidth, kDefaultHeight).expandedTo(sizeHint()));
}

QWidget* CAboutDialog::CreateLogo(const DialogUnits& units)
{
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* logo = new CPictureView(frame);
    logo->setObjectName(QStringLiteral("logo"));
    logo->SetDefaultSize(units.Size(kLogoWidth, kLogoHeight));
    logo->SetSvg(QStringLiteral(":/logo.svg"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(logo);
    return frame;
}

QGroupBox* CAboutDialog::CreateMakerDetails(const DialogUnits& units, AppContext& context)
{
    auto* box = new QGroupBox(this);
    auto* details = new QVBoxLayout(box);
    details->addWidget(NewLabel(this, context.makerName));
    details->addSpacing(units.Y(kDetailsGap));
    details->addWidget(NewLabel(this, context.makerAddress));
    details->addSpacing(units.Y(kDetailsGap));
    details->addWidget(NewLabel(this, QStringLiteral("Internet :")));
    details->addWidget(CreateLink(context, context.makerWeb, context.makerWeb, QStringLiteral("webLink")));
    details->addSpacing(units.Y(kDetailsGap));
    details->addWidget(NewLabel(this, QStringLiteral("E-mail :")));
    details->addWidget(CreateLink(context, context.makerEmail, "mailto:" + context.makerEmail,
                                  QStringLiteral("emailLink")));
    details->addStretch();
    return box;
}

QWidget* CAboutDialog::CreateLink(AppContext& context, const QString& text, const QString& target,
                                  const QString& name)
{
    auto* link = new CHyperLink(context.prompts, this);
    link->setObjectName(name);
    link->setText(text);
    link->SetLink(true, target).SetTextColour(QColor(0, 0, 255)).SetUnderline(true).SetLinkCursor(LinkCursor());
    return link;
}

QLayout* CAboutDialog::CreateIconAndVersion(const DialogUnits& units)
{
    auto* icon = new CPictureView(this);
    icon->setFixedSize(units.Size(kIconSide, kIconSide));
    icon->SetSvg(QStringLiteral(":/app_icon.svg"));
    auto* line = new QHBoxLayout;
    line->addWidget(icon, 0, Qt::AlignTop);
    line->addWidget(NewLabel(this, QString::fromLatin1(kVersionLabel)), 0, Qt::AlignTop);
    line->addStretch();
    auto* column = new QVBoxLayout;
    column->addLayout(line);
    column->addStretch();
    return column;
}
