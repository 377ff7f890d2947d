// Calculation page and its three tabs.
#include "CCalcPage.h"

#include "CMaterialsLoadsPage.h"
#include "CProjectPage.h"
#include "CRegulationDialog.h"
#include "CSectionPage.h"
#include "PageControls.h"
#include "engine/DesignCode.h"
#include "project/CProjectData.h"
#include "shell/AppContext.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <utility>

namespace {

constexpr std::array<long, CCalcPage::kSubPages> kTabTextKeys{4, 8, 9};

// The space between one caption-and-list pair and the next caption, in dialog units.
constexpr int kChoiceGap = 14;

} // namespace

CCalcPage::CCalcPage(AppContext& context, QWidget* parent) : CPage(parent), m_context(context)
{
    setObjectName(QStringLiteral("page_calc"));
    setFont(DialogUnits::DialogFont());
    const PageControls controls(this, context.prompts);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CreateChoiceLists(controls));
    layout->addWidget(CreateSubPages(), 1);
    UpdateTexts();
    // The single entry names what the program offers; nothing reads its selection.
    m_strengthening->addItem(QStringLiteral("VAK"));
}

// The three choices on one line, each list after its caption, the regulation's parameters
// at the end.
QLayout* CCalcPage::CreateChoiceLists(const PageControls& controls)
{
    m_sectionTypeCaption = controls.Label(QStringLiteral("label_SectionType"));
    m_sectionType = controls.List(QStringLiteral("SectionType"));
    m_strengtheningCaption = controls.Label(QStringLiteral("label_strengthening"));
    m_strengthening = controls.List(QStringLiteral("strengthening"));
    m_regulationCaption = controls.Label(QStringLiteral("label_regulation"));
    m_regulation = controls.List(QStringLiteral("regulation"));
    m_regulationParameters = new QPushButton(this);
    m_regulationParameters->setObjectName(QStringLiteral("button_regulationParameters"));
    m_regulationParameters->setAutoDefault(false);
    connect(m_sectionType, &QComboBox::currentIndexChanged, this, &CCalcPage::OnSectionTypeChosen);
    connect(m_regulation, &QComboBox::currentIndexChanged, this, &CCalcPage::OnRegulationChosen);
    connect(m_regulationParameters, &QPushButton::clicked, this, &CCalcPage::OpenRegulationParameters);

    auto* line = new QHBoxLayout;
    const std::array<std::pair<QLabel*, QComboBox*>, 3> choices{
        {{m_sectionTypeCaption, m_sectionType}, {m_strengtheningCaption, m_strengthening},
         {m_regulationCaption, m_regulation}}};
    for (const auto& [caption, list] : choices) {
        if (line->count() > 0)
            line->addSpacing(controls.Units().X(kChoiceGap));
        line->addWidget(caption);
        line->addWidget(list);
    }
    line->addWidget(m_regulationParameters);
    line->addStretch();
    return line;
}

// The tab bar heads a frame that holds the sub-pages, as a tab control draws it.
QTabWidget* CCalcPage::CreateSubPages()
{
    m_tabs = new QTabWidget(this);
    m_tabs->tabBar()->setObjectName(QStringLiteral("tabs"));
    // Every tab shows its whole caption: the page is never narrower than its tabs.
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setElideMode(Qt::ElideNone);
    m_projectPage = new CProjectPage(m_context, this);
    m_sectionPage = new CSectionPage(m_context, this);
    m_materialsPage = new CMaterialsLoadsPage(m_context, this);
    for (CPage* page : std::array<CPage*, kSubPages>{m_projectPage, m_sectionPage, m_materialsPage})
        m_tabs->addTab(page, QString());
    connect(m_tabs, &QTabWidget::currentChanged, this, &CCalcPage::ShowTab);
    return m_tabs;
}

void CCalcPage::UpdateTexts()
{
    FillList(m_sectionType, {41, 42, 43}, m_context.project.SectionType);
    m_sectionTypeCaption->setText(LanguageText(51));
    m_regulationCaption->setText(LanguageText(52));
    m_strengtheningCaption->setText(LanguageText(53));
    m_regulationParameters->setText(LanguageText(700));
    FillList(m_regulation, {ToQt(DesignCodeFor(kBael99).Name()), ToQt(DesignCodeFor(kEurocode2).Name())},
             m_context.project.Reglement);
    ShowRegulation();
    for (int tab = 0; tab < kSubPages; ++tab)
        m_tabs->setTabText(tab, LanguageText(kTabTextKeys[static_cast<std::size_t>(tab)]));
    m_projectPage->UpdateTexts();
    m_sectionPage->UpdateTexts();
    m_materialsPage->UpdateTexts();
    update();
}

void CCalcPage::ShowDerivedValues()
{
    m_sectionPage->ShowDerivedValues();
    m_materialsPage->ShowDerivedValues();
}

// The tab widget has already shown the page of the tab.
void CCalcPage::ShowTab(int index)
{
    if (auto* page = qobject_cast<CPage*>(m_tabs->widget(index)))
        page->OnPageActivated();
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

void CCalcPage::OnRegulationChosen(int index)
{
    if (index < 0)
        return;
    m_context.project.Reglement = static_cast<std::uint8_t>(index);
    ShowRegulation();
    m_materialsPage->ShowRegulation();
}

// Only Eurocode 2 has parameters of its own.
void CCalcPage::ShowRegulation()
{
    m_regulationParameters->setEnabled(m_context.project.Reglement == kEurocode2);
}

// The dialog writes the record on OK only; the main window, told of the click once the
// dialog has closed, keeps its changes as one undo step.
void CCalcPage::OpenRegulationParameters()
{
    CRegulationDialog dialog(m_context, this);
    dialog.exec();
}
