// Materials and loads page.
#include "CMaterialsLoadsPage.h"

#include "engine/SectionGeometry.h"
#include "project/CProjectData.h"
#include "shell/AppContext.h"

namespace {

using Member = double CProjectData::*;

const char* const kFactorFormat = "%.2lf";
const QString kSignConvention = QStringLiteral(":/sign_convention.svg");

constexpr RowColumns kStrengthColumns{9, 78, 117};
constexpr RowColumns kLevelColumns{111, 131, 171};

struct LoadRow {
    const char* name; // "G1": the row caption, and with M, N or V the name of the field
    int captionY;
    int fieldY;
    std::array<Member, CMaterialsLoadsPage::kLoadColumns> values; // M, N, V
};

struct LoadBlock {
    int groupY;
    long titleKey;
    int headerY;
    std::array<LoadRow, 2> rows; // G, Q
};

const std::array<LoadBlock, CMaterialsLoadsPage::kLoadBlocks> kLoadBlockTable{{
    {0, 221, 9,
     {{{"G1", 21, 19, {&CProjectData::MG1, &CProjectData::NG1, &CProjectData::VG1}},
       {"Q1", 35, 33, {&CProjectData::MQ1, &CProjectData::NQ1, &CProjectData::VQ1}}}}},
    {51, 222, 60,
     {{{"G2", 72, 70, {&CProjectData::MG2, &CProjectData::NG2, &CProjectData::VG2}},
       {"Q2", 85, 84, {&CProjectData::MQ2, &CProjectData::NQ2, &CProjectData::VQ2}}}}},
}};

constexpr std::array<int, CMaterialsLoadsPage::kLoadColumns> kLoadFieldX{255, 297, 339};
constexpr std::array<int, CMaterialsLoadsPage::kLoadColumns> kLoadUnitGroups{kMomentGroup, kForceGroup,
                                                                           kForceGroup};
const std::array<QString, CMaterialsLoadsPage::kLoadColumns> kLoadSymbols{
    QStringLiteral("M"), QStringLiteral("N"), QStringLiteral("V")};

// Each row reads "factor G  + factor Q".
struct CombinationRow {
    long captionKey;
    int captionY;
    Member permanent;
    Member variable;
};

const std::array<CombinationRow, CMaterialsLoadsPage::kCombinations> kCombinationTable{{
    {224, 118, &CProjectData::gG1, &CProjectData::gQ1},
    {225, 130, &CProjectData::gG2, &CProjectData::gQ2},
    {226, 146, &CProjectData::gG3, &CProjectData::gQ3},
}};

using LoadFields = std::array<CNumEdit*, CMaterialsLoadsPage::kLoadColumns>;

// The caption and the M, N, V fields of one load row; loads take any value, negative too.
LoadFields CreateLoadRow(const PageControls& controls, const LoadRow& row, CProjectData& project)
{
    const QString name = QString::fromLatin1(row.name);
    controls.FixedLabel(228, row.captionY, QStringLiteral("label_") + name, name + QStringLiteral(" :"));
    LoadFields fields{};
    for (std::size_t column = 0; column < fields.size(); ++column) {
        fields[column] = controls.Field(kLoadFieldX[column], row.fieldY, kLoadSymbols[column] + name);
        fields[column]->BindValue(&(project.*row.values[column]), GetUnit(kLoadUnitGroups[column]));
    }
    return fields;
}

void BindFactor(CNumEdit* field, double& factor)
{
    field->BindFormat(&factor, kFactorFormat);
    field->SetRange(InputRanges::kFactor.minimum, InputRanges::kFactor.maximum, false);
}

using FactorFields = std::array<CNumEdit*, 2>; // G, Q

// The two factor fields of a combination row and the fixed labels after them.
FactorFields CreateFactorRow(const PageControls& controls, const CombinationRow& row, const QString& number,
                             CProjectData& project)
{
    const int fieldY = row.captionY - 2;
    const FactorFields fields{controls.Field(289, fieldY, QStringLiteral("gG") + number),
                              controls.Field(348, fieldY, QStringLiteral("gQ") + number)};
    controls.FixedLabel(328, row.captionY, QStringLiteral("label_G") + number, QStringLiteral("G  +"));
    controls.FixedLabel(388, row.captionY, QStringLiteral("label_Q") + number, QStringLiteral("Q"));
    BindFactor(fields[0], project.*row.permanent);
    BindFactor(fields[1], project.*row.variable);
    return fields;
}

} // namespace

CMaterialsLoadsPage::CMaterialsLoadsPage(AppContext& context, QWidget* parent) : CPage(parent), m_context(context)
{
    setObjectName(QStringLiteral("page_materials"));
    const PageControls controls(this, context.prompts);
    CreateMaterialControls(controls);
    CreatePointOfApplication(controls);
    CreateLoadBlocks(controls);
    CreateCombinations(controls);
    CreateDuration(controls);
    m_atCentroid->setChecked(context.project.EffortsAuCDG);
    ApplyCentroidRule();
    UpdateTexts();
}

void CMaterialsLoadsPage::CreateMaterialControls(const PageControls& controls)
{
    CProjectData& p = m_context.project;
    m_materials = controls.Group(0, 0, 200, 71, QStringLiteral("materials"));
    m_fc = controls.Row(kStrengthColumns, 10, QStringLiteral("fc :"), QStringLiteral("fc"));
    m_fe = controls.Row(kStrengthColumns, 24, QStringLiteral("fe :"), QStringLiteral("fe"));
    BindField(m_fc.field, p.fc, kStressGroup, InputRanges::kStrength);
    BindField(m_fe.field, p.fe, kStressGroup, InputRanges::kStrength);
    m_crackingCaption = controls.Label(9, 40, QStringLiteral("label_Fissuration"));
    m_cracking = controls.List(78, 38, 83, QStringLiteral("Fissuration"));
    m_barTypeCaption = controls.Label(9, 55, QStringLiteral("label_TypeArmatures"));
    m_barType = controls.List(78, 52, 83, QStringLiteral("TypeArmatures"));
    ConnectList(m_cracking, &CProjectData::Fissuration);
    ConnectList(m_barType, &CProjectData::TypeArmatures);
}

void CMaterialsLoadsPage::CreatePointOfApplication(const PageControls& controls)
{
    m_signs = controls.Picture(3, 91, 100, 84, QStringLiteral("signs"));
    m_signs->SetSvg(kSignConvention);
    m_atCentroid = controls.Check(110, 151, 63, 10, QStringLiteral("EffortsAuCDG"));
    m_zp = controls.Row(kLevelColumns, 164, QStringLiteral("zp :"), QStringLiteral("zp"));
    m_zp.field->BindValue(&m_context.project.zp, GetUnit(kDistanceGroup));
    connect(m_atCentroid, &QCheckBox::clicked, this, &CMaterialsLoadsPage::ApplyCentroidRule);
}

void CMaterialsLoadsPage::CreateLoadBlocks(const PageControls& controls)
{
    auto rowFields = m_loads.begin();
    for (std::size_t block = 0; block < kLoadBlockTable.size(); ++block) {
        const LoadBlock& table = kLoadBlockTable[block];
        const QString number = QString::number(block + 1);
        m_loadGroups[block] = controls.Group(203, table.groupY, 200, 49, QStringLiteral("loads") + number);
        for (std::size_t column = 0; column < kLoadFieldX.size(); ++column)
            m_headers[block][column] = controls.Label(kLoadFieldX[column] - 4, table.headerY,
                                                      QStringLiteral("header_") + kLoadSymbols[column] + number);
        for (const LoadRow& row : table.rows)
            *rowFields++ = CreateLoadRow(controls, row, m_context.project);
    }
}

void CMaterialsLoadsPage::CreateCombinations(const PageControls& controls)
{
    m_combinations = controls.Group(202, 104, 202, 56, QStringLiteral("combinations"));
    for (std::size_t i = 0; i < kCombinationTable.size(); ++i) {
        const CombinationRow& row = kCombinationTable[i];
        const QString number = QString::number(i + 1);
        m_combinationCaptions[i] = controls.Label(206, row.captionY, QStringLiteral("label_combination") + number);
        m_factors[i] = CreateFactorRow(controls, row, number, m_context.project);
    }
}

void CMaterialsLoadsPage::CreateDuration(const PageControls& controls)
{
    m_durationCaption = controls.Label(207, 167, QStringLiteral("label_DureeChargement"));
    m_duration = controls.List(309, 164, 76, QStringLiteral("DureeChargement"));
    ConnectList(m_duration, &CProjectData::DureeChargement);
}

void CMaterialsLoadsPage::ConnectList(QComboBox* list, std::uint8_t CProjectData::*choice)
{
    connect(list, &QComboBox::currentIndexChanged, this, [this, choice](int index) {
        if (index >= 0)
            m_context.project.*choice = static_cast<std::uint8_t>(index);
    });
}

// With the forces at the centroid, zp is derived from the section and cannot be typed.
void CMaterialsLoadsPage::ApplyCentroidRule()
{
    CProjectData& p = m_context.project;
    p.EffortsAuCDG = m_atCentroid->isChecked();
    if (p.EffortsAuCDG) {
        PlaceForcesAtCentroid(p);
        m_zp.field->Refresh();
    }
    m_zp.field->setEnabled(!p.EffortsAuCDG);
}

void CMaterialsLoadsPage::OnPageActivated()
{
    ApplyCentroidRule();
    m_signs->SetSvg(kSignConvention);
    update();
}

void CMaterialsLoadsPage::UpdateTexts()
{
    UpdateMaterialTexts();
    UpdateLoadTexts();
    UpdateCombinationTexts();
    UpdatePointOfApplication();
    update();
}

void CMaterialsLoadsPage::UpdateMaterialTexts()
{
    const CProjectData& p = m_context.project;
    m_materials->setTitle(LanguageText(201));
    SetCaption(m_crackingCaption, LanguageText(202));
    SetCaption(m_barTypeCaption, LanguageText(203));
    for (const FieldRow* row : {&m_fc, &m_fe}) {
        SetCaption(row->unit, UnitText(kStressGroup));
        row->field->Refresh();
    }
    FillList(m_cracking, {204, 205, 206}, p.Fissuration);
    FillList(m_barType, {207, 208, 209}, p.TypeArmatures);
}

// The column headers name the current units: "M (MN.m)", "N (MN)", "V (MN)".
void CMaterialsLoadsPage::UpdateLoadTexts()
{
    for (std::size_t block = 0; block < kLoadBlockTable.size(); ++block) {
        m_loadGroups[block]->setTitle(LanguageText(kLoadBlockTable[block].titleKey));
        for (std::size_t column = 0; column < kLoadSymbols.size(); ++column)
            SetCaption(m_headers[block][column],
                       kLoadSymbols[column] + " (" + UnitText(kLoadUnitGroups[column]) + ")");
    }
    for (const auto& row : m_loads)
        for (CNumEdit* load : row)
            load->Refresh();
}

void CMaterialsLoadsPage::UpdateCombinationTexts()
{
    m_combinations->setTitle(LanguageText(223));
    for (std::size_t i = 0; i < kCombinationTable.size(); ++i)
        SetCaption(m_combinationCaptions[i], LanguageText(kCombinationTable[i].captionKey) + " :");
    for (const auto& row : m_factors)
        for (CNumEdit* factor : row)
            factor->Refresh();
    SetCaption(m_durationCaption, LanguageText(227));
    FillList(m_duration, {229, 230, 231}, m_context.project.DureeChargement);
}

void CMaterialsLoadsPage::UpdatePointOfApplication()
{
    const bool atCentroid = m_context.project.EffortsAuCDG;
    SetCaption(m_atCentroid, LanguageText(228));
    SetCaption(m_zp.unit, UnitText(kDistanceGroup));
    m_zp.field->Refresh();
    m_zp.field->setEnabled(!atCentroid);
    m_atCentroid->setChecked(atCentroid);
}
