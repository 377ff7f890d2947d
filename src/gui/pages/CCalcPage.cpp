// Calculation page and its three tabs.
#include "CCalcPage.h"

#include "CMaterialsLoadsPage.h"
#include "CProjectPage.h"
#include "CRegulationDialog.h"
#include "CSectionPage.h"
#include "CSystemsDialog.h"
#include "PageControls.h"
#include "engine/DesignCode.h"
#include "engine/FabricLayout.h"
#include "project/CProjectData.h"
#include "shell/AppContext.h"
#include "shell/Prompts.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <utility>

namespace {

constexpr std::array<long, CCalcPage::kSubPages> kTabTextKeys{4, 8, 9};

// The space between one caption-and-list pair and the next caption, in dialog units.
constexpr int kChoiceGap = 14;

constexpr long kTitle = 512;
constexpr long kFabricText = 734;
constexpr long kLaminateText = 735;
constexpr long kSystemCaption = 736;
constexpr long kSystemsButton = 737;
constexpr long kProjectValues = 739;
constexpr long kNoSystemOfKind = 740;
constexpr long kWrappingArrangement = 747;
// The arrangement texts follow "no shear fabric" in code order.
constexpr long kNoArrangementText = 305;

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
}

// The choices on one line, each list after its caption: the shape, the kind of
// strengthening with the system and the library's button, the regulation with its
// parameters.
QLayout* CCalcPage::CreateChoiceLists(const PageControls& controls)
{
    m_sectionTypeCaption = controls.Label(QStringLiteral("label_SectionType"));
    m_sectionType = controls.List(QStringLiteral("SectionType"));
    m_strengtheningCaption = controls.Label(QStringLiteral("label_strengthening"));
    m_strengthening = controls.List(QStringLiteral("strengthening"));
    m_systemCaption = controls.Label(QStringLiteral("label_system"));
    m_system = controls.List(QStringLiteral("system"));
    m_systems = new QPushButton(this);
    m_systems->setObjectName(QStringLiteral("button_systems"));
    m_systems->setAutoDefault(false);
    m_regulationCaption = controls.Label(QStringLiteral("label_regulation"));
    m_regulation = controls.List(QStringLiteral("regulation"));
    m_regulationParameters = new QPushButton(this);
    m_regulationParameters->setObjectName(QStringLiteral("button_regulationParameters"));
    m_regulationParameters->setAutoDefault(false);
    connect(m_sectionType, &QComboBox::currentIndexChanged, this, &CCalcPage::OnSectionTypeChosen);
    connect(m_regulation, &QComboBox::currentIndexChanged, this, &CCalcPage::OnRegulationChosen);
    connect(m_regulationParameters, &QPushButton::clicked, this, &CCalcPage::OpenRegulationParameters);
    connect(m_strengthening, &QComboBox::activated, this, &CCalcPage::OnKindChosen);
    connect(m_system, &QComboBox::activated, this, &CCalcPage::OnSystemChosen);
    connect(m_systems, &QPushButton::clicked, this, [this] { OpenSystems(std::nullopt); });

    auto* line = new QHBoxLayout;
    const std::array<std::pair<QLabel*, QComboBox*>, 3> choices{
        {{m_sectionTypeCaption, m_sectionType}, {m_strengtheningCaption, m_strengthening},
         {m_regulationCaption, m_regulation}}};
    for (const auto& [caption, list] : choices) {
        if (line->count() > 0)
            line->addSpacing(controls.Units().X(kChoiceGap));
        line->addWidget(caption);
        line->addWidget(list);
        if (list == m_strengthening) {
            line->addWidget(m_systemCaption);
            line->addWidget(m_system);
            line->addWidget(m_systems);
        }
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
    FillList(m_strengthening, {kFabricText, kLaminateText}, m_context.project.TypeRenfort);
    m_systemCaption->setText(LanguageText(kSystemCaption));
    m_systems->setText(LanguageText(kSystemsButton));
    ShowSystems();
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

// A kind is taken with its first system: the values of a project are always a system's.
void CCalcPage::OnKindChosen(int index)
{
    const auto kind = static_cast<ReinforcementKind>(index);
    if (index < 0 || kind == m_context.project.TypeRenfort)
        return;
    const auto& systems = m_context.library.Systems();
    const auto first = std::find_if(systems.begin(), systems.end(),
                                    [kind](const ReinforcementSystem& s) { return s.kind == kind; });
    if (first != systems.end())
        ChooseSystem(*first);
    else
        OfferSystemOfKind(kind);
    ShowSystems();
}

// No system of the kind: the kind stays as it was, unless the engineer makes one now.
void CCalcPage::OfferSystemOfKind(ReinforcementKind kind)
{
    const long currentKind = m_context.project.TypeRenfort == kLaminateStrips ? kLaminateText : kFabricText;
    const QString question = TextWith(kNoSystemOfKind, {LanguageText(currentKind)});
    if (!m_context.prompts.AskYesNo(this, LanguageText(kTitle), question) || !OpenSystems(kind))
        return;
    for (const ReinforcementSystem& system : m_context.library.Systems())
        if (system.kind == kind) {
            ChooseSystem(system);
            return;
        }
}

void CCalcPage::OnSystemChosen(int index)
{
    const int library = index < 0 ? -1 : m_system->itemData(index).toInt();
    if (library >= 0)
        ChooseSystem(m_context.library.Systems()[static_cast<std::size_t>(library)]);
    ShowSystems();
}

// The main window keeps the change as one undo step when the list or the button reports it.
void CCalcPage::ChooseSystem(const ReinforcementSystem& system)
{
    const bool toLaminates = system.kind == kLaminateStrips && m_context.project.TypeRenfort != kLaminateStrips;
    ApplySystem(m_context.project, system);
    if (toLaminates)
        TellWrappingArrangement();
}

// A wrap the project holds stays, for the engineer to replace: the check refuses it.
void CCalcPage::TellWrappingArrangement()
{
    const std::uint8_t code = m_context.project.VAKDisposition;
    if (!ArrangementWraps(code))
        return;
    const QString message = TextWith(kWrappingArrangement, {LanguageText(kNoArrangementText + code)});
    m_context.prompts.Tell(this, LanguageText(kTitle), message, Prompts::Icon::Warning);
}

// The project's kind, and the library's systems of that kind; the project's own values,
// when no system of the library holds them, head the list under the project's name.
void CCalcPage::ShowSystems()
{
    const CProjectData& project = m_context.project;
    const ReinforcementSystem own = SystemOf(project);
    const QSignalBlocker kindBlocker(m_strengthening);
    m_strengthening->setCurrentIndex(own.kind);
    const QSignalBlocker blocker(m_system);
    m_system->clear();
    const auto& systems = m_context.library.Systems();
    for (std::size_t index = 0; index < systems.size(); ++index)
        if (systems[index].kind == own.kind)
            m_system->addItem(ToQt(systems[index].name), static_cast<int>(index));
    const auto same = std::find(systems.begin(), systems.end(), own);
    if (same == systems.end())
        m_system->insertItem(0, TextWith(kProjectValues, {ToQt(own.name)}), -1);
    m_system->setCurrentIndex(same == systems.end() ? 0 : m_system->findData(static_cast<int>(same - systems.begin())));
}

// The library's dialog; newKind asks it to start with a new system of that kind. True when
// the library was changed (OK).
bool CCalcPage::OpenSystems(std::optional<ReinforcementKind> newKind)
{
    CSystemsDialog dialog(m_context, this);
    if (newKind)
        dialog.AddSystem(*newKind);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    ShowSystems();
    return accepted;
}
