// The materials and loads page: concrete and steel strengths, cracking and bar type, the
// loads before and after strengthening, the combination factors, the level at which the
// forces act and the load duration, beside a picture of the sign convention. Under
// Eurocode 2 the strengths are fck and fyk, and the steel class, the steel diagram and the
// exposure take the place of BAEL's cracking, bar type and load duration.
#pragma once

#include "PageControls.h"
#include "shell/CPage.h"

#include <array>
#include <cstdint>

struct AppContext;
class CProjectData;

class CMaterialsLoadsPage : public CPage {
    Q_OBJECT

public:
    CMaterialsLoadsPage(AppContext& context, QWidget* parent = nullptr);
    void UpdateTexts() override;
    // The geometry may have changed on the section page: zp follows the centroid.
    void OnPageActivated() override;
    void ShowDerivedValues() override;
    // The captions, range and controls of the record's regulation; the other regulation's
    // controls are hidden with their values kept.
    void ShowRegulation();

    static constexpr int kLoadBlocks = 2;     // before and after strengthening
    static constexpr int kLoadColumns = 3;    // M, N, V
    static constexpr int kCombinations = 3;   // service, fundamental, accidental

private:
    QGroupBox* CreateMaterialControls(const PageControls& controls);
    QLayout* CreatePointOfApplication(const PageControls& controls);
    QGroupBox* CreateLoadBlock(const PageControls& controls, std::size_t block);
    QGroupBox* CreateCombinations(const PageControls& controls);
    QLayout* CreateDuration(const PageControls& controls);
    void CreateEurocodeSteelControls(const PageControls& controls, QGridLayout* grid, int firstRow);
    void ConnectList(QComboBox* list, std::uint8_t CProjectData::*choice);
    void OnAtCentroidClicked(bool checked);
    void UpdateMaterialTexts();
    void UpdateLoadTexts();
    void UpdateCombinationTexts();
    void UpdateEurocodeTexts();
    void UpdatePointOfApplication();

    AppContext& m_context;
    QGroupBox* m_materials = nullptr;
    FieldRow m_fc, m_fe;
    QLabel* m_crackingCaption = nullptr;
    QComboBox* m_cracking = nullptr;
    QLabel* m_barTypeCaption = nullptr;
    QComboBox* m_barType = nullptr;
    QLabel* m_steelClassCaption = nullptr;
    QComboBox* m_steelClass = nullptr;
    QLabel* m_branchCaption = nullptr;
    QComboBox* m_branch = nullptr;
    CPictureView* m_signs = nullptr;
    QCheckBox* m_atCentroid = nullptr;
    FieldRow m_zp;
    std::array<QGroupBox*, kLoadBlocks> m_loadGroups{};
    std::array<std::array<QLabel*, kLoadColumns>, kLoadBlocks> m_headers{};
    std::array<std::array<CNumEdit*, kLoadColumns>, 2 * kLoadBlocks> m_loads{}; // rows G1, Q1, G2, Q2
    QGroupBox* m_combinations = nullptr;
    std::array<QLabel*, kCombinations> m_combinationCaptions{};
    std::array<std::array<CNumEdit*, 2>, kCombinations> m_factors{}; // G and Q factors of each row
    QLabel* m_durationCaption = nullptr;
    QComboBox* m_duration = nullptr;
    QCheckBox* m_exposure = nullptr;
};
