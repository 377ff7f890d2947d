// The section and reinforcement page: the concrete dimensions of the chosen shape, the four
// longitudinal steel layers and the transverse steel, with a live drawing of the section
// and a picture naming the dimensions of the shape.
#pragma once

#include "PageControls.h"
#include "shell/CPage.h"

#include <array>

struct AppContext;

class CSectionPage : public CPage {
    Q_OBJECT

public:
    CSectionPage(AppContext& context, QWidget* parent = nullptr);
    void UpdateTexts() override;
    void ShowDerivedValues() override;

    // Shows the flange fields and the picture that the section type needs.
    void UpdateSectionShape();
    void RedrawSection();

    static constexpr int kSteelLayers = 4;

private:
    QGroupBox* CreateConcreteControls(const PageControls& controls);
    QGroupBox* CreateSteelControls(const PageControls& controls);
    QGroupBox* CreateTransverseControls(const PageControls& controls);
    QLayout* CreatePictures(const PageControls& controls);
    void BindFields();
    void ConnectHandlers();
    void UpdateConcreteTexts();
    void UpdateSteelTexts();
    void UpdateTransverseTexts();
    void OnNetWidthClicked(bool checked);
    std::array<const FieldRow*, 7> DimensionRows() const;

    AppContext& m_context;
    QGroupBox* m_concrete = nullptr;
    FieldRow m_b, m_h, m_bs, m_hs, m_bn, m_bi, m_hi;
    QCheckBox* m_netWidth = nullptr;
    QGroupBox* m_longitudinal = nullptr;
    std::array<FieldRow, kSteelLayers> m_areas;
    std::array<FieldRow, kSteelLayers> m_levels;
    QGroupBox* m_transverse = nullptr;
    FieldRow m_transverseArea;
    FieldRow m_inclination;
    CPictureView* m_drawing = nullptr;
    CPictureView* m_shape = nullptr;
};
