// Results window.
#include "CResultsDialog.h"

#include "CElsResultsPage.h"
#include "CEluResultsPage.h"
#include "CShearResultsPage.h"
#include "SaveCommand.h"
#include "engine/CheckVerdict.h"
#include "pages/CHyperLink.h"
#include "project/CProjectData.h"
#include "shell/AppContext.h"
#include "shell/DialogUnits.h"
#include "shell/Languages.h"
#include "shell/QtText.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>

namespace {

constexpr long kTitle = 7;
constexpr long kSaveButton = 506;
constexpr long kTabTexts[] = {224, 225, 226, 241};
const QColor kPassedColour(0, 128, 0);
const QColor kFailedColour(128, 0, 0);

// The page on show when the window opens.
constexpr int kServicePage = 0;

// Layout in dialog units: tabs over the pages, the verdict and the buttons below; the
// window grows downwards when a verdict takes more lines than the icon is high.
constexpr int kWidth = 400;
constexpr int kBottomY = 260;
constexpr int kIconSide = 20;
constexpr int kMessageX = 30;
constexpr int kMessageWidth = 252;
constexpr int kBottomMargin = 2;

// The check each page shows, in page order.
constexpr Check kPageChecks[] = {Check::Service, Check::Fundamental, Check::Accidental, Check::Shear};

} // namespace

CResultsDialog::CResultsDialog(AppContext& context, QWidget* parent) : QDialog(parent), m_context(context)
{
    setWindowTitle(ToQt(GetText(kTitle)));
    setFont(DialogUnits::DialogFont());
    CreatePages();
    CreateVerdict();
    CreateButtons();
    ShowPage(kServicePage);
}

void CResultsDialog::CreatePages()
{
    const DialogUnits units(font());
    m_tabs = new QTabBar(this);
    m_tabs->setGeometry(units.ToPixels(4, 4, 392, 14));
    const QRect frame = units.ToPixels(4, 18, 392, 236);
    auto* body = new QFrame(this);
    body->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    body->setGeometry(frame);

    const CProjectData& project = m_context.project;
    m_pages = {new CElsResultsPage(project, m_context.prompts, this),
               new CEluResultsPage(project, project.Elu, project.EluBefore, this),
               new CEluResultsPage(project, project.EluA, project.EluABefore, this),
               new CShearResultsPage(project, m_context.prompts, this)};
    const char* names[] = {"servicePage", "fundamentalPage", "accidentalPage", "shearPage"};
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        m_pages[i]->setObjectName(QString::fromLatin1(names[i]));
        m_pages[i]->setGeometry(frame);
        m_pages[i]->hide();
        m_tabs->addTab(ToQt(GetText(kTabTexts[i])));
    }
    connect(m_tabs, &QTabBar::currentChanged, this, &CResultsDialog::ShowPage);
}

void CResultsDialog::CreateVerdict()
{
    const DialogUnits units(font());
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("verdictIcon"));
    const QRect iconArea = units.ToPixels(6, kBottomY, kIconSide, kIconSide);
    m_icon->setGeometry(iconArea);
    const int side = std::min(m_icon->width(), m_icon->height());
    const QIcon& icon = m_context.project.bVerifOk != 0 ? m_context.passedIcon : m_context.failedIcon;
    m_icon->setPixmap(icon.pixmap(side, side));

    m_message = new CHyperLink(m_context.prompts, this);
    m_message->setObjectName(QStringLiteral("verdictMessage"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_message->SetBold(true);
    // The first line beside the middle of the icon, the others below it.
    const int width = units.X(kMessageWidth);
    const int lineHeight = m_message->fontMetrics().height();
    const int top = iconArea.center().y() - lineHeight / 2;
    const int height = std::max(lineHeight, TallestMessage(width));
    m_message->setGeometry(units.X(kMessageX), top, width, height);
    setFixedSize(units.X(kWidth), std::max(iconArea.bottom(), top + height) + units.Y(kBottomMargin));
}

// As tall as the longest verdict of the four pages, so that switching tabs neither cuts
// a verdict nor resizes the window.
int CResultsDialog::TallestMessage(int width)
{
    int height = 0;
    for (Check check : kPageChecks) {
        m_message->setText(ToQt(VerdictOfCheck(m_context.project, check)));
        height = std::max(height, m_message->heightForWidth(width));
    }
    return height;
}

void CResultsDialog::CreateButtons()
{
    const DialogUnits units(font());
    auto* save = new QPushButton(ToQt(GetText(kSaveButton)), this);
    save->setObjectName(QStringLiteral("saveButton"));
    save->setAutoDefault(false);
    save->setGeometry(units.ToPixels(288, kBottomY + 3, 50, 14));
    connect(save, &QPushButton::clicked, this, [this] { SaveProjectAndNote(m_context, this, NoteDateText()); });
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    ok->setGeometry(units.ToPixels(342, kBottomY + 3, 50, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CResultsDialog::ShowPage(int index)
{
    if (index < 0 || index >= static_cast<int>(m_pages.size()))
        return;
    if (m_current)
        m_current->hide();
    m_current = m_pages[static_cast<std::size_t>(index)];
    m_current->show();
    UpdateMessage(index);
}

void CResultsDialog::UpdateMessage(int page)
{
    const Check check = kPageChecks[static_cast<std::size_t>(page)];
    m_message->setText(ToQt(VerdictOfCheck(m_context.project, check)));
    m_message->SetTextColour(CheckPassed(m_context.project, check) ? kPassedColour : kFailedColour);
}
