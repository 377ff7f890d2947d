// Section and reinforcement page.
#include "CSectionPage.h"

#include "drawing/DrawSection.h"
#include "project/CProjectData.h"
#include "shell/AppContext.h"

namespace {

constexpr RowColumns kConcreteLeft{19, 33, 73};
constexpr RowColumns kConcreteRight{104, 121, 161};
constexpr RowColumns kAreaColumns{7, 33, 73};
constexpr RowColumns kLevelColumns{98, 124, 164};
constexpr RowColumns kTransverseColumns{59, 85, 125};
constexpr RowColumns kInclinationColumns{17, 85, 125};
constexpr int kFirstLayerY = 83;
constexpr int kLayerStep = 14;

using Member = double CProjectData::*;
constexpr std::array<Member, CSectionPage::kSteelLayers> kAreaFields{
    &CProjectData::As1, &CProjectData::As2, &CProjectData::As3, &CProjectData::As4};
constexpr std::array<Member, CSectionPage::kSteelLayers> kLevelFields{
    &CProjectData::zAs1, &CProjectData::zAs2, &CProjectData::zAs3, &CProjectData::zAs4};

// The explanatory pictures, by SectionType.
const std::array<QString, 3> kShapePictures{QStringLiteral(":/shape_rectangle.svg"),
                                            QStringLiteral(":/shape_t.svg"), QStringLiteral(":/shape_i.svg")};

} // namespace

CSectionPage::CSectionPage(AppContext& context, QWidget* parent) : CPage(parent), m_context(context)
{
    setObjectName(QStringLiteral("page_section"));
    const PageControls controls(this, context.prompts);
    CreateConcreteControls(controls);
    CreateSteelControls(controls);
    CreateTransverseControls(controls);
    m_drawing = controls.Picture(216, 0, 160, 93, QStringLiteral("section"));
    m_shape = controls.Picture(216, 95, 160, 93, QStringLiteral("shape"));
    BindFields();
    m_bn.field->setEnabled(context.project.LargeurNette);
    ConnectHandlers();
}

void CSectionPage::CreateConcreteControls(const PageControls& controls)
{
    m_concrete = controls.Group(0, 0, 200, 69, QStringLiteral("concrete"));
    m_b = controls.Row(kConcreteLeft, 9, QStringLiteral("b :"), QStringLiteral("b"));
    m_h = controls.Row(kConcreteLeft, 23, QStringLiteral("h :"), QStringLiteral("h"));
    m_bs = controls.Row(kConcreteLeft, 37, QStringLiteral("bs :"), QStringLiteral("bs"));
    m_hs = controls.Row(kConcreteLeft, 51, QStringLiteral("hs :"), QStringLiteral("hs"));
    m_netWidth = controls.Check(102, 9, 78, 10, QStringLiteral("LargeurNette"));
    m_bn = controls.Row(kConcreteRight, 23, QStringLiteral("bn :"), QStringLiteral("bn"));
    m_bi = controls.Row(kConcreteRight, 37, QStringLiteral("bi :"), QStringLiteral("bi"));
    m_hi = controls.Row(kConcreteRight, 51, QStringLiteral("hi :"), QStringLiteral("hi"));
}

void CSectionPage::CreateSteelControls(const PageControls& controls)
{
    m_longitudinal = controls.Group(0, 73, 200, 69, QStringLiteral("longitudinal"));
    for (std::size_t i = 0; i < m_areas.size(); ++i) {
        const int y = kFirstLayerY + kLayerStep * static_cast<int>(i);
        const QString area = QStringLiteral("As%1").arg(i + 1);
        const QString level = QStringLiteral("zAs%1").arg(i + 1);
        m_areas[i] = controls.Row(kAreaColumns, y, area + " :", area);
        m_levels[i] = controls.Row(kLevelColumns, y, level + " :", level);
    }
}

void CSectionPage::CreateTransverseControls(const PageControls& controls)
{
    m_transverse = controls.Group(0, 148, 200, 40, QStringLiteral("transverse"));
    m_transverseArea = controls.Row(kTransverseColumns, 156, QStringLiteral("At/st :"), QStringLiteral("AtSt"));
    m_inclination = controls.Row(kInclinationColumns, 170, QString(), QStringLiteral("Alphas"));
}

std::array<const FieldRow*, 7> CSectionPage::DimensionRows() const
{
    return {&m_b, &m_h, &m_bs, &m_hs, &m_bn, &m_bi, &m_hi};
}

void CSectionPage::BindFields()
{
    CProjectData& p = m_context.project;
    const std::array<double*, 7> dimensions{&p.b, &p.h, &p.bs, &p.hs, &p.bn, &p.bi, &p.hi};
    const auto rows = DimensionRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        BindField(rows[i]->field, *dimensions[i], kDistanceGroup, InputRanges::kSectionDimension);
    for (std::size_t i = 0; i < m_areas.size(); ++i) {
        BindField(m_areas[i].field, p.*kAreaFields[i], kAreaGroup, InputRanges::kSteel);
        BindField(m_levels[i].field, p.*kLevelFields[i], kDistanceGroup, InputRanges::kSteel);
    }
    BindField(m_transverseArea.field, p.AtSt, kAreaGroup, InputRanges::kSteel);
    BindField(m_inclination.field, p.Alphas, kAngleGroup, InputRanges::kAngle);
}

// Every field that changes the drawing redraws it; bn and the inclination do not show.
void CSectionPage::ConnectHandlers()
{
    connect(m_b.field, &QLineEdit::textChanged, this, &CSectionPage::OnWidthChanged);
    for (const FieldRow* row : {&m_h, &m_bs, &m_hs, &m_bi, &m_hi, &m_transverseArea})
        connect(row->field, &QLineEdit::textChanged, this, &CSectionPage::RedrawSection);
    for (std::size_t i = 0; i < m_areas.size(); ++i) {
        connect(m_areas[i].field, &QLineEdit::textChanged, this, &CSectionPage::RedrawSection);
        connect(m_levels[i].field, &QLineEdit::textChanged, this, &CSectionPage::RedrawSection);
    }
    connect(m_netWidth, &QCheckBox::clicked, this, &CSectionPage::OnNetWidthClicked);
}

void CSectionPage::UpdateTexts()
{
    UpdateConcreteTexts();
    UpdateSectionShape();
    UpdateSteelTexts();
    UpdateTransverseTexts();
    const bool netWidth = m_context.project.LargeurNette;
    m_netWidth->setChecked(netWidth);
    m_bn.field->setEnabled(netWidth);
    // A field whose text stays the same sends no change, yet the record may be new.
    RedrawSection();
}

void CSectionPage::UpdateConcreteTexts()
{
    m_concrete->setTitle(LanguageText(101));
    const QString length = UnitText(kDistanceGroup);
    for (const FieldRow* row : DimensionRows()) {
        SetCaption(row->unit, length);
        row->field->Refresh();
    }
}

void CSectionPage::UpdateSteelTexts()
{
    m_longitudinal->setTitle(LanguageText(102));
    const QString area = UnitText(kAreaGroup);
    const QString length = UnitText(kDistanceGroup);
    for (std::size_t i = 0; i < m_areas.size(); ++i) {
        SetCaption(m_areas[i].unit, area);
        SetCaption(m_levels[i].unit, length);
        m_areas[i].field->Refresh();
        m_levels[i].field->Refresh();
    }
}

void CSectionPage::UpdateTransverseTexts()
{
    m_transverse->setTitle(LanguageText(103));
    SetCaption(m_transverseArea.unit, UnitText(kAreaGroup) + QStringLiteral("/m"));
    m_inclination.field->Refresh();
    m_transverseArea.field->Refresh();
    SetCaption(m_netWidth, LanguageText(104));
    // The angle is typed in the angle unit, yet the label names degrees in every language.
    SetCaption(m_inclination.unit, LanguageText(106));
    SetCaption(m_inclination.caption, LanguageText(105));
}

void CSectionPage::UpdateSectionShape()
{
    const int shape = m_context.project.SectionType;
    if (shape < kRectangle || shape > kISection)
        return;
    const bool upperFlange = shape != kRectangle;
    const bool lowerFlange = shape == kISection;
    m_bs.SetVisible(upperFlange);
    m_hs.SetVisible(upperFlange);
    m_bi.SetVisible(lowerFlange);
    m_hi.SetVisible(lowerFlange);
    m_shape->SetSvg(kShapePictures[static_cast<std::size_t>(shape)]);
}

void CSectionPage::RedrawSection()
{
    m_drawing->SetDrawing(DrawSection(m_context.project, DrawMode::Section));
}

// The field's change notification: while typing, b still holds the previous value; the
// redisplay after the commit brings the new one.
void CSectionPage::OnWidthChanged()
{
    if (!m_context.project.LargeurNette)
        CopyWidthIntoNetWidth();
    RedrawSection();
}

void CSectionPage::OnNetWidthClicked(bool checked)
{
    if (checked) {
        m_context.project.LargeurNette = true;
        m_bn.field->setEnabled(true);
        return;
    }
    m_context.project.LargeurNette = false;
    CopyWidthIntoNetWidth();
}

// Without a separate net width, the shear works on the full web width.
void CSectionPage::CopyWidthIntoNetWidth()
{
    m_context.project.bn = m_context.project.b;
    m_bn.field->Refresh();
    m_bn.field->setEnabled(false);
}
