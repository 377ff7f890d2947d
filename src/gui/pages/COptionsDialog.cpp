// Options dialog: language, display units and decimals.
#include "COptionsDialog.h"

#include "project/CUnitTable.h"
#include "shell/AppContext.h"
#include "shell/CSettingsStore.h"
#include "shell/DialogUnits.h"
#include "shell/Languages.h"
#include "shell/QtText.h"
#include "shell/Settings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cstdint>
#include <vector>

namespace {

// The decimals lists offer 0 to 9; the position of an entry is its number of decimals.
constexpr int kDecimalChoices = 10;

// A line of the units box: its group, caption, rows in dialog units and the unit codes offered.
struct RowTemplate {
    const char* name; // prefix of the object names of its lists
    int group;
    long captionKey;
    int labelY;
    int listY;
    std::vector<std::uint8_t> codes;
};

const std::vector<RowTemplate>& RowTemplates()
{
    static const std::vector<RowTemplate> rows = {
        {"distance", kDistanceGroup, 14, 52, 50, {0, 2, 3}},
        {"area", kAreaGroup, 15, 68, 66, {10, 12, 13}},
        {"force", kForceGroup, 16, 83, 82, {20, 21, 22, 23}},
        {"stress", kStressGroup, 17, 99, 98, {40, 41, 42, 43, 44, 45}},
    };
    return rows;
}

QLabel* NewLabel(QWidget* parent, const QRect& rect)
{
    auto* label = new QLabel(parent);
    label->setGeometry(rect);
    return label;
}

QComboBox* NewList(QWidget* parent, const QString& name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    return list;
}

// A unit the list does not offer leaves it without a selection.
void FillUnitList(QComboBox* list, const std::vector<std::uint8_t>& codes, const CxUnit* current)
{
    for (std::uint8_t code : codes)
        list->addItem(ToQt(FindUnitCode(code)->text), static_cast<int>(code));
    list->setCurrentIndex(current ? list->findData(static_cast<int>(current->Code())) : -1);
}

void FillDecimalsList(QComboBox* list, const CxUnit* current)
{
    for (int decimals = 0; decimals < kDecimalChoices; ++decimals)
        list->addItem(QString::number(decimals));
    const bool offered = current && current->Decimals() < kDecimalChoices;
    list->setCurrentIndex(offered ? current->Decimals() : -1);
}

} // namespace

COptionsDialog::COptionsDialog(AppContext& context, QWidget* parent) : QDialog(parent), m_context(context)
{
    setFont(DialogUnits::DialogFont());
    const DialogUnits units(font());
    setFixedSize(units.X(231), units.Y(135));
    CreateControls(units);
    FillLanguages();
    ApplyCaptions(m_language->currentIndex());
    connect(m_language, &QComboBox::currentIndexChanged, this, &COptionsDialog::ApplyCaptions);
}

void COptionsDialog::CreateControls(const DialogUnits& units)
{
    auto* languageBox = new QGroupBox(this);
    languageBox->setGeometry(units.ToPixels(3, 0, 225, 25));
    m_languageLabel = NewLabel(this, units.ToPixels(7, 9, 64, 8));
    m_language = NewList(this, QStringLiteral("language"));
    units.Place(m_language, 75, 8, 80);

    m_unitsBox = new QGroupBox(this);
    m_unitsBox->setGeometry(units.ToPixels(3, 28, 225, 87));
    m_unitHeader = NewLabel(this, units.ToPixels(71, 38, 50, 8));
    m_decimalsHeader = NewLabel(this, units.ToPixels(127, 39, 50, 8));
    CreateUnitRows(units);

    m_cancel = new QPushButton(this);
    m_cancel->setGeometry(units.ToPixels(62, 119, 50, 14));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_ok = new QPushButton(this);
    m_ok->setGeometry(units.ToPixels(120, 119, 50, 14));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &COptionsDialog::accept);
}

void COptionsDialog::CreateUnitRows(const DialogUnits& units)
{
    const std::vector<RowTemplate>& templates = RowTemplates();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const RowTemplate& line = templates[i];
        UnitRow& row = m_rows[i];
        row.group = line.group;
        row.label = NewLabel(this, units.ToPixels(23, line.labelY, 50, 8));
        row.units = NewList(this, QString(line.name) + "Unit");
        units.Place(row.units, 77, line.listY, 48);
        row.decimals = NewList(this, QString(line.name) + "Decimals");
        units.Place(row.decimals, 139, line.listY, 27);
        FillUnitList(row.units, line.codes, GetUnit(line.group));
        FillDecimalsList(row.decimals, GetUnit(line.group));
    }
}

void COptionsDialog::FillLanguages()
{
    const CLanguages& languages = AppLanguages();
    for (int i = 0; i < languages.Count(); ++i)
        m_language->addItem(ToQt(languages.DisplayName(i)));
    m_language->setCurrentIndex(languages.Count() > 0 ? languages.CurrentIndex() : -1);
}

// The captions come from the table of the language selected in the list, which is not yet
// the program's language: the user sees the choice before confirming it.
void COptionsDialog::ApplyCaptions(int language)
{
    if (language < 0 || language >= AppLanguages().Count())
        return;
    const CLanguageTexts& texts = AppLanguages().Table(language);
    const auto text = [&texts](long key) { return ToQt(texts.Text(key)); };
    setWindowTitle(text(18));
    m_languageLabel->setText(text(2));
    m_unitsBox->setTitle(text(11));
    m_unitHeader->setText(text(12));
    m_decimalsHeader->setText(text(13));
    const std::vector<RowTemplate>& templates = RowTemplates();
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].label->setText(text(templates[i].captionKey));
    m_cancel->setText(text(37));
    m_ok->setText(text(36));
}

void COptionsDialog::accept()
{
    ApplyUnits();
    ApplyLanguage();
    WriteSettings();
    QDialog::accept();
}

// A row changes only when both its lists have a selection; choosing the force unit sets
// the moment unit along with it.
void COptionsDialog::ApplyUnits() const
{
    for (const UnitRow& row : m_rows)
        if (row.units->currentIndex() >= 0 && row.decimals->currentIndex() >= 0)
            AppUnits().Choose(row.group, static_cast<std::uint8_t>(row.units->currentData().toInt()),
                              static_cast<std::uint8_t>(row.decimals->currentIndex()));
}

void COptionsDialog::ApplyLanguage() const
{
    if (m_language->currentIndex() >= 0)
        AppLanguages().SetCurrentIndex(m_language->currentIndex());
}

// The file is read first so that whatever else it holds is kept.
void COptionsDialog::WriteSettings() const
{
    CSettingsStore store(FromQt(m_context.settingsPath));
    store.Load();
    SaveSettings(store, m_context.project);
}
