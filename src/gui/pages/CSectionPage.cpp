// Section and reinforcement page.
#include "CSectionPage.h"

#include "drawing/DrawSection.h"
#include "project/CProjectData.h"
#include "shell/AppContext.h"

#include <QBoxLayout>

namespace {

using Member = double CProjectData::*;
constexpr std::array<Member, CSectionPage::kSteelLayers> kAreaFields{
    &CProjectData::As1, &CProjectData::As2, &CProjectData::As3, &CProjectData::As4};
constexpr std::array<Member, CSectionPage::kSteelLayers> kLevelFields{
    &CProjectData::zAs1, &CProjectData::zAs2, &CProjectData::zAs3, &CProjectData::zAs4};

// The explanatory pictures, by SectionType.
const std::array<QString, 3> kShapePictures{QStringLiteral(":/shape_rectangle.svg"),
                                            QStringLiteral(":/shape_t.svg"), QStringLiteral(":/shape_i.svg")};

// Grid columns of the two field rows that share a line: caption, field and unit each,
// with an empty column between them as wide as the gap, in dialog units.
constexpr int kLeftColumn = 0;
constexpr int kGapColumn = 3;
constexpr int kRightColumn = 4;
constexpr int kGap = 8;

QGridLayout* TwoRowGrid(QGroupBox* group, const DialogUnits& units)
{
    QGridLayout* grid = GridOf(group);
    grid->setColumnMinimumWidth(kGapColumn, units.X(kGap));
    return grid;
}

} // namespace

// The three groups in a column at the left, the drawing above the shape picture at the
// right; the pictures take most of the room the page gains.
CSectionPage::CSectionPage(AppContext& context, QWidget* parent) : CPage(parent), m_context(context)
{
    setObjectName(QStringLiteral("page_section"));
    const PageControls controls(this, context.prompts);
    auto* groups = new QVBoxLayout;
    groups->addWidget(CreateConcreteControls(controls));
    groups->addWidget(CreateSteelControls(controls));
    groups->addWidget(CreateTransverseControls(controls));
    groups->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(groups, 2);
    layout->addLayout(CreatePictures(controls), 3);
    BindFields();
    m_bn.field->setEnabled(context.project.LargeurNette);
    ConnectHandlers();
}

// b, h, bs, hs on the left; the net width check box, bn, bi, hi on the right.
QGroupBox* CSectionPage::CreateConcreteControls(const PageControls& controls)
{
    m_concrete = controls.Group(QStringLiteral("concrete"));
    m_b = controls.Row(QStringLiteral("b :"), QStringLiteral("b"));
    m_h = controls.Row(QStringLiteral("h :"), QStringLiteral("h"));
    m_bs = controls.Row(QStringLiteral("bs :"), QStringLiteral("bs"));
    m_hs = controls.Row(QStringLiteral("hs :"), QStringLiteral("hs"));
    m_netWidth = controls.Check(QStringLiteral("LargeurNette"));
    m_bn = controls.Row(QStringLiteral("bn :"), QStringLiteral("bn"));
    m_bi = controls.Row(QStringLiteral("bi :"), QStringLiteral("bi"));
    m_hi = controls.Row(QStringLiteral("hi :"), QStringLiteral("hi"));
    QGridLayout* grid = TwoRowGrid(m_concrete, controls.Units());
    const std::array<const FieldRow*, 4> left{&m_b, &m_h, &m_bs, &m_hs};
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i]->AddTo(grid, static_cast<int>(i), kLeftColumn);
    grid->addWidget(m_netWidth, 0, kRightColumn, 1, 3);
    const std::array<const FieldRow*, 3> right{&m_bn, &m_bi, &m_hi};
    for (std::size_t i = 0; i < right.size(); ++i)
        right[i]->AddTo(grid, static_cast<int>(i) + 1, kRightColumn);
    return m_concrete;
}

// Each layer on its own line: its area on the left, its level on the right.
QGroupBox* CSectionPage::CreateSteelControls(const PageControls& controls)
{
    m_longitudinal = controls.Group(QStringLiteral("longitudinal"));
    QGridLayout* grid = TwoRowGrid(m_longitudinal, controls.Units());
    for (std::size_t i = 0; i < m_areas.size(); ++i) {
        const QString area = QStringLiteral("As%1").arg(i + 1);
        const QString level = QStringLiteral("zAs%1").arg(i + 1);
        m_areas[i] = controls.Row(area + " :", area);
        m_levels[i] = controls.Row(level + " :", level);
        m_areas[i].AddTo(grid, static_cast<int>(i), kLeftColumn);
        m_levels[i].AddTo(grid, static_cast<int>(i), kRightColumn);
    }
    return m_longitudinal;
}

QGroupBox* CSectionPage::CreateTransverseControls(const PageControls& controls)
{
    m_transverse = controls.Group(QStringLiteral("transverse"));
    m_transverseArea = controls.Row(QStringLiteral("At/st :"), QStringLiteral("AtSt"));
    m_inclination = controls.Row(QString(), QStringLiteral("Alphas"));
    QGridLayout* grid = GridOf(m_transverse);
    m_transverseArea.AddTo(grid, 0, 0);
    m_inclination.AddTo(grid, 1, 0);
    return m_transverse;
}

QLayout* CSectionPage::CreatePictures(const PageControls& controls)
{
    m_drawing = controls.Picture(QStringLiteral("section"), 160, 93);
    m_shape = controls.Picture(QStringLiteral("shape"), 160, 93);
    auto* pictures = new QVBoxLayout;
    pictures->addWidget(m_drawing);
    pictures->addWidget(m_shape);
    return pictures;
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
        m_areas[i].field->SetAcceptsBarTerms(true);
        BindField(m_levels[i].field, p.*kLevelFields[i], kDistanceGroup, InputRanges::kSteel);
    }
    BindField(m_transverseArea.field, p.AtSt, kAreaGroup, InputRanges::kSteel);
    BindField(m_inclination.field, p.Alphas, kAngleGroup, InputRanges::kAngle);
}

// Every field that changes the drawing redraws it; bn and the inclination do not show.
void CSectionPage::ConnectHandlers()
{
    for (const FieldRow* row : {&m_b, &m_h, &m_bs, &m_hs, &m_bi, &m_hi, &m_transverseArea})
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
        row->unit->setText(length);
        row->field->Refresh();
    }
}

void CSectionPage::UpdateSteelTexts()
{
    m_longitudinal->setTitle(LanguageText(102));
    const QString area = UnitText(kAreaGroup);
    const QString length = UnitText(kDistanceGroup);
    for (std::size_t i = 0; i < m_areas.size(); ++i) {
        m_areas[i].unit->setText(area);
        m_levels[i].unit->setText(length);
        m_areas[i].field->Refresh();
        m_levels[i].field->Refresh();
    }
}

void CSectionPage::UpdateTransverseTexts()
{
    m_transverse->setTitle(LanguageText(103));
    m_transverseArea.unit->setText(UnitText(kAreaGroup) + QStringLiteral("/m"));
    m_inclination.field->Refresh();
    m_transverseArea.field->Refresh();
    m_netWidth->setText(LanguageText(104));
    // The angle is typed in the angle unit, yet the label names degrees in every language.
    m_inclination.unit->setText(LanguageText(106));
    m_inclination.caption->setText(LanguageText(105));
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

// Without a net width of its own, bn follows b, as derived: it is shown, not typed.
void CSectionPage::OnNetWidthClicked(bool checked)
{
    m_context.project.LargeurNette = checked;
    m_bn.field->setEnabled(checked);
}

// A net width being typed is never replaced under the user's hands.
void CSectionPage::ShowDerivedValues()
{
    if (m_context.project.LargeurNette)
        return;
    m_bn.field->Refresh();
    m_bn.field->setEnabled(false);
}
