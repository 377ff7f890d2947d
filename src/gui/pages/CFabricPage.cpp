// Fabric layers and shear arrangement page.
#include "CFabricPage.h"

#include "PageControls.h"
#include "drawing/DrawSection.h"
#include "engine/FabricLayout.h"
#include "engine/Verification.h"
#include "project/CProjectData.h"
#include "results/CResultsDialog.h"
#include "shell/AppContext.h"
#include "shell/InputProblemsMessage.h"

#include <QPushButton>

#include <optional>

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

// The record fields of one fabric layer and where its row stands.
struct LayerFields {
    const char* name;
    int y; // dialog units, the row's caption line
    std::uint16_t CProjectData::*plies;
    ClampedDimension width;
    std::optional<ClampedDimension> offset; // side bands only
    bool bothSides;                         // the bands and flange layers lie on both sides of the web
    Flange flange;
};

// Top to bottom, as the layers lie on the section.
const std::array<LayerFields, CFabricPage::kLayerCount> kLayers{{
    {"Afs1", 34, &P::nAfs1, {&P::bAfs1, D::bAfs1}, std::nullopt, false, Flange::None},
    {"Afs2", 48, &P::nAfs2, {&P::bAfs2, D::bAfs2}, ClampedDimension{&P::eAfs2, D::eAfs2}, true, Flange::None},
    {"Afs3", 62, &P::nAfs3, {&P::bAfs3, D::bAfs3}, std::nullopt, true, Flange::Upper},
    {"Afi3", 75, &P::nAfi3, {&P::bAfi3, D::bAfi3}, std::nullopt, true, Flange::Lower},
    {"Afi2", 90, &P::nAfi2, {&P::bAfi2, D::bAfi2}, ClampedDimension{&P::eAfi2, D::eAfi2}, true, Flange::None},
    {"Afi1", 104, &P::nAfi1, {&P::bAfi1, D::bAfi1}, std::nullopt, false, Flange::None},
}};

// The arrangement texts follow "no shear fabric" in code order.
constexpr long kNoArrangementText = 305;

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

CFabricPage::CFabricPage(AppContext& context, QWidget* parent) : CPage(parent), m_context(context)
{
    setObjectName(QStringLiteral("page_fabric"));
    const PageControls controls(this, m_context.prompts);
    resize(controls.Units().X(411), controls.Units().Y(220));
    CreateLayerControls(controls);
    CreateShearControls(controls);
    BindFields();
    UpdateTexts();
    // The list opens on "no shear fabric"; showing the page selects the record's arrangement.
    const QSignalBlocker blocker(m_arrangements);
    m_arrangements->setCurrentIndex(0);
}

void CFabricPage::CreateLayerControls(const PageControls& controls)
{
    m_layersGroup = controls.Group(0, 0, 177, 217, QStringLiteral("layers"));
    const auto header = [&controls](int x, const char* name) {
        QLabel* label = controls.Label(x, 12, QStringLiteral("header_") + name, 35, 18);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        return label;
    };
    m_pliesHeader = header(20, "plies");
    m_widthHeader = header(61, "width");
    m_offsetHeader = header(100, "offset");
    m_sectionHeader = header(139, "section");
    for (std::size_t i = 0; i < kLayerCount; ++i)
        m_layers[i] = CreateLayerRow(controls, i);
    m_drawing = controls.Picture(8, 119, 160, 93, QStringLiteral("section"));
}

CFabricPage::LayerRow CFabricPage::CreateLayerRow(const PageControls& controls, std::size_t index)
{
    const LayerFields& layer = kLayers[index];
    const QString name = QString::fromLatin1(layer.name);
    const int fieldY = layer.y - 2;
    LayerRow row;
    row.name = controls.FixedLabel(6, layer.y, QStringLiteral("label_") + name, name + QStringLiteral(" :"));
    row.plies = controls.Field(32, fieldY, QStringLiteral("n") + name);
    controls.Units().Place(row.plies, 32, fieldY, 25, 12);
    row.width = controls.Field(61, fieldY, QStringLiteral("b") + name);
    if (layer.offset)
        row.offset = controls.Field(100, fieldY, QStringLiteral("e") + name);
    row.crossSection = controls.Label(148, layer.y, QStringLiteral("section_") + name, 26, 8);
    return row;
}

void CFabricPage::CreateShearControls(const PageControls& controls)
{
    m_fabricPicture = controls.Picture(179, 122, 160, 93, QStringLiteral("fabric"));
    m_arrangementPicture = controls.Picture(341, 122, 70, 70, QStringLiteral("arrangement"));
    m_shearGroup = controls.Group(181, 0, 230, 81, QStringLiteral("shear"));
    controls.FixedLabel(188, 13, QStringLiteral("label_Alphaf"), QStringLiteral("Alpha_f :"));
    m_alphaf = controls.Field(226, 11, QStringLiteral("Alphaf"));
    m_joints = controls.List(189, 25, 188, QStringLiteral("RepriseBeton"));
    m_arrangementCaption = controls.Label(189, 41, QStringLiteral("label_VAKDisposition"), 188, 8);
    m_arrangements = controls.List(225, 52, 152, QStringLiteral("VAKDisposition"));
    controls.FixedLabel(200, 68, QStringLiteral("label_zf"), QStringLiteral("zf :"));
    controls.FixedLabel(305, 68, QStringLiteral("label_SigmaFu"), QStringLiteral("Sigma_fu :"));
    m_zf = controls.Label(244, 68, QStringLiteral("value_zf"), 55, 8);
    m_sigmaFu = controls.Label(349, 68, QStringLiteral("value_SigmaFu"), 55, 8);
    controls.Group(181, 84, 230, 34, QStringLiteral("position"));
    m_positions = controls.List(225, 97, 152, QStringLiteral("SectionPosition"));
    m_verify = new QPushButton(this);
    m_verify->setObjectName(QStringLiteral("button_verification"));
    m_verify->setAutoDefault(false);
    controls.Units().Place(m_verify, 354, 200, 50, 14);

    connect(m_arrangements, &QComboBox::currentIndexChanged, this, &CFabricPage::ChooseArrangement);
    connect(m_positions, &QComboBox::currentIndexChanged, this, &CFabricPage::ChooseSectionPosition);
    connect(m_verify, &QPushButton::clicked, this, &CFabricPage::RunVerification);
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
}

// A new ply count only changes the picture; a new width or offset is first brought back
// inside the section by its own rule.
void CFabricPage::ConnectLayerRow(std::size_t index)
{
    const LayerFields& layer = kLayers[index];
    const LayerRow& row = m_layers[index];
    connect(row.plies, &CNumEdit::textChanged, this, &CFabricPage::Redraw);
    const auto clampOnChange = [this](CNumEdit* field, FabricDimension rule) {
        connect(field, &CNumEdit::textChanged, this, [this, field, rule] {
            if (ClampFabricDimension(m_context.project, rule))
                field->Refresh();
            Redraw();
        });
    };
    clampOnChange(row.width, layer.width.rule);
    if (layer.offset)
        clampOnChange(row.offset, layer.offset->rule);
}

void CFabricPage::RefreshFields()
{
    for (const LayerRow& row : m_layers)
        for (CNumEdit* field : {row.plies, row.width, row.offset})
            if (field)
                field->Refresh();
    m_alphaf->Refresh();
}

void CFabricPage::UpdateTexts()
{
    m_layersGroup->setTitle(LanguageText(301));
    SetCaption(m_pliesHeader, LanguageText(302).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
    m_shearGroup->setTitle(LanguageText(303));
    SetCaption(m_arrangementCaption, LanguageText(304));
    RebuildArrangementList();
    UpdateHeaders();
    FillList(m_joints, {311, 312, 313}, m_context.project.RepriseBeton);
    FillList(m_positions, {314, 315}, m_context.project.SectionPosition);
    RefreshFields();
    m_verify->setText(LanguageText(7));
    UpdateCrossSections();
}

void CFabricPage::UpdateHeaders()
{
    SetCaption(m_widthHeader, UnitHeader(QStringLiteral("bf"), kDistanceGroup));
    SetCaption(m_offsetHeader, UnitHeader(QStringLiteral("e"), kDistanceGroup));
    SetCaption(m_sectionHeader, UnitHeader(LanguageText(54), kAreaGroup));
}

void CFabricPage::OnPageActivated()
{
    CProjectData& project = m_context.project;
    // The section may have changed on another page since this one was last shown.
    KeepArrangementAllowed(project);
    ShowLayersOfShape();
    ClampAllFabricDimensions(project);
    RefreshFields();
    Redraw();
    RebuildArrangementList();
    m_joints->setEnabled(project.Fissuration != 2);
    update();
}

// Hidden rows keep their values in the record.
void CFabricPage::ShowLayersOfShape()
{
    const std::int32_t shape = m_context.project.SectionType;
    for (std::size_t i = 0; i < kLayerCount; ++i) {
        const bool shown = LayerShown(kLayers[i], shape);
        m_layers[i].name->setVisible(shown);
        m_layers[i].plies->setVisible(shown);
        m_layers[i].width->setVisible(shown);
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
        const double area = FabricCrossSection(project.*layer.plies, project.*layer.width.field, layer.bothSides);
        const bool shown = LayerShown(layer, project.SectionType);
        SetCaption(m_layers[i].crossSection, shown ? FormatInUnit(kAreaGroup, area, false) : QString());
    }
}

// Refilling must not write into the record: the stored arrangement is selected when the
// section allows it, else the list shows "no shear fabric" and the record keeps its code.
void CFabricPage::RebuildArrangementList()
{
    {
        const QSignalBlocker blocker(m_arrangements);
        m_arrangements->clear();
        for (std::uint8_t code : AllowedArrangements(m_context.project)) {
            m_arrangements->addItem(LanguageText(kNoArrangementText + code), code);
            if (code == m_context.project.VAKDisposition)
                m_arrangements->setCurrentIndex(m_arrangements->count() - 1);
        }
    }
    UpdateArrangementValues();
}

void CFabricPage::ChooseArrangement(int index)
{
    m_context.project.VAKDisposition =
        index < 0 ? 0 : static_cast<std::uint8_t>(m_arrangements->itemData(index).toUInt());
    UpdateArrangementValues();
}

// zf and SigmaFu are derived values, but the record keeps them for the shear check and
// the project file.
void CFabricPage::UpdateArrangementValues()
{
    CProjectData& project = m_context.project;
    const ArrangementValues values = ArrangementValuesOf(project);
    project.zf = values.zf;
    project.SigmaFu = values.SigmaFu;
    if (const auto picture = ShearPicture(project.SectionType, project.VAKDisposition))
        m_arrangementPicture->SetSvg(*picture);
    SetCaption(m_zf, FormatInUnit(kDistanceGroup, project.zf, true));
    SetCaption(m_sigmaFu, FormatInUnit(kStressGroup, project.SigmaFu, true));
}

void CFabricPage::ChooseSectionPosition(int index)
{
    m_context.project.SectionPosition = static_cast<std::uint8_t>(index < 0 ? 0 : index);
}

// The construction joint reaches the record only here, so that looking through the list
// changes nothing until the checks are run.
void CFabricPage::RunVerification()
{
    CProjectData& project = m_context.project;
    const int joint = m_joints->currentIndex();
    project.RepriseBeton = static_cast<std::uint8_t>(joint < 0 ? 0 : joint);
    // The results window then shows every check refused; the list says why.
    TellInputProblems(m_context, this, CheckUse::Verification);
    Verify(project);
    CResultsDialog results(m_context, this);
    results.exec();
}
