// Results window.
#include "CResultsDialog.h"

#include "CDiagramResultsPage.h"
#include "CElsResultsPage.h"
#include "CEluResultsPage.h"
#include "CShearResultsPage.h"
#include "SaveCommand.h"
#include "drawing/ChartTexts.h"
#include "engine/InputCheck.h"
#include "project/EditHistory.h"
#include "pages/CHyperLink.h"
#include "project/CProjectData.h"
#include "shell/AppContext.h"
#include "shell/DialogUnits.h"
#include "shell/QtText.h"
#include "shell/TabCycling.h"
#include "shell/VerdictLook.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {

constexpr long kTitle = 7;
constexpr long kSaveButton = 506;
constexpr long kOutOfDate = 466;
constexpr long kTabTexts[] = {224, 225, 226, 241, ChartText::kInteractionDiagram};
const char* const kPageNames[] = {"servicePage", "fundamentalPage", "accidentalPage", "shearPage", "diagramPage"};
const QColor kBannerColour(255, 236, 179);

// The check of each page with a check of its own, in page order; the diagram page shows
// the verdict of the diagram on show.
constexpr Check kPageChecks[] = {Check::Service, Check::Fundamental, Check::Accidental, Check::Shear};

// Sizes in dialog units: the icon, and the window at first, large enough for the lists
// and the pictures side by side.
constexpr int kIconSide = 20;
constexpr int kDefaultWidth = 680;
constexpr int kDefaultHeight = 330;

} // namespace

CResultsDialog::CResultsDialog(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_verified(context.project)
{
    // A window of its own, not a dialog kept over the inputs: both can be seen side by side.
    setWindowFlag(Qt::Window);
    setFont(DialogUnits::DialogFont());
    setSizeGripEnabled(true);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(CreateVerdict(), 1);
    bottom->addLayout(CreateButtons());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateBanner());
    layout->addWidget(CreatePages(), 1);
    layout->addLayout(bottom);
    UpdateTexts();
    AddTabCycling(*this, [this](int step) {
        m_tabs->setCurrentIndex(NeighbourIndex(m_tabs->currentIndex(), step, m_tabs->count()));
    });
    const DialogUnits units(font());
    resize(sizeHint().expandedTo(units.Size(kDefaultWidth, kDefaultHeight)));
    UpdateMessage();
}

void CResultsDialog::ShowLatestVerification()
{
    m_verified = m_context.project;
    Refill();
}

void CResultsDialog::Refill()
{
    const int page = m_tabs->currentIndex();
    QWidget* previous = m_tabs;
    // The layout hands back the item that held the old pages: it is ours to free.
    delete layout()->replaceWidget(previous, CreatePages());
    delete previous;
    m_tabs->setCurrentIndex(page);
    UpdateTexts();
    ShowVerdictIcon();
    m_message->setMinimumHeight(TallestMessage(m_message->width()));
    UpdateMessage();
    FollowInputs();
}

void CResultsDialog::FollowInputs()
{
    m_current = TakeSnapshot(m_verified) == TakeSnapshot(m_context.project);
    m_banner->setVisible(!m_current);
    m_save->setEnabled(m_current);
    m_save->setToolTip(m_current ? QString() : m_banner->text());
}

void CResultsDialog::UpdateTexts()
{
    setWindowTitle(LanguageText(kTitle));
    m_banner->setText(LanguageText(kOutOfDate));
    m_save->setText(LanguageText(kSaveButton));
}

QLabel* CResultsDialog::CreateBanner()
{
    m_banner = new QLabel(this);
    m_banner->setObjectName(QStringLiteral("outOfDateBanner"));
    m_banner->setWordWrap(true);
    m_banner->setAutoFillBackground(true);
    QPalette palette = m_banner->palette();
    palette.setColor(QPalette::Window, kBannerColour);
    palette.setColor(QPalette::WindowText, VerdictColour(VerdictState::Failed));
    m_banner->setPalette(palette);
    QFont bold = m_banner->font();
    bold.setBold(true);
    m_banner->setFont(bold);
    const DialogUnits units(font());
    m_banner->setContentsMargins(units.X(4), units.Y(2), units.X(4), units.Y(2));
    m_banner->hide();
    return m_banner;
}

QWidget* CResultsDialog::CreatePages()
{
    const CProjectData& project = m_verified;
    m_diagrams = new CDiagramResultsPage(project, m_context.prompts);
    QWidget* pages[] = {new CElsResultsPage(project, m_context.prompts),
                        new CEluResultsPage(project, Combination::Fundamental),
                        new CEluResultsPage(project, Combination::Accidental),
                        new CShearResultsPage(project, m_context.prompts), m_diagrams};
    m_tabs = new QTabWidget(this);
    // Every tab's whole text is on show: the window is never narrower than the tabs.
    m_tabs->tabBar()->setUsesScrollButtons(false);
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        pages[i]->setObjectName(QString::fromLatin1(kPageNames[i]));
        m_tabs->addTab(pages[i], LanguageText(kTabTexts[i]));
    }
    // The service-state page is on show when the window opens.
    m_tabs->setCurrentIndex(0);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CResultsDialog::UpdateMessage);
    connect(m_diagrams, &CDiagramResultsPage::ShownCheckChanged, this, &CResultsDialog::UpdateMessage);
    return m_tabs;
}

// The icon, and beside it the verdict, its first line level with the icon's middle.
QLayout* CResultsDialog::CreateVerdict()
{
    const DialogUnits units(font());
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("verdictIcon"));
    const QSize iconSize = units.Size(kIconSide, kIconSide);
    m_icon->setFixedSize(iconSize);
    ShowVerdictIcon();

    m_message = new CHyperLink(m_context.prompts, this);
    m_message->setObjectName(QStringLiteral("verdictMessage"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_message->SetBold(true);
    const int lineHeight = m_message->fontMetrics().height();
    const int top = std::max(0, (iconSize.height() - lineHeight) / 2);
    m_message->setContentsMargins(0, top, 0, 0);
    m_symbol = new QLabel(this);
    m_symbol->setObjectName(QStringLiteral("verdictSymbol"));
    m_symbol->setFont(m_message->font());
    m_symbol->setContentsMargins(0, top, 0, 0);
    auto* verdict = new QHBoxLayout;
    verdict->addWidget(m_icon, 0, Qt::AlignTop);
    verdict->addWidget(m_symbol, 0, Qt::AlignTop);
    verdict->addWidget(m_message, 1);
    return verdict;
}

void CResultsDialog::ShowVerdictIcon()
{
    const int side = std::min(m_icon->width(), m_icon->height());
    const QIcon& icon = m_verified.bVerifOk != 0 ? m_context.passedIcon : m_context.failedIcon;
    m_icon->setPixmap(icon.pixmap(side, side));
}

// As tall as the longest verdict of the pages at the message's width, so that switching
// tabs neither cuts a verdict nor resizes the window.
int CResultsDialog::TallestMessage(int width) const
{
    const QMargins margins = m_message->contentsMargins();
    const QFontMetrics metrics(m_message->font());
    const QRect area(0, 0, std::max(1, width - margins.left() - margins.right()), 0);
    int height = metrics.height();
    for (Check check : kPageChecks) {
        const QString verdict = ToQt(VerdictOfCheck(m_verified, check));
        height = std::max(height, metrics.boundingRect(area, Qt::TextWordWrap, verdict).height());
    }
    return height + margins.top() + margins.bottom();
}

void CResultsDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_message->setMinimumHeight(TallestMessage(m_message->width()));
}

QLayout* CResultsDialog::CreateButtons()
{
    const DialogUnits units(font());
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_save->setAutoDefault(false);
    // Only while the inputs are those verified: the project saved is the one on show.
    connect(m_save, &QPushButton::clicked, this, [this] { SaveProjectAndNote(m_context, this, NoteDateText()); });
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    // Level with the icon's middle, as the verdict's first line.
    const int top = std::max(0, (units.Y(kIconSide) - ok->sizeHint().height()) / 2);
    buttons->setContentsMargins(0, top, 0, 0);
    buttons->addWidget(m_save, 0, Qt::AlignTop);
    buttons->addWidget(ok, 0, Qt::AlignTop);
    return buttons;
}

Check CResultsDialog::CheckOnShow() const
{
    const int page = m_tabs->currentIndex();
    if (page >= 0 && page < static_cast<int>(std::size(kPageChecks)))
        return kPageChecks[page];
    return m_diagrams->ShownCheck();
}

// A record the calculation refused has no verdict of its checks: not computed.
void CResultsDialog::UpdateMessage()
{
    const Check check = CheckOnShow();
    const VerdictState state = !FindInputProblems(m_verified, CheckUse::Verification).empty() ? VerdictState::NotComputed
                               : CheckPassed(m_verified, check)                                ? VerdictState::Passed
                                                                                               : VerdictState::Failed;
    m_message->setText(ToQt(VerdictOfCheck(m_verified, check)));
    m_message->SetTextColour(VerdictColour(state));
    m_symbol->setText(VerdictSymbol(state));
    QPalette palette = m_symbol->palette();
    palette.setColor(QPalette::WindowText, VerdictColour(state));
    m_symbol->setPalette(palette);
}
