// About dialog.
#include "CAboutDialog.h"

#include "CPictureView.h"
#include "shell/DialogUnits.h"
#include "shell/ProgramVersion.h"
#include "shell/QtText.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr long kTitle = 31;
constexpr long kOk = 36;
constexpr long kWhatItChecks = 461;
constexpr long kLicence = 462;
constexpr long kSource = 463;

// The default size of the dialog, of the logo and of the icon, and the gap between the
// program's details, in dialog units.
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

// The logo with the icon and version beside it, the program's details below across the
// dialog, OK centred at the bottom.
CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent)
{
    setFont(DialogUnits::DialogFont());
    const DialogUnits units(font());
    setWindowTitle(LanguageText(kTitle));
    auto* grid = new QGridLayout(this);
    grid->addWidget(CreateLogo(units), 0, 0);
    grid->addLayout(CreateIconAndVersion(units), 0, 1);
    grid->addWidget(CreateProgramDetails(units), 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    auto* ok = new QPushButton(LanguageText(kOk), this);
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

// Only what the program's own files record: no address, site or mail is made up.
QGroupBox* CAboutDialog::CreateProgramDetails(const DialogUnits& units)
{
    auto* box = new QGroupBox(this);
    auto* details = new QVBoxLayout(box);
    // One line each: the dialog is as wide as the longest, never cut at its smallest.
    for (long key : {kWhatItChecks, kLicence, kSource}) {
        details->addWidget(NewLabel(this, LanguageText(key)));
        if (key == kWhatItChecks)
            details->addSpacing(units.Y(kDetailsGap));
    }
    details->addStretch();
    return box;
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
