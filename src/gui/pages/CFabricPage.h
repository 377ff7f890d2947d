// The fabric page: plies (or laminate strips), widths and band offsets of the six fabric
// layers with their cross-sections, the shear strengthening (fibre angle, construction joint, arrangement
// and the zf and SigmaFu it gives), the section position, and the verification button.
#pragma once

#include "PageControls.h"
#include "engine/FabricLayout.h"
#include "shell/CPage.h"

#include <array>
#include <cstddef>

struct AppContext;
class CNumEdit;
class CPictureView;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;

class CFabricPage : public CPage {
    Q_OBJECT

public:
    CFabricPage(AppContext& context, QWidget* parent = nullptr);

    void UpdateTexts() override;
    void OnPageActivated() override;
    void ShowDerivedValues() override;

    static constexpr std::size_t kLayerCount = 6;

signals:
    // The project's result records hold a new verification, for the results window.
    void Verified();

private:
    // The controls of one fabric layer; only the side bands have an offset field.
    struct LayerRow {
        QLabel* name = nullptr;
        CNumEdit* plies = nullptr;
        CNumEdit* width = nullptr;
        CNumEdit* offset = nullptr;
        QLabel* crossSection = nullptr;
    };

    QGroupBox* CreateLayerControls(const PageControls& controls);
    LayerRow CreateLayerRow(const PageControls& controls, std::size_t index, QGridLayout* grid);
    QGroupBox* CreateShearControls(const PageControls& controls);
    QGroupBox* CreateShearLaidControls(const PageControls& controls);
    QGroupBox* CreatePositionControls(const PageControls& controls);
    QLayout* CreatePictures(const PageControls& controls);
    void BindFields();
    void ConnectLayerRow(std::size_t index);
    void KeepInsideSection(CNumEdit* field, FabricDimension rule);
    void RefreshFields();

    void ShowLayersOfShape();
    void Redraw();
    void UpdateCrossSections();
    void UpdateHeaders();
    bool LaminatesLaid() const;
    void ShowKind();
    void ShowSideBand(std::size_t index, bool laminates);
    void UpdateShearLaidTexts();
    void ShowShearFabricLaid();
    void RebuildArrangementList();
    void UpdateArrangementValues();
    void ChooseArrangement(int index);
    void ShowArrangementPicture();
    void ChooseSectionPosition(int index);
    void ChooseJoint(int index);
    void RunVerification();

    AppContext& m_context;
    std::array<LayerRow, kLayerCount> m_layers{};
    QGroupBox* m_layersGroup = nullptr;
    QLabel* m_pliesHeader = nullptr;
    QLabel* m_widthHeader = nullptr;
    QLabel* m_offsetHeader = nullptr;
    QLabel* m_sectionHeader = nullptr;
    CPictureView* m_drawing = nullptr;
    CPictureView* m_fabricPicture = nullptr;
    QGroupBox* m_shearGroup = nullptr;
    CNumEdit* m_alphaf = nullptr;
    QLabel* m_alphafUnit = nullptr;
    QComboBox* m_joints = nullptr;
    QLabel* m_arrangementCaption = nullptr;
    QComboBox* m_arrangements = nullptr;
    QLabel* m_zf = nullptr;
    QLabel* m_sigmaFu = nullptr;
    CPictureView* m_arrangementPicture = nullptr;
    QGroupBox* m_shearLaidGroup = nullptr;
    FieldRow m_plies;
    FieldRow m_stripWidth;
    FieldRow m_stripSpacing;
    QLabel* m_laidCaption = nullptr;
    QLabel* m_laid = nullptr;
    QLabel* m_positionsCaption = nullptr;
    QComboBox* m_positions = nullptr;
    QPushButton* m_verify = nullptr;
};
