// Regulation parameters dialog.
#include "CRegulationDialog.h"

#include "PageControls.h"
#include "shell/AppContext.h"
#include "shell/TypedNumber.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QPushButton>

#include <array>

namespace {

// A numeric parameter: its record field (which names the field in messages and gives its
// range and unit group), its caption, its source and, for one, what its 0 means.
struct Parameter {
    const char* name;
    double CProjectData::*value;
    long captionKey;
    long sourceKey;
    long noteKey = 0;
};

constexpr long kTitleCommand = 701;
constexpr long kDefaultText = 724;
constexpr long kInterfaceCaption = 723;
constexpr long kInterfaceSource = 733;
constexpr long kOkText = 36;
constexpr long kCancelText = 37;
constexpr long kDefaultsText = 702;
// The space above a heading, in dialog units.
constexpr int kHeadingGap = 4;
// Plain numbers show as the combination factors do.
const char* const kFactorFormat = "%.2lf";

struct Section {
    long titleKey;
    std::vector<Parameter> parameters;
};

// The service state (EUROCODE.md section 4), the fabric's rupture and its debonding (section 5).
const std::array<Section, 3>& Sections()
{
    static const std::array<Section, 3> sections{{
        {711, {{"AlphaE", &CProjectData::AlphaE, 714, 725}}},
        {712,
         {{"EpsFk", &CProjectData::EpsFk, 715, 726},
          {"GammaF", &CProjectData::GammaF, 716, 727},
          {"EtaA", &CProjectData::EtaA, 717, 728}}},
        {713,
         {{"GammaFd", &CProjectData::GammaFd, 718, 729},
          {"Kq", &CProjectData::Kq, 719, 730},
          {"FC", &CProjectData::FC, 720, 731},
          {"EpsFdd", &CProjectData::EpsFdd, 721, 732, 722}}},
    }};
    return sections;
}

// How a parameter's field shows its value: in its group's unit, or as a plain number.
NumberField ShownAs(const RangedField& ranged)
{
    NumberField shown;
    if (ranged.unitGroup >= 0)
        shown.unit = GetUnit(ranged.unitGroup);
    else
        shown.displayFormat = kFactorFormat;
    return shown;
}

void Bind(CNumEdit* field, double& value, const RangedField& ranged)
{
    if (ranged.unitGroup >= 0) {
        BindField(field, value, ranged.unitGroup, ranged.range);
        return;
    }
    field->BindFormat(&value, kFactorFormat);
    field->SetRange(ranged.range.minimum, ranged.range.maximum, false);
}

// A heading over its parameters, across the columns, set apart from the rows above it.
void AddHeading(const PageControls& controls, QGridLayout* grid, int row, long titleKey)
{
    QLabel* heading = controls.FixedLabel(QStringLiteral("heading_%1").arg(titleKey), LanguageText(titleKey));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    if (row > 0)
        heading->setContentsMargins(0, controls.Units().Y(kHeadingGap), 0, 0);
    grid->addWidget(heading, row, 0, 1, -1);
}

// Caption, field, unit, default and note on one grid row; the source in the tooltips.
CNumEdit* AddParameter(const PageControls& controls, QGridLayout* grid, int row, const Parameter& parameter,
                       CProjectData& edited)
{
    const QString name = QString::fromLatin1(parameter.name);
    const RangedField& ranged = *FindRangedField(parameter.name);
    const FieldRow line = controls.Row(LanguageText(parameter.captionKey), name);
    Bind(line.field, edited.*parameter.value, ranged);
    line.unit->setText(ranged.unitGroup >= 0 ? UnitText(ranged.unitGroup) : QString());
    line.AddTo(grid, row, 0);
    const CProjectData defaults;
    const QString shownDefault = ToQt(DisplayForm(defaults.*parameter.value, ShownAs(ranged)));
    grid->addWidget(controls.FixedLabel(QStringLiteral("default_") + name, TextWith(kDefaultText, {shownDefault})),
                    row, 3);
    if (parameter.noteKey != 0)
        grid->addWidget(controls.FixedLabel(QStringLiteral("note_") + name, LanguageText(parameter.noteKey)), row, 4);
    line.caption->setToolTip(LanguageText(parameter.sourceKey));
    line.field->setToolTip(LanguageText(parameter.sourceKey));
    return line.field;
}

} // namespace

// The parameters under their headings, the interface check below them, the buttons last.
CRegulationDialog::CRegulationDialog(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_edited(context.project)
{
    setObjectName(QStringLiteral("regulation_parameters"));
    setFont(DialogUnits::DialogFont());
    setWindowTitle(TitleOfCommand(LanguageText(kTitleCommand)));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    CreateParameters(grid);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(CreateButtons());
    ShowValues();
}

void CRegulationDialog::CreateParameters(QGridLayout* grid)
{
    const PageControls controls(this, m_context.prompts);
    int row = 0;
    for (const Section& section : Sections()) {
        AddHeading(controls, grid, row++, section.titleKey);
        for (const Parameter& parameter : section.parameters)
            m_fields.push_back({parameter.value, AddParameter(controls, grid, row++, parameter, m_edited)});
    }
    m_interface = controls.Check(QStringLiteral("VerifInterface"));
    m_interface->setText(LanguageText(kInterfaceCaption));
    m_interface->setToolTip(LanguageText(kInterfaceSource));
    connect(m_interface, &QCheckBox::clicked, this,
            [this](bool checked) { m_edited.VerifInterface = checked ? 1 : 0; });
    grid->addWidget(m_interface, row, 0, 1, -1);
    // The defaults and the note keep to the left, next to the values they describe.
    grid->setColumnStretch(grid->columnCount(), 1);
}

// The desktop's own buttons and their order, with the program's words.
QDialogButtonBox* CRegulationDialog::CreateButtons()
{
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
    buttons->button(QDialogButtonBox::Ok)->setText(LanguageText(kOkText));
    buttons->button(QDialogButtonBox::Cancel)->setText(LanguageText(kCancelText));
    QPushButton* defaults = buttons->button(QDialogButtonBox::RestoreDefaults);
    defaults->setText(LanguageText(kDefaultsText));
    defaults->setObjectName(QStringLiteral("button_defaults"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CRegulationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CRegulationDialog::reject);
    connect(defaults, &QPushButton::clicked, this, &CRegulationDialog::RestoreDefaults);
    return buttons;
}

void CRegulationDialog::ShowValues()
{
    for (const BoundField& bound : m_fields)
        bound.field->Refresh();
    m_interface->setChecked(m_edited.VerifInterface != 0);
}

void CRegulationDialog::RestoreDefaults()
{
    const CProjectData defaults;
    for (const BoundField& bound : m_fields)
        m_edited.*bound.value = defaults.*bound.value;
    m_edited.VerifInterface = defaults.VerifInterface;
    ShowValues();
}

void CRegulationDialog::accept()
{
    if (!CNumEdit::CommitFocused(this))
        return;
    CProjectData& project = m_context.project;
    for (const BoundField& bound : m_fields)
        project.*bound.value = m_edited.*bound.value;
    project.VerifInterface = m_edited.VerifInterface;
    QDialog::accept();
}
