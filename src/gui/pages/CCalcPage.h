// The calculation page: the choice of the section shape, the kind of strengthening with the
// project's system and the button of the library of systems, and the regulation with the
// button of its parameters, above the tabs of the project, section and materials-and-loads
// pages.
#pragma once

#include "project/ReinforcementSystem.h"
#include "shell/CPage.h"

#include <array>
#include <optional>

struct AppContext;
class CMaterialsLoadsPage;
class CProjectPage;
class CSectionPage;
class PageControls;
class QComboBox;
class QLabel;
class QLayout;
class QPushButton;
class QTabWidget;

class CCalcPage : public CPage {
    Q_OBJECT

public:
    CCalcPage(AppContext& context, QWidget* parent = nullptr);
    void UpdateTexts() override;
    void ShowDerivedValues() override;
    // Back to the project tab (New, Load).
    void ShowFirstTab();
    QTabWidget& SubPages() const { return *m_tabs; }

    static constexpr int kSubPages = 3;

private:
    QLayout* CreateChoiceLists(const PageControls& controls);
    QTabWidget* CreateSubPages();
    void ShowTab(int index);
    void OnSectionTypeChosen(int index);
    void OnRegulationChosen(int index);
    void ShowRegulation();
    void OpenRegulationParameters();
    void OnKindChosen(int index);
    void OfferSystemOfKind(ReinforcementKind kind);
    void OnSystemChosen(int index);
    void ChooseSystem(const ReinforcementSystem& system);
    void TellWrappingArrangement();
    void ShowSystems();
    bool OpenSystems(std::optional<ReinforcementKind> newKind);

    AppContext& m_context;
    QLabel* m_sectionTypeCaption = nullptr;
    QComboBox* m_sectionType = nullptr;
    QLabel* m_strengtheningCaption = nullptr;
    QComboBox* m_strengthening = nullptr;
    QLabel* m_systemCaption = nullptr;
    QComboBox* m_system = nullptr;
    QPushButton* m_systems = nullptr;
    QLabel* m_regulationCaption = nullptr;
    QComboBox* m_regulation = nullptr;
    QPushButton* m_regulationParameters = nullptr;
    QTabWidget* m_tabs = nullptr;
    CProjectPage* m_projectPage = nullptr;
    CSectionPage* m_sectionPage = nullptr;
    CMaterialsLoadsPage* m_materialsPage = nullptr;
};
