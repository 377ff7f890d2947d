// The determination page: the level zAf of the fabric to determine, the "Détermination"
// button, and the fabric found with the state of the section in service (during and after
// strengthening) and at both ultimate states, plus the largest area required, Af_max.
#pragma once

#include "shell/CPage.h"
#include "shell/VerdictLook.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

struct AppContext;
class CHyperLink;
class CNumEdit;
class CPictureView;
class CxFlcSolution;
class PageControls;
class QColor;
class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;

class CDeterminationPage : public CPage {
    Q_OBJECT

public:
    CDeterminationPage(AppContext& context, QWidget* parent = nullptr);

    void UpdateTexts() override;
    void OnPageActivated() override;
    QSize minimumSizeHint() const override;
    // Fills the tables and Af_max from the record's determination results.
    void ShowResults();

    static constexpr std::size_t kColumnCount = 6;
    // The values of a row's cells; a value left out shows as "-".
    using RowValues = std::array<std::optional<double>, kColumnCount>;

private:
    // A row of a results table: its caption, six value cells, and the message that
    // replaces the cells when the state has no values to show.
    struct ResultRow {
        QLabel* caption = nullptr;
        std::array<QLabel*, kColumnCount> cells{};
        CHyperLink* message = nullptr;
    };
    enum RowIndex { kDuring, kAfter, kFundamental, kAccidental, kRowCount };

    QLayout* CreateInputControls(const PageControls& controls);
    void CreateTables(const PageControls& controls);
    ResultRow CreateRow(const PageControls& controls, RowIndex index);
    void AlignTableColumns();

    void Redraw();
    void ClearResults();
    void ShowServiceResults();
    void ShowUltimateResults(RowIndex row, std::uint8_t status, const CxFlcSolution& solution);
    void ShowAreaMax();
    void SetAreaMax(const QString& text, bool found);
    void ShowCells(RowIndex row, const RowValues& values);
    void ShowMessage(RowIndex row, long textKey, VerdictState state);
    void RunDetermination();

    AppContext& m_context;
    QLabel* m_zAfCaption = nullptr;
    CNumEdit* m_zAf = nullptr;
    QLabel* m_zAfUnit = nullptr;
    QPushButton* m_determine = nullptr;
    CPictureView* m_drawing = nullptr;
    CHyperLink* m_areaMax = nullptr;
    QGroupBox* m_serviceGroup = nullptr;
    QGroupBox* m_ultimateGroup = nullptr;
    std::array<QLabel*, kColumnCount> m_serviceHeaders{};
    std::array<QLabel*, kColumnCount> m_ultimateHeaders{};
    std::array<ResultRow, kRowCount> m_rows{};
};
