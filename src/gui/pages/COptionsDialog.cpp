// Options dialog: language, display units and decimals.
#include "COptionsDialog.h"

#include "PageControls.h"
#include "project/CUnitTable.h"
#include "shell/AppContext.h"
#include "shell/CSettingsStore.h"
#include "shell/DialogUnits.h"
#include "shell/Languages.h"
#include "shell/Prompts.h"
#include "shell/QtText.h"
#include "shell/Settings.h"
#include "shell/SystemErrorText.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cstdint>
#include <vector>

namespace {

// The decimals lists offer 0 to 9; the position of an entry is its number of decimals.
// Decimals 0 to the largest the settings accept.
constexpr int kDecimalChoices = kMaxUnitDecimals + 1;

// The default size of the dialog, in dialog units.
constexpr int kDefaultWidth = 231;
constexpr int kDefaultHeight = 135;

// A line of the units box: its group, caption and the unit codes offered.
struct RowTemplate {
    const char* name; // prefix of the object names of its lists
    int group;
    long captionKey;
    std::vector<std::uint8_t> codes;
};

const std::vector<RowTemplate>& RowTemplates()
{
    static const std::vector<RowTemplate> rows = {
        {"distance", kDistanceGroup, 14, {0, 2, 3}},
        {"area", kAreaGroup, 15, {10, 12, 13}},
        {"force", kForceGroup, 16, {20, 21, 22, 23}},
        {"stress", kStressGroup, 17, {40, 41, 42, 43, 44, 45}},
    };
    return rows;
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

// The language box above the units box, Cancel and OK centred below.
COptionsDialog::COptionsDialog(AppContext& context, QWidget* parent) : QDialog(parent), m_context(context)
{
    setFont(DialogUnits::DialogFont());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateLanguageBox());
    layout->addWidget(CreateUnitsBox());
    layout->addStretch();
    layout->addLayout(CreateButtons());
    FillLanguages();
    ApplyCaptions(m_language->currentIndex());
    connect(m_language, &QComboBox::currentIndexChanged, this, &COptionsDialog::ApplyCaptions);
    resize(DialogUnits(font()).Size(kDefaultWidth, kDefaultHeight).expandedTo(sizeHint()));
}

QGroupBox* COptionsDialog::CreateLanguageBox()
{
    auto* box = new QGroupBox(this);
    m_languageLabel = new QLabel(this);
    m_language = NewList(this, QStringLiteral("language"));
    auto* line = new QHBoxLayout(box);
    line->addWidget(m_languageLabel);
    line->addWidget(m_language);
    line->addStretch();
    return box;
}

// The unit and decimals lists in two columns under their headers.
QGroupBox* COptionsDialog::CreateUnitsBox()
{
    m_unitsBox = new QGroupBox(this);
    m_unitHeader = new QLabel(this);
    m_decimalsHeader = new QLabel(this);
    auto* grid = new QGridLayout(m_unitsBox);
    grid->addWidget(m_unitHeader, 0, 1);
    grid->addWidget(m_decimalsHeader, 0, 2);
    CreateUnitRows(grid);
    grid->setColumnStretch(3, 1);
    return m_unitsBox;
}

void COptionsDialog::CreateUnitRows(QGridLayout* grid)
{
    const std::vector<RowTemplate>& templates = RowTemplates();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const RowTemplate& line = templates[i];
        UnitRow& row = m_rows[i];
        row.group = line.group;
        row.label = new QLabel(this);
        row.units = NewList(this, QString(line.name) + "Unit");
        row.decimals = NewList(this, QString(line.name) + "Decimals");
        FillUnitList(row.units, line.codes, GetUnit(line.group));
        FillDecimalsList(row.decimals, GetUnit(line.group));
        const int gridRow = static_cast<int>(i) + 1;
        grid->addWidget(row.label, gridRow, 0);
        grid->addWidget(row.units, gridRow, 1);
        grid->addWidget(row.decimals, gridRow, 2);
    }
}

QLayout* COptionsDialog::CreateButtons()
{
    m_cancel = new QPushButton(this);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_ok = new QPushButton(this);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &COptionsDialog::accept);
    auto* line = new QHBoxLayout;
    line->addStretch();
    line->addWidget(m_cancel);
    line->addWidget(m_ok);
    line->addStretch();
    return line;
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

// The file is read first so that whatever else it holds is kept. A file that cannot be
// written is named with the system's reason.
void COptionsDialog::WriteSettings() const
{
    constexpr long kTitle = 512;
    constexpr long kNameAndReason = 559;
    CSettingsStore store(ToPath(m_context.settingsPath));
    store.Load();
    const FileWriteResult saved = SaveSettings(store, m_context.project, ToPath(m_context.prompts.LastFolder()));
    if (!saved)
        m_context.prompts.Tell(parentWidget(), LanguageText(kTitle),
                               TextWith(kNameAndReason, {m_context.settingsPath, ToQt(SystemErrorText(saved.error))}),
                               Prompts::Icon::Stop);
}
