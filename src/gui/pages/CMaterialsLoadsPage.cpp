// Materials and loads page.
#include "CMaterialsLoadsPage.h"

#include "project/CProjectData.h"
#include "shell/AppContext.h"

#include <QBoxLayout>

#include <initializer_list>
#include <utility>

namespace {

using Member = double CProjectData::*;

// Printf-style format for the combination factors: two decimals, so a factor of 1.35 shows as
// "1.35".
const char* const kFactorFormat = "%.2lf";
const QString kSignConvention = QStringLiteral(":/sign_convention.svg");

// One table row pairs a caption with three pointers to members of CProjectData, which lets
// CreateLoadRow bind its fields to the project without code for each field.
struct LoadRow {
    const char* name; // "G1": the row caption, and with M, N or V the name of the field
    std::array<Member, CMaterialsLoadsPage::kLoadColumns> values; // M, N, V
};

struct LoadBlock {
    // Key passed to LanguageText in UpdateLoadTexts for the group box title.
    long titleKey;
    std::array<LoadRow, 2> rows; // G, Q
};

// Block order fixes where the rows land: block b stores its rows at m_loads[2*b] and
// m_loads[2*b+1]. This gives the order G1, Q1, G2, Q2.
const std::array<LoadBlock, CMaterialsLoadsPage::kLoadBlocks> kLoadBlockTable{{
    {221,
     {{{"G1", {&CProjectData::MG1, &CProjectData::NG1, &CProjectData::VG1}},
       {"Q1", {&CProjectData::MQ1, &CProjectData::NQ1, &CProjectData::VQ1}}}}},
    {222,
     {{{"G2", {&CProjectData::MG2, &CProjectData::NG2, &CProjectData::VG2}},
       {"Q2", {&CProjectData::MQ2, &CProjectData::NQ2, &CProjectData::VQ2}}}}},
}};

// Must follow the column order of LoadRow::values and kLoadSymbols: the first column uses the
// moment group and the other two use the force group.
constexpr std::array<int, CMaterialsLoadsPage::kLoadColumns> kLoadUnitGroups{kMomentGroup, kForceGroup,
                                                                           kForceGroup};
const std::array<QString, CMaterialsLoadsPage::kLoadColumns> kLoadSymbols{
    QStringLiteral("M"), QStringLiteral("N"), QStringLiteral("V")};

// Each row reads "factor G  + factor Q".
struct CombinationRow {
    // Key looked up in UpdateCombinationTexts, which appends " :" to the text.
    long captionKey;
    // Bound to the field before the fixed label "G  +". The variable member is bound to the field
    // before "Q".
    Member permanent;
    Member variable;
};

// Row i gets the suffix i+1 in its object names, so the first row's fields are named "gG1" and
// "gQ1". This matches the member names here only through the table order.
const std::array<CombinationRow, CMaterialsLoadsPage::kCombinations> kCombinationTable{{
    {224, &CProjectData::gG1, &CProjectData::gQ1},
    {225, &CProjectData::gG2, &CProjectData::gQ2},
    {226, &CProjectData::gG3, &CProjectData::gQ3},
}};

// The steel classes of EN 1992-1-1 annex C, in the order of ClasseAcier.
const QStringList kSteelClasses{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};

// Default size of the sign convention picture, in dialog units.
constexpr int kSignsWidth = 100;
// Passed with kSignsWidth to controls.Picture in CreatePointOfApplication.
constexpr int kSignsHeight = 84;

using LoadFields = std::array<CNumEdit*, CMaterialsLoadsPage::kLoadColumns>;

// The caption and the M, N, V fields of one load row, on a grid line under the column
// headers; loads take any value, negative too.
LoadFields CreateLoadRow(const PageControls& controls, const LoadRow& row, CProjectData& project, QGridLayout* grid,
                         int line)
{
    // For the name "G1" this gives the caption "G1 :" with the object name "label_G1".
    const QString name = QString::fromLatin1(row.name);
    grid->addWidget(controls.FixedLabel(QStringLiteral("label_") + name, name + QStringLiteral(" :")), line, 0);
    LoadFields fields{};
    for (std::size_t column = 0; column < fields.size(); ++column) {
        // The object name joins the column symbol and the row name, so column 1 of row "Q2" is
        // named "NQ2".
        fields[column] = controls.Field(kLoadSymbols[column] + name);
        // The field gets the member's address through the pointer to member, so edits go straight
        // into the project. Its unit comes from the column's unit group.
        fields[column]->BindValue(&(project.*row.values[column]), GetUnit(kLoadUnitGroups[column]));
        // Column 0 holds the caption, so the fields fill columns 1 to 3 under the headers.
        grid->addWidget(fields[column], line, static_cast<int>(column) + 1);
    }
    return fields;
}

void BindFactor(CNumEdit* field, double& factor)
{
    field->BindFormat(&factor, kFactorFormat);
    // Unlike the load fields, factors are limited to the kFactor range.
    field->SetRange(InputRanges::kFactor.minimum, InputRanges::kFactor.maximum, false);
}

using FactorFields = std::array<CNumEdit*, 2>; // G, Q

// The two factor fields of a combination row and the fixed labels after them, on a grid
// line after the row's caption.
FactorFields CreateFactorRow(const PageControls& controls, const CombinationRow& row, const QString& number,
                             CProjectData& project, QGridLayout* grid, int line)
{
    // For the number "2" the fields are "gG2" and "gQ2", and the labels are "label_gG2" and
    // "label_gQ2".
    const FactorFields fields{controls.Field(QStringLiteral("gG") + number),
                              controls.Field(QStringLiteral("gQ") + number)};
    // Columns 1 to 4 hold the G field, "G  +", the Q field and "Q". Column 0 is left for the
    // caption that CreateCombinations puts on the same line.
    grid->addWidget(fields[0], line, 1);
    grid->addWidget(controls.FixedLabel(QStringLiteral("label_gG") + number, QStringLiteral("G  +")), line, 2);
    grid->addWidget(fields[1], line, 3);
    grid->addWidget(controls.FixedLabel(QStringLiteral("label_gQ") + number, QStringLiteral("Q")), line, 4);
    BindFactor(fields[0], project.*row.permanent);
    BindFactor(fields[1], project.*row.variable);
    return fields;
}

} // namespace

// Materials above the sign convention and the point of application on the left; the two
// load blocks, the combinations and the load duration on the right.
CMaterialsLoadsPage::CMaterialsLoadsPage(AppContext& context, QWidget* parent) : CPage(parent), m_context(context)
{
    setObjectName(QStringLiteral("page_materials"));
    // Every Create helper takes these controls to build its named widgets on this page.
    const PageControls controls(this, context.prompts);
    auto* left = new QVBoxLayout;
    left->addWidget(CreateMaterialControls(controls));
    // Stretch 1 gives the picture's layout all of the left column's spare height.
    left->addLayout(CreatePointOfApplication(controls), 1);
    auto* right = new QVBoxLayout;
    // One group box for each entry of kLoadBlockTable, stacked in table order.
    for (std::size_t block = 0; block < kLoadBlockTable.size(); ++block)
        right->addWidget(CreateLoadBlock(controls, block));
    right->addWidget(CreateCombinations(controls));
    right->addLayout(CreateDuration(controls));
    // The trailing stretch keeps the right column's boxes at the top at their natural heights.
    right->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);
    // Must run last: UpdateTexts fills the captions, lists and visibility of controls that every
    // Create call above has just made.
    UpdateTexts();
}

QGroupBox* CMaterialsLoadsPage::CreateMaterialControls(const PageControls& controls)
{
    CProjectData& p = m_context.project;
    m_materials = controls.Group(QStringLiteral("materials"));
    m_fc = controls.Row(QStringLiteral("fc :"), QStringLiteral("fc"));
    m_fe = controls.Row(QStringLiteral("fe :"), QStringLiteral("fe"));
    // Both strengths start with the kStrength range. ShowRegulation later replaces the fc range
    // under Eurocode 2.
    BindField(m_fc.field, p.fc, kStressGroup, InputRanges::kStrength);
    BindField(m_fe.field, p.fe, kStressGroup, InputRanges::kStrength);
    m_crackingCaption = controls.Label(QStringLiteral("label_Fissuration"));
    m_cracking = controls.List(QStringLiteral("Fissuration"));
    m_barTypeCaption = controls.Label(QStringLiteral("label_TypeArmatures"));
    m_barType = controls.List(QStringLiteral("TypeArmatures"));
    // The lists are still empty at this point. UpdateMaterialTexts fills them and selects the
    // stored choice.
    ConnectList(m_cracking, &CProjectData::Fissuration);
    ConnectList(m_barType, &CProjectData::TypeArmatures);

    // The lists start under the fields and may reach past their units.
    QGridLayout* grid = GridOf(m_materials);
    m_fc.AddTo(grid, 0, 0);
    m_fe.AddTo(grid, 1, 0);
    grid->addWidget(m_crackingCaption, 2, 0);
    // Each list spans two grid columns, one row high.
    grid->addWidget(m_cracking, 2, 1, 1, 2);
    grid->addWidget(m_barTypeCaption, 3, 0);
    grid->addWidget(m_barType, 3, 1, 1, 2);
    // The Eurocode rows are 4 and 5, right under the four rows above. ShowRegulation hides one
    // set, so the two sets never show together.
    CreateEurocodeSteelControls(controls, grid, 4);
    return m_materials;
}

// The steel class and diagram, on the rows under BAEL's lists: one regulation's rows show.
void CMaterialsLoadsPage::CreateEurocodeSteelControls(const PageControls& controls, QGridLayout* grid, int firstRow)
{
    m_steelClassCaption = controls.Label(QStringLiteral("label_ClasseAcier"));
    m_steelClass = controls.List(QStringLiteral("ClasseAcier"));
    m_branchCaption = controls.Label(QStringLiteral("label_PalierHorizontal"));
    m_branch = controls.List(QStringLiteral("PalierHorizontal"));
    ConnectList(m_steelClass, &CProjectData::ClasseAcier);
    ConnectList(m_branch, &CProjectData::PalierHorizontal);
    grid->addWidget(m_steelClassCaption, firstRow, 0);
    // Same span as the BAEL lists, so both sets line up in one column.
    grid->addWidget(m_steelClass, firstRow, 1, 1, 2);
    grid->addWidget(m_branchCaption, firstRow + 1, 0);
    grid->addWidget(m_branch, firstRow + 1, 1, 1, 2);
}

// The sign convention picture, with the check box and zp at its lower right.
QLayout* CMaterialsLoadsPage::CreatePointOfApplication(const PageControls& controls)
{
    m_signs = controls.Picture(QStringLiteral("signs"), kSignsWidth, kSignsHeight);
    // OnPageActivated loads the same resource again each time the page is shown.
    m_signs->SetSvg(kSignConvention);
    m_atCentroid = controls.Check(QStringLiteral("EffortsAuCDG"));
    m_zp = controls.Row(QStringLiteral("zp :"), QStringLiteral("zp"));
    m_zp.field->BindValue(&m_context.project.zp, GetUnit(kDistanceGroup));
    // clicked fires only on user action and not on setChecked, so UpdatePointOfApplication can set
    // the box without running OnAtCentroidClicked.
    connect(m_atCentroid, &QCheckBox::clicked, this, &CMaterialsLoadsPage::OnAtCentroidClicked);

    auto* grid = new QGridLayout;
    // The picture spans rows 0 to 2 of column 0. Stretching row 0 pushes the check box and the zp
    // row down to the picture's lower part, and stretching column 0 gives the picture the spare
    // width.
    grid->addWidget(m_signs, 0, 0, 3, 1);
    grid->setRowStretch(0, 1);
    grid->addWidget(m_atCentroid, 1, 1, 1, 3);
    m_zp.AddTo(grid, 2, 1);
    grid->setColumnStretch(0, 1);
    return grid;
}

// Column headers M, N, V over the G and Q rows of one block.
QGroupBox* CMaterialsLoadsPage::CreateLoadBlock(const PageControls& controls, std::size_t block)
{
    // block counts from 0, but names count from 1: block 0 gives "loads1" and the headers
    // "header_M1", "header_N1" and "header_V1".
    const QString number = QString::number(block + 1);
    m_loadGroups[block] = controls.Group(QStringLiteral("loads") + number);
    QGridLayout* grid = GridOf(m_loadGroups[block]);
    for (std::size_t column = 0; column < kLoadSymbols.size(); ++column) {
        m_headers[block][column] = controls.Label(QStringLiteral("header_") + kLoadSymbols[column] + number);
        // The headers sit on row 0, columns 1 to 3, above the fields that CreateLoadRow puts on
        // rows 1 and 2.
        grid->addWidget(m_headers[block][column], 0, static_cast<int>(column) + 1, Qt::AlignHCenter);
    }
    const std::array<LoadRow, 2>& rows = kLoadBlockTable[block].rows;
    for (std::size_t row = 0; row < rows.size(); ++row)
        m_loads[rows.size() * block + row] =
            CreateLoadRow(controls, rows[row], m_context.project, grid, static_cast<int>(row) + 1);
    return m_loadGroups[block];
}

QGroupBox* CMaterialsLoadsPage::CreateCombinations(const PageControls& controls)
{
    m_combinations = controls.Group(QStringLiteral("combinations"));
    QGridLayout* grid = GridOf(m_combinations);
    for (std::size_t i = 0; i < kCombinationTable.size(); ++i) {
        const QString number = QString::number(i + 1);
        // Combination i sits on grid line i, with its caption in column 0.
        const int line = static_cast<int>(i);
        m_combinationCaptions[i] = controls.Label(QStringLiteral("label_combination") + number);
        grid->addWidget(m_combinationCaptions[i], line, 0);
        m_factors[i] = CreateFactorRow(controls, kCombinationTable[i], number, m_context.project, grid, line);
    }
    return m_combinations;
}

// The load duration of BAEL, or in its place the exposure of Eurocode 2.
QLayout* CMaterialsLoadsPage::CreateDuration(const PageControls& controls)
{
    m_durationCaption = controls.Label(QStringLiteral("label_DureeChargement"));
    m_duration = controls.List(QStringLiteral("DureeChargement"));
    ConnectList(m_duration, &CProjectData::DureeChargement);
    m_exposure = controls.Check(QStringLiteral("K1Applique"));
    connect(m_exposure, &QCheckBox::clicked, this,
            [this](bool checked) { m_context.project.K1Applique = checked ? 1 : 0; });
    auto* line = new QHBoxLayout;
    line->addWidget(m_durationCaption);
    line->addWidget(m_duration);
    // The duration list and the check box share one line. ShowRegulation shows either the list
    // with its caption, or the check box.
    line->addWidget(m_exposure);
    line->addStretch();
    return line;
}

void CMaterialsLoadsPage::ConnectList(QComboBox* list, std::uint8_t CProjectData::*choice)
{
    connect(list, &QComboBox::currentIndexChanged, this, [this, choice](int index) {
        // A list with no selection reports -1. Skipping it keeps the stored choice, where the cast
        // would otherwise store 255.
        if (index >= 0)
            m_context.project.*choice = static_cast<std::uint8_t>(index);
    });
}

// With the forces at the centroid, zp is derived from the section: shown, not typed.
void CMaterialsLoadsPage::OnAtCentroidClicked(bool checked)
{
    m_context.project.EffortsAuCDG = checked;
    // The field is disabled while the box is checked and enabled again when it is cleared.
    m_zp.field->setEnabled(!checked);
}

// A level being typed is never replaced under the user's hands.
void CMaterialsLoadsPage::ShowDerivedValues()
{
    // When the forces are not at the centroid, the field keeps what the user typed.
    if (!m_context.project.EffortsAuCDG)
        return;
    // Redisplays the bound value as the project now holds it, then keeps the field locked.
    m_zp.field->Refresh();
    m_zp.field->setEnabled(false);
}

// The section may have changed on another page: its centroid is already derived.
void CMaterialsLoadsPage::OnPageActivated()
{
    ShowDerivedValues();
    // Loads the sign convention picture again on each activation.
    m_signs->SetSvg(kSignConvention);
    update();
}

void CMaterialsLoadsPage::UpdateTexts()
{
    UpdateMaterialTexts();
    UpdateLoadTexts();
    UpdateCombinationTexts();
    UpdateEurocodeTexts();
    UpdatePointOfApplication();
    // Runs after all the text updates and sets the captions, fc range and visibility for the
    // project's current Reglement.
    ShowRegulation();
    update();
}

void CMaterialsLoadsPage::ShowRegulation()
{
    // Any Reglement other than kEurocode2 gets the BAEL captions and controls.
    const bool eurocode = m_context.project.Reglement == kEurocode2;
    m_fc.caption->setText(eurocode ? QStringLiteral("fck :") : QStringLiteral("fc :"));
    m_fe.caption->setText(eurocode ? QStringLiteral("fyk :") : QStringLiteral("fe :"));
    const InputRange& concrete = eurocode ? InputRanges::kEurocodeConcrete : InputRanges::kStrength;
    // Only fc changes range; fe keeps kStrength under both regulations.
    m_fc.field->SetRange(concrete.minimum, concrete.maximum, false);
    const std::initializer_list<QWidget*> baelControls{m_crackingCaption, m_cracking,        m_barTypeCaption,
                                                       m_barType,         m_durationCaption, m_duration};
    const std::initializer_list<QWidget*> eurocodeControls{m_steelClassCaption, m_steelClass, m_branchCaption,
                                                           m_branch,            m_exposure};
    // A control in neither list, such as the fields and the combinations, stays visible under both
    // regulations.
    for (QWidget* control : baelControls)
        control->setVisible(!eurocode);
    for (QWidget* control : eurocodeControls)
        control->setVisible(eurocode);
}

void CMaterialsLoadsPage::UpdateMaterialTexts()
{
    const CProjectData& p = m_context.project;
    m_materials->setTitle(LanguageText(201));
    m_crackingCaption->setText(LanguageText(202));
    m_barTypeCaption->setText(LanguageText(203));
    for (const FieldRow* row : {&m_fc, &m_fe}) {
        // The unit captions follow the current stress unit, and Refresh redraws each bound value,
        // so a unit change made in the options shows here.
        row->unit->setText(UnitText(kStressGroup));
        row->field->Refresh();
    }
    // The entries are rebuilt from text keys in the current language, and the choice stored in the
    // project is selected again.
    FillList(m_cracking, {204, 205, 206}, p.Fissuration);
    FillList(m_barType, {207, 208, 209}, p.TypeArmatures);
}

// The column headers name the current units: "M (MN.m)", "N (MN)", "V (MN)".
void CMaterialsLoadsPage::UpdateLoadTexts()
{
    for (std::size_t block = 0; block < kLoadBlockTable.size(); ++block) {
        m_loadGroups[block]->setTitle(LanguageText(kLoadBlockTable[block].titleKey));
        for (std::size_t column = 0; column < kLoadSymbols.size(); ++column)
            m_headers[block][column]->setText(kLoadSymbols[column] + " (" + UnitText(kLoadUnitGroups[column]) + ")");
    }
    // Refreshes all twelve load fields: four rows of three.
    for (const auto& row : m_loads)
        for (CNumEdit* load : row)
            load->Refresh();
}

void CMaterialsLoadsPage::UpdateCombinationTexts()
{
    m_combinations->setTitle(LanguageText(223));
    for (std::size_t i = 0; i < kCombinationTable.size(); ++i)
        m_combinationCaptions[i]->setText(LanguageText(kCombinationTable[i].captionKey) + " :");
    for (const auto& row : m_factors)
        for (CNumEdit* factor : row)
            factor->Refresh();
    m_durationCaption->setText(LanguageText(227));
    // The duration list is filled here, although CreateDuration places it apart from the
    // combinations.
    FillList(m_duration, {229, 230, 231}, m_context.project.DureeChargement);
}

void CMaterialsLoadsPage::UpdateEurocodeTexts()
{
    const CProjectData& p = m_context.project;
    m_steelClassCaption->setText(LanguageText(704));
    m_branchCaption->setText(LanguageText(705));
    m_exposure->setText(LanguageText(703));
    // The steel class letters are fixed strings and are not translated.
    FillList(m_steelClass, kSteelClasses, p.ClasseAcier);
    FillList(m_branch, {706, 707}, p.PalierHorizontal);
    // setChecked does not emit clicked, so the project value is not written back.
    m_exposure->setChecked(p.K1Applique != 0);
    // Where each rule comes from.
    const std::pair<QWidget*, long> sources[] = {{m_steelClass, 709}, {m_branch, 710}, {m_exposure, 708}};
    // Each source text becomes the tooltip of the control it belongs to.
    for (const auto& [control, key] : sources)
        control->setToolTip(LanguageText(key));
}

void CMaterialsLoadsPage::UpdatePointOfApplication()
{
    const bool atCentroid = m_context.project.EffortsAuCDG;
    m_atCentroid->setText(LanguageText(228));
    m_zp.unit->setText(UnitText(kDistanceGroup));
    m_zp.field->Refresh();
    // Restores the state after a project is loaded: with EffortsAuCDG set, the zp field is
    // disabled and the box checked, without going through OnAtCentroidClicked.
    m_zp.field->setEnabled(!atCentroid);
    m_atCentroid->setChecked(atCentroid);
}
