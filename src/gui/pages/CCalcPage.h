// The calculation page: the choice of the section shape, the strengthening type and the
// regulation with the button of the regulation's parameters, above the tabs of the project,
// section and materials-and-loads pages.
#pragma once

#include "shell/CPage.h"

#include <array>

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

    AppContext& m_context;
    QLabel* m_sectionTypeCaption = nullptr;
    QComboBox* m_sectionType = nullptr;
    QLabel* m_strengtheningCaption = nullptr;
    QComboBox* m_strengthening = nullptr;
    QLabel* m_regulationCaption = nullptr;
    QComboBox* m_regulation = nullptr;
    QPushButton* m_regulationParameters = nullptr;
    QTabWidget* m_tabs = nullptr;
    CProjectPage* m_projectPage = nullptr;
    CSectionPage* m_sectionPage = nullptr;
    CMaterialsLoadsPage* m_materialsPage = nullptr;
};
