// Results window.
#include "CResultsDialog.h"

#include "CElsResultsPage.h"
#include "CEluResultsPage.h"
#include "CShearResultsPage.h"
#include "SaveCommand.h"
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

enum Page { kServicePage, kFundamentalPage, kAccidentalPage, kShearPage };

// Layout in dialog units: tabs over the pages, the verdict and the buttons below.
constexpr int kWidth = 400;
constexpr int kHeight = 282;
constexpr int kBottomY = 260;

struct Verdict {
    const std::string& message;
    bool passed;
};

// When the section already failed before strengthening, that is the verdict that counts.
Verdict Choose(bool checksBefore, const std::string& message, bool passed, const std::string& beforeMessage,
               bool beforePassed)
{
    if (checksBefore && !beforePassed)
        return {beforeMessage, false};
    return {message, passed};
}

Verdict PageVerdict(const CProjectData& p, int page)
{
    const bool before = p.SectionPosition == 1;
    switch (page) {
    case kServicePage:
        return Choose(before, p.Els.VerifELSMessage, p.Els.bOk != 0, p.ElsBefore.VerifELSMessage,
                      p.ElsBefore.bOk != 0);
    case kFundamentalPage:
        return Choose(before, p.Elu.VerifELUMessage, p.Elu.bOk != 0, p.EluBefore.VerifELUMessage,
                      p.EluBefore.bOk != 0);
    case kAccidentalPage:
        return Choose(before, p.EluA.VerifELUMessage, p.EluA.bOk != 0, p.EluABefore.VerifELUMessage,
                      p.EluABefore.bOk != 0);
    default:
        return {p.Elu.VerifELUTMessage, p.Elu.bShearOk != 0};
    }
}

} // namespace

CResultsDialog::CResultsDialog(AppContext& context, QWidget* parent) : QDialog(parent), m_context(context)
{
    setWindowTitle(ToQt(GetText(kTitle)));
    setFont(DialogUnits::DialogFont());
    const DialogUnits units(font());
    setFixedSize(units.X(kWidth), units.Y(kHeight));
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
    m_icon->setGeometry(units.ToPixels(6, kBottomY, 20, 20));
    const int side = std::min(m_icon->width(), m_icon->height());
    const QIcon& icon = m_context.project.bVerifOk != 0 ? m_context.passedIcon : m_context.failedIcon;
    m_icon->setPixmap(icon.pixmap(side, side));

    m_message = new CHyperLink(m_context.prompts, this);
    m_message->setObjectName(QStringLiteral("verdictMessage"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_message->setGeometry(units.ToPixels(30, kBottomY - 1, 252, 22));
    m_message->SetBold(true);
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
    const Verdict verdict = PageVerdict(m_context.project, page);
    m_message->setText(ToQt(verdict.message));
    m_message->SetTextColour(verdict.passed ? kPassedColour : kFailedColour);
}
