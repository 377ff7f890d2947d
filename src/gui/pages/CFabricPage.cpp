// Fabric layers and shear arrangement page.
#include "CFabricPage.h"

#include "PageControls.h"
#include "drawing/DrawSection.h"
#include "engine/FabricLayout.h"
#include "engine/InputCheck.h"
#include "engine/InputProblemTexts.h"
#include "engine/ShearCheck.h"
#include "engine/Verification.h"
#include "project/CProjectData.h"
#include "project/ReinforcementSystem.h"
#include "shell/AppContext.h"
#include "shell/InputProblemsMessage.h"
#include "shell/Languages.h"
#include "shell/StringHelpers.h"

#include <QBoxLayout>
#include <QPushButton>

#include <initializer_list>
#include <optional>
#include <utility>

namespace {

using P = CProjectData;
using D = FabricDimension;

// A width, band height or offset, with the rule that keeps it inside the section.
struct ClampedDimension {
    double CProjectData::*field;
    FabricDimension rule;
};

// The flange a layer is bonded to; a layer on a flange the shape lacks is not shown.
enum class Flange { None, Upper, Lower };

// The record fields of one fabric layer.
struct LayerFields {
    const char* name;
    std::uint16_t CProjectData::*plies;
    ClampedDimension width;
    std::optional<ClampedDimension> offset; // side bands only, which laminates never are
    bool bothSides;                         // the bands and flange layers lie on both sides of the web
    Flange flange;
};

// Top to bottom, as the layers lie on the section.
const std::array<LayerFields, CFabricPage::kLayerCount> kLayers{{
    {"Afs1", &P::nAfs1, {&P::bAfs1, D::bAfs1}, std::nullopt, false, Flange::None},
    {"Afs2", &P::nAfs2, {&P::bAfs2, D::bAfs2}, ClampedDimension{&P::eAfs2, D::eAfs2}, true, Flange::None},
    {"Afs3", &P::nAfs3, {&P::bAfs3, D::bAfs3}, std::nullopt, true, Flange::Upper},
    {"Afi3", &P::nAfi3, {&P::bAfi3, D::bAfi3}, std::nullopt, true, Flange::Lower},
    {"Afi2", &P::nAfi2, {&P::bAfi2, D::bAfi2}, ClampedDimension{&P::eAfi2, D::eAfi2}, true, Flange::None},
    {"Afi1", &P::nAfi1, {&P::bAfi1, D::bAfi1}, std::nullopt, false, Flange::None},
}};

// The arrangement texts follow "no shear fabric" in code order.
constexpr long kNoArrangementText = 305;
constexpr long kPositionCaptionText = 316;
constexpr long kNotGivenText = 322;
constexpr long kValueReducedText = 408; // "The value is reduced to %s."
constexpr long kLaminateSideBandText = 486;

// Captions that name the fabric's plies, and their words for laminates.
struct KindCaption {
    long fabric;
    long laminates;
    long For(bool laminatesLaid) const { return laminatesLaid ? laminates : fabric; }
};
constexpr KindCaption kLayersTitle{301, 744};
constexpr KindCaption kCountHeader{302, 742};
constexpr KindCaption kArrangementCaption{304, 745};
constexpr KindCaption kNoArrangement{kNoArrangementText, 746};
constexpr KindCaption kShearLaidTitle{317, 791};
constexpr KindCaption kShearLaidCount{318, 792};
constexpr long kStripWidthHeader = 743;

// Default sizes of the pictures and the gap between zf and SigmaFu, in dialog units.
constexpr int kDrawingWidth = 160;
constexpr int kDrawingHeight = 93;
constexpr int kArrangementSide = 70;
constexpr int kValuesGap = 12;

// Grid columns of the layer table.
enum LayerColumn { kNameColumn, kPliesColumn, kWidthColumn, kOffsetColumn, kSectionColumn, kLayerColumns };

bool LayerShown(const LayerFields& layer, std::int32_t shape)
{
    switch (layer.flange) {
    case Flange::Upper: return shape == kTSection || shape == kISection;
    case Flange::Lower: return shape == kISection;
    case Flange::None: break;
    }
    return true;
}

QString FabricPicture(std::int32_t shape)
{
    switch (shape) {
    case kTSection: return QStringLiteral(":/fabric_t.svg");
    case kISection: return QStringLiteral(":/fabric_i.svg");
    default: return QStringLiteral(":/fabric_rectangle.svg");
    }
}

struct ArrangementPicture {
    std::int32_t shape;
    std::uint8_t code;
    const char* resource;
};

const ArrangementPicture kArrangementPictures[] = {
    {kRectangle, 1, ":/shear_rect_1.svg"}, {kRectangle, 2, ":/shear_rect_2.svg"},
    {kRectangle, 3, ":/shear_rect_3.svg"}, {kTSection, 2, ":/shear_t_2.svg"},
    {kTSection, 4, ":/shear_t_4.svg"},     {kTSection, 3, ":/shear_t_3.svg"},
    {kISection, 3, ":/shear_i_3.svg"},     {kISection, 5, ":/shear_i_5.svg"},
};

// The picture of an arrangement, or nothing for a code the shape does not have.
std::optional<QString> ShearPicture(std::int32_t shape, std::uint8_t code)
{
    if (code == 0)
        return QStringLiteral(":/shear_none.svg");
    for (const ArrangementPicture& picture : kArrangementPictures)
        if (picture.shape == shape && picture.code == code)
            return QString::fromLatin1(picture.resource);
    return std::nullopt;
}

} // namespace

// The layer table above the drawing on the left; on the right the shear group, the
// section position, and the pictures with the verification button under them. The
// drawing and the pictures take the room the page gains.
CFabricPage::CFabricPage(AppContext& context, QWidget* parent) : CPage(parent), m_context(context)
{
    setObjectName(QStringLiteral("page_fabric"));
    const PageControls controls(this, m_context.prompts);
    QGroupBox* layers = CreateLayerControls(controls);
    auto* right = new QVBoxLayout;
    right->addWidget(CreateShearControls(controls));
    right->addWidget(CreateShearLaidControls(controls));
    right->addWidget(CreatePositionControls(controls));
    right->addLayout(CreatePictures(controls), 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(layers, 2);
    layout->addLayout(right, 3);
    BindFields();
    UpdateTexts();
    // The list opens on "no shear fabric"; showing the page selects the record's arrangement.
    const QSignalBlocker blocker(m_arrangements);
    m_arrangements->setCurrentIndex(0);
}

QGroupBox* CFabricPage::CreateLayerControls(const PageControls& controls)
{
    m_layersGroup = controls.Group(QStringLiteral("layers"));
    QGridLayout* grid = GridOf(m_layersGroup);
    const auto header = [&controls, grid](int column, const char* name) {
        QLabel* label = controls.Label(QStringLiteral("header_") + name);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(label, 0, column);
        return label;
    };
    m_pliesHeader = header(kPliesColumn, "plies");
    m_widthHeader = header(kWidthColumn, "width");
    m_offsetHeader = header(kOffsetColumn, "offset");
    m_sectionHeader = header(kSectionColumn, "section");
    for (std::size_t i = 0; i < kLayerCount; ++i)
        m_layers[i] = CreateLayerRow(controls, i, grid);
    m_drawing = controls.Picture(QStringLiteral("section"), kDrawingWidth, kDrawingHeight);
    const int drawingLine = grid->rowCount();
    grid->addWidget(m_drawing, drawingLine, 0, 1, kLayerColumns);
    grid->setRowStretch(drawingLine, 1);
    return m_layersGroup;
}

// The row of a layer, one line below the headers; the offset only for the side bands.
CFabricPage::LayerRow CFabricPage::CreateLayerRow(const PageControls& controls, std::size_t index, QGridLayout* grid)
{
    const LayerFields& layer = kLayers[index];
    const QString name = QString::fromLatin1(layer.name);
    const int line = static_cast<int>(index) + 1;
    LayerRow row;
    row.name = controls.FixedLabel(QStringLiteral("label_") + name, name + QStringLiteral(" :"));
    row.plies = controls.Field(QStringLiteral("n") + name);
    row.width = controls.Field(QStringLiteral("b") + name);
    if (layer.offset)
        row.offset = controls.Field(QStringLiteral("e") + name);
    row.crossSection = controls.Label(QStringLiteral("section_") + name);
    row.crossSection->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (auto [control, column] : {std::pair<QWidget*, int>{row.name, kNameColumn}, {row.plies, kPliesColumn},
                                   {row.width, kWidthColumn}, {row.offset, kOffsetColumn},
                                   {row.crossSection, kSectionColumn}})
        if (control)
            grid->addWidget(control, line, column);
    return row;
}

// The fibre angle with its unit, the construction joint, the arrangement under its
// caption, and the zf and SigmaFu it gives.
QGroupBox* CFabricPage::CreateShearControls(const PageControls& controls)
{
    m_shearGroup = controls.Group(QStringLiteral("shear"));
    QLabel* alphafCaption = controls.FixedLabel(QStringLiteral("label_Alphaf"), QStringLiteral("Alpha_f :"));
    m_alphaf = controls.Field(QStringLiteral("Alphaf"));
    m_alphafUnit = controls.Label(QStringLiteral("unit_Alphaf"));
    m_joints = controls.List(QStringLiteral("RepriseBeton"));
    m_arrangementCaption = controls.Label(QStringLiteral("label_VAKDisposition"));
    m_arrangements = controls.List(QStringLiteral("VAKDisposition"));
    auto* values = new QHBoxLayout;
    values->addWidget(controls.FixedLabel(QStringLiteral("label_zf"), QStringLiteral("zf :")));
    m_zf = controls.Label(QStringLiteral("value_zf"));
    values->addWidget(m_zf);
    values->addSpacing(controls.Units().X(kValuesGap));
    values->addWidget(controls.FixedLabel(QStringLiteral("label_SigmaFu"), QStringLiteral("Sigma_fv :")));
    m_sigmaFu = controls.Label(QStringLiteral("value_SigmaFu"));
    values->addWidget(m_sigmaFu);
    values->addStretch();
    connect(m_arrangements, &QComboBox::currentIndexChanged, this, &CFabricPage::ChooseArrangement);

    QGridLayout* grid = GridOf(m_shearGroup);
    grid->addWidget(alphafCaption, 0, 0);
    grid->addWidget(m_alphaf, 0, 1);
    grid->addWidget(m_alphafUnit, 0, 2);
    grid->setColumnStretch(3, 1);
    grid->addWidget(m_joints, 1, 0, 1, 4);
    grid->addWidget(m_arrangementCaption, 2, 0, 1, 4);
    grid->addWidget(m_arrangements, 3, 1, 1, 3);
    grid->addLayout(values, 4, 0, 1, 4);
    return m_shearGroup;
}

// Plies, strip width and spacing of the shear fabric laid, and the Af/sf they give.
QGroupBox* CFabricPage::CreateShearLaidControls(const PageControls& controls)
{
    m_shearLaidGroup = controls.Group(QStringLiteral("shear_laid"));
    m_plies = controls.Row(QString(), QStringLiteral("nAft"));
    m_stripWidth = controls.Row(QString(), QStringLiteral("bAft"));
    m_stripSpacing = controls.Row(QString(), QStringLiteral("sAft"));
    m_laidCaption = controls.Label(QStringLiteral("label_AfsfLaid"));
    m_laid = controls.Label(QStringLiteral("value_AfsfLaid"));
    QGridLayout* grid = GridOf(m_shearLaidGroup);
    m_plies.AddTo(grid, 0, 0);
    m_stripWidth.AddTo(grid, 1, 0);
    m_stripSpacing.AddTo(grid, 2, 0);
    grid->addWidget(m_laidCaption, 3, 0);
    grid->addWidget(m_laid, 3, 1, 1, 2);
    grid->setColumnStretch(3, 1);
    for (const FieldRow* row : {&m_plies, &m_stripWidth, &m_stripSpacing})
        connect(row->field, &CNumEdit::textChanged, this, &CFabricPage::ShowShearFabricLaid);
    return m_shearLaidGroup;
}

QGroupBox* CFabricPage::CreatePositionControls(const PageControls& controls)
{
    QGroupBox* group = controls.Group(QStringLiteral("position"));
    m_positionsCaption = controls.Label(QStringLiteral("label_SectionPosition"));
    m_positions = controls.List(QStringLiteral("SectionPosition"));
    connect(m_positions, &QComboBox::currentIndexChanged, this, &CFabricPage::ChooseSectionPosition);
    connect(m_joints, &QComboBox::currentIndexChanged, this, &CFabricPage::ChooseJoint);
    QGridLayout* grid = GridOf(group);
    grid->addWidget(m_positionsCaption, 0, 0);
    grid->addWidget(m_positions, 0, 1);
    grid->setColumnStretch(1, 1);
    return group;
}

// The fabric layers of the shape beside the shear arrangement, the button under the latter.
QLayout* CFabricPage::CreatePictures(const PageControls& controls)
{
    m_fabricPicture = controls.Picture(QStringLiteral("fabric"), kDrawingWidth, kDrawingHeight);
    m_arrangementPicture = controls.Picture(QStringLiteral("arrangement"), kArrangementSide, kArrangementSide);
    m_verify = new QPushButton(this);
    m_verify->setObjectName(QStringLiteral("button_verification"));
    m_verify->setAutoDefault(false);
    connect(m_verify, &QPushButton::clicked, this, &CFabricPage::RunVerification);
    auto* grid = new QGridLayout;
    grid->addWidget(m_fabricPicture, 0, 0, 2, 1);
    grid->addWidget(m_arrangementPicture, 0, 1);
    grid->addWidget(m_verify, 1, 1, Qt::AlignRight | Qt::AlignBottom);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);
    return grid;
}

void CFabricPage::BindFields()
{
    CProjectData& project = m_context.project;
    for (std::size_t i = 0; i < kLayerCount; ++i) {
        const LayerFields& layer = kLayers[i];
        LayerRow& row = m_layers[i];
        row.plies->BindCount(&(project.*layer.plies), "%d");
        row.plies->SetRange(InputRanges::kPlies.minimum, InputRanges::kPlies.maximum, false);
        BindField(row.width, project.*layer.width.field, kDistanceGroup, InputRanges::kFabricDimension);
        if (layer.offset)
            BindField(row.offset, project.*layer.offset->field, kDistanceGroup, InputRanges::kFabricDimension);
        ConnectLayerRow(i);
    }
    BindField(m_alphaf, project.Alphaf, kAngleGroup, InputRanges::kAngle);
    m_plies.field->BindCount(&project.nAft, "%d");
    m_plies.field->SetRange(InputRanges::kPlies.minimum, InputRanges::kPlies.maximum, false);
    BindField(m_stripWidth.field, project.bAft, kDistanceGroup, InputRanges::kFabricDimension);
    BindField(m_stripSpacing.field, project.sAft, kDistanceGroup, InputRanges::kFabricDimension);
}

// A new ply count only changes the picture; a typed width or offset is first brought back
// inside the section by its own rule, saying so.
void CFabricPage::ConnectLayerRow(std::size_t index)
{
    const LayerFields& layer = kLayers[index];
    const LayerRow& row = m_layers[index];
    connect(row.plies, &CNumEdit::textChanged, this, &CFabricPage::Redraw);
    const auto clampWhenTyped = [this](CNumEdit* field, FabricDimension rule) {
        connect(field, &CNumEdit::textChanged, this, &CFabricPage::Redraw);
        connect(field, &CNumEdit::Committed, this, [this, field, rule] { KeepInsideSection(field, rule); });
    };
    clampWhenTyped(row.width, layer.width.rule);
    if (layer.offset)
        clampWhenTyped(row.offset, layer.offset->rule);
}

// The page's rule is the plausibility check's: the reason is the one a file or the command
// line would be refused with, and the value stored the most the section takes.
void CFabricPage::KeepInsideSection(CNumEdit* field, FabricDimension rule)
{
    const double limit = FabricDimensionLimit(m_context.project, rule);
    if (!ClampFabricDimension(m_context.project, rule))
        return;
    field->Refresh();
    InputProblem beyond{FromQt(field->objectName().mid(QStringLiteral("field_").size())),
                        InputProblemText::kFabricOutside};
    beyond.limit = limit;
    const std::string limitText = UnitOf(kDistanceGroup).Format(limit, 0, true);
    const std::string reduced = FillPlaceholders(GetText(kValueReducedText), {limitText});
    field->Explain(ToQt(DescribeInputProblem(beyond) + " " + reduced));
}

void CFabricPage::RefreshFields()
{
    for (const LayerRow& row : m_layers)
        for (CNumEdit* field : {row.plies, row.width, row.offset})
            if (field)
                field->Refresh();
    m_alphaf->Refresh();
    for (const FieldRow* row : {&m_plies, &m_stripWidth, &m_stripSpacing})
        row->field->Refresh();
}

void CFabricPage::UpdateTexts()
{
    m_shearGroup->setTitle(LanguageText(303));
    ShowKind();
    RebuildArrangementList();
    FillList(m_joints, {311, 312, 313}, m_context.project.RepriseBeton);
    m_positionsCaption->setText(LanguageText(kPositionCaptionText));
    FillList(m_positions, {314, 315}, m_context.project.SectionPosition);
    RefreshFields();
    m_alphafUnit->setText(UnitText(kAngleGroup));
    m_verify->setText(LanguageText(7));
    UpdateShearLaidTexts();
    UpdateCrossSections();
}

void CFabricPage::UpdateShearLaidTexts()
{
    const bool laminates = LaminatesLaid();
    m_shearLaidGroup->setTitle(LanguageText(kShearLaidTitle.For(laminates)));
    const std::array<std::pair<const FieldRow*, long>, 3> rows{
        {{&m_plies, kShearLaidCount.For(laminates)}, {&m_stripWidth, 319}, {&m_stripSpacing, 320}}};
    for (const auto& [row, caption] : rows)
        row->caption->setText(LanguageText(caption));
    m_stripWidth.unit->setText(UnitText(kDistanceGroup));
    m_stripSpacing.unit->setText(UnitText(kDistanceGroup));
    m_laidCaption->setText(LanguageText(321));
    ShowShearFabricLaid();
}

// Af/sf of the fabric laid, as the shear check reads it.
void CFabricPage::ShowShearFabricLaid()
{
    const double laid = ShearFabricLaid(m_context.project);
    m_laid->setText(laid < 0.0 ? LanguageText(kNotGivenText)
                               : FormatInUnit(kAreaGroup, laid, true) + QStringLiteral("/m"));
}

bool CFabricPage::LaminatesLaid() const { return m_context.project.TypeRenfort == kLaminateStrips; }

// Laminates are counted in strips of one width, on the faces and flanges only.
void CFabricPage::ShowKind()
{
    const bool laminates = LaminatesLaid();
    m_layersGroup->setTitle(LanguageText(kLayersTitle.For(laminates)));
    const QString countHeader = LanguageText(kCountHeader.For(laminates));
    m_pliesHeader->setText(QString(countHeader).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
    m_arrangementCaption->setText(LanguageText(kArrangementCaption.For(laminates)));
    UpdateShearLaidTexts();
    UpdateHeaders();
    for (std::size_t i = 0; i < kLayerCount; ++i)
        if (kLayers[i].offset)
            ShowSideBand(i, laminates);
}

// A side band refuses laminates; a count left from fabric stays open to be cleared.
void CFabricPage::ShowSideBand(std::size_t index, bool laminates)
{
    const LayerRow& row = m_layers[index];
    const QString why = laminates ? TextWith(kLaminateSideBandText, {QLatin1String(kLayers[index].name)}) : QString();
    row.plies->setEnabled(!laminates || m_context.project.*kLayers[index].plies != 0);
    for (QWidget* control : std::initializer_list<QWidget*>{row.name, row.width, row.offset}) {
        control->setEnabled(!laminates);
        control->setToolTip(why);
    }
    row.plies->setToolTip(why);
}

void CFabricPage::UpdateHeaders()
{
    const QString width = LaminatesLaid() ? LanguageText(kStripWidthHeader) : QStringLiteral("bf");
    m_widthHeader->setText(UnitHeader(width, kDistanceGroup));
    m_offsetHeader->setText(UnitHeader(QStringLiteral("e"), kDistanceGroup));
    m_sectionHeader->setText(UnitHeader(LanguageText(54), kAreaGroup));
}

// The section may have changed on another page since this one was last shown: a layer
// it no longer holds is marked by the plausibility check, not cut unseen, and the
// arrangement it no longer offers is already reset by the derivation.
void CFabricPage::OnPageActivated()
{
    ShowLayersOfShape();
    RefreshFields();
    Redraw();
    RebuildArrangementList();
    m_joints->setEnabled(m_context.project.Fissuration != 2);
    update();
}

// The kind of strengthening or its thickness may have changed with the system.
void CFabricPage::ShowDerivedValues()
{
    ShowKind();
    RebuildArrangementList();
    Redraw();
}

// Hidden rows keep their values in the record.
void CFabricPage::ShowLayersOfShape()
{
    const std::int32_t shape = m_context.project.SectionType;
    for (std::size_t i = 0; i < kLayerCount; ++i) {
        const bool shown = LayerShown(kLayers[i], shape);
        const LayerRow& row = m_layers[i];
        for (QWidget* control : std::initializer_list<QWidget*>{row.name, row.plies, row.width, row.crossSection})
            control->setVisible(shown);
    }
    m_fabricPicture->SetSvg(FabricPicture(shape));
}

void CFabricPage::Redraw()
{
    m_drawing->SetDrawing(DrawSection(m_context.project, DrawMode::Fabric));
    UpdateCrossSections();
}

void CFabricPage::UpdateCrossSections()
{
    const CProjectData& project = m_context.project;
    for (std::size_t i = 0; i < kLayerCount; ++i) {
        const LayerFields& layer = kLayers[i];
        const double area = FabricCrossSection(project, project.*layer.plies, project.*layer.width.field, layer.bothSides);
        const bool shown = LayerShown(layer, project.SectionType);
        m_layers[i].crossSection->setText(shown ? FormatInUnit(kAreaGroup, area, false) : QString());
    }
}

// Refilling must not write into the record: the stored arrangement is selected when the
// section allows it, else the list shows "no shear fabric" and the record keeps its code.
// Laminates are offered no wrap; one the record holds stays shown, for the plausibility
// check marks it and the engineer replaces it.
void CFabricPage::RebuildArrangementList()
{
    const bool laminates = LaminatesLaid();
    {
        const QSignalBlocker blocker(m_arrangements);
        m_arrangements->clear();
        for (std::uint8_t code : AllowedArrangements(m_context.project)) {
            if (laminates && ArrangementWraps(code) && code != m_context.project.VAKDisposition)
                continue;
            const long text = code == 0 ? kNoArrangement.For(laminates) : kNoArrangementText + code;
            m_arrangements->addItem(LanguageText(text), code);
            if (code == m_context.project.VAKDisposition)
                m_arrangements->setCurrentIndex(m_arrangements->count() - 1);
        }
    }
    UpdateArrangementValues();
}

// zf and SigmaFu follow once the record is derived again (ShowDerivedValues).
void CFabricPage::ChooseArrangement(int index)
{
    m_context.project.VAKDisposition =
        index < 0 ? 0 : static_cast<std::uint8_t>(m_arrangements->itemData(index).toUInt());
    ShowArrangementPicture();
}

// A code the shape does not have keeps the picture shown.
void CFabricPage::ShowArrangementPicture()
{
    if (const auto picture = ShearPicture(m_context.project.SectionType, m_context.project.VAKDisposition))
        m_arrangementPicture->SetSvg(*picture);
}

// zf and SigmaFu as derived from the arrangement and the section.
void CFabricPage::UpdateArrangementValues()
{
    const CProjectData& project = m_context.project;
    ShowArrangementPicture();
    m_zf->setText(FormatInUnit(kDistanceGroup, project.zf, true));
    m_sigmaFu->setText(FormatInUnit(kStressGroup, project.SigmaFu, true));
}

void CFabricPage::ChooseSectionPosition(int index)
{
    m_context.project.SectionPosition = static_cast<std::uint8_t>(index < 0 ? 0 : index);
}

// The choice reaches the record as it is made: refilling the list after Options, New or
// Open must show what the project holds, not bring back an earlier choice.
void CFabricPage::ChooseJoint(int index)
{
    if (index >= 0)
        m_context.project.RepriseBeton = static_cast<std::uint8_t>(index);
}

void CFabricPage::RunVerification()
{
    // A value being typed is part of what is checked; a refused one stops here.
    if (!CNumEdit::CommitFocused(window()))
        return;
    CProjectData& project = m_context.project;
    ChooseJoint(m_joints->currentIndex());
    // The results window then shows every check refused; the list says why.
    TellInputProblems(m_context, this, CheckUse::Verification);
    Verify(project);
    emit Verified();
}
