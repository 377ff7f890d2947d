// The options dialog: the interface language and, for distances, areas, forces and
// stresses, the display unit and its decimals. Its own captions preview the language
// selected in its list; OK applies the choices and writes the settings.
#pragma once

#include <QDialog>

#include <array>

struct AppContext;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;

class COptionsDialog : public QDialog {
    Q_OBJECT

public:
    COptionsDialog(AppContext& context, QWidget* parent = nullptr);

    void accept() override;

private:
    // One line of the units box: a unit group with its unit and decimals lists.
    struct UnitRow {
        int group = 0;
        QLabel* label = nullptr;
        QComboBox* units = nullptr;
        QComboBox* decimals = nullptr;
    };

    QGroupBox* CreateLanguageBox();
    QGroupBox* CreateUnitsBox();
    void CreateUnitRows(QGridLayout* grid);
    QLayout* CreateButtons();
    void FillLanguages();
    void ApplyCaptions(int language);
    void ApplyUnits() const;
    void ApplyLanguage() const;
    void WriteSettings() const;

    AppContext& m_context;
    QComboBox* m_language = nullptr;
    QLabel* m_languageLabel = nullptr;
    QGroupBox* m_unitsBox = nullptr;
    QLabel* m_unitHeader = nullptr;
    QLabel* m_decimalsHeader = nullptr;
    std::array<UnitRow, 4> m_rows{};
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
