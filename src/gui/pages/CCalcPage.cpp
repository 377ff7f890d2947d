// Calculation page and its three tabs.
#include "CCalcPage.h"

#include "CMaterialsLoadsPage.h"
#include "CProjectPage.h"
#include "CSectionPage.h"
#include "PageControls.h"
#include "project/CProjectData.h"
#include "shell/AppContext.h"

#include <QFrame>
#include <QTabBar>

namespace {

constexpr std::array<long, CCalcPage::kSubPages> kTabTextKeys{4, 8, 9};

CPage* PageOfTab(const QTabBar* tabs, int index)
{
    return qobject_cast<CPage*>(tabs->tabData(index).value<QObject*>());
}

} // namespace

CCalcPage::CCalcPage(AppContext& context, QWidget* parent) : CPage(parent), m_context(context)
{
    setObjectName(QStringLiteral("page_calc"));
    setFont(DialogUnits::DialogFont());
    const PageControls controls(this, context.prompts);
    CreateChoiceLists(controls);
    CreateSubPages(controls);
    UpdateTexts();
    // The single entries name what the program offers; nothing reads their selection.
    m_strengthening->addItem(QStringLiteral("VAK"));
    m_regulation->addItem(QStringLiteral("AT & BAEL (99)"));
}

void CCalcPage::CreateChoiceLists(const PageControls& controls)
{
    m_sectionTypeCaption = controls.Label(9, 2, QStringLiteral("label_SectionType"), 42, 8);
    m_sectionType = controls.List(54, 0, 60, QStringLiteral("SectionType"));
    m_strengtheningCaption = controls.Label(131, 2, QStringLiteral("label_strengthening"), 76, 8);
    m_strengthening = controls.List(210, 0, 48, QStringLiteral("strengthening"));
    m_regulationCaption = controls.Label(275, 2, QStringLiteral("label_regulation"), 42, 8);
    m_regulation = controls.List(319, 0, 72, QStringLiteral("regulation"));
    connect(m_sectionType, &QComboBox::currentIndexChanged, this, &CCalcPage::OnSectionTypeChosen);
}

// The tab bar heads a frame that holds the sub-pages, as a tab control draws it.
void CCalcPage::CreateSubPages(const PageControls& controls)
{
    const DialogUnits& units = controls.Units();
    auto* pane = new QFrame(this);
    pane->setFrameShape(QFrame::StyledPanel);
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_projectPage = new CProjectPage(m_context, this);
    m_sectionPage = new CSectionPage(m_context, this);
    m_materialsPage = new CMaterialsLoadsPage(m_context, this);
    for (CPage* page : std::array<CPage*, kSubPages>{m_projectPage, m_sectionPage, m_materialsPage}) {
        page->setGeometry(units.ToPixels(3, 29, 403, 190));
        page->hide();
        m_tabs->setTabData(m_tabs->addTab(QString()), QVariant::fromValue<QObject*>(page));
    }
    units.Place(m_tabs, 0, 14, 411);
    QRect paneRect = units.ToPixels(0, 14, 411, 206);
    paneRect.setTop(m_tabs->geometry().bottom());
    pane->setGeometry(paneRect);
    m_current = m_projectPage;
    m_current->show();
    connect(m_tabs, &QTabBar::currentChanged, this, &CCalcPage::ShowTab);
}

void CCalcPage::UpdateTexts()
{
    FillList(m_sectionType, {41, 42, 43}, m_context.project.SectionType);
    SetCaption(m_sectionTypeCaption, LanguageText(51));
    SetCaption(m_regulationCaption, LanguageText(52));
    SetCaption(m_strengtheningCaption, LanguageText(53));
    for (int tab = 0; tab < kSubPages; ++tab)
        m_tabs->setTabText(tab, LanguageText(kTabTextKeys[static_cast<std::size_t>(tab)]));
    m_projectPage->UpdateTexts();
    m_sectionPage->UpdateTexts();
    m_materialsPage->UpdateTexts();
    update();
}

void CCalcPage::ShowTab(int index)
{
    CPage* page = index >= 0 ? PageOfTab(m_tabs, index) : nullptr;
    if (!page)
        return;
    m_current->hide();
    page->show();
    page->OnPageActivated();
    m_current = page;
}

void CCalcPage::ShowFirstTab()
{
    if (m_tabs->currentIndex() == 0)
        ShowTab(0);
    else
        m_tabs->setCurrentIndex(0); // shows the page through currentChanged
}

void CCalcPage::OnSectionTypeChosen(int index)
{
    if (index < 0)
        return;
    m_context.project.SectionType = index;
    m_sectionPage->UpdateSectionShape();
    m_sectionPage->RedrawSection();
}
