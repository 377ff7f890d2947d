// Determination page.
#include "CDeterminationPage.h"

#include "CHyperLink.h"
#include "PageControls.h"
#include "drawing/DrawSection.h"
#include "engine/Determination.h"
#include "engine/InputProblemTexts.h"
#include "project/CProjectData.h"
#include "shell/AppContext.h"
#include "shell/InputProblemsMessage.h"

#include <QPushButton>

namespace {

struct Column {
    const char* quantity;
    int unitGroup;
};
using Columns = std::array<Column, CDeterminationPage::kColumnCount>;

// Service results are stresses, ultimate results strains.
const Columns kServiceColumns{{{"Af", kAreaGroup},
                               {"Sigma_f", kStressGroup},
                               {"hComp", kDistanceGroup},
                               {"Sigma_bc", kStressGroup},
                               {"Sigma_sSup", kStressGroup},
                               {"Sigma_sInf", kStressGroup}}};
const Columns kUltimateColumns{{{"Af", kAreaGroup},
                                {"Epsilon_f", kStrainGroup},
                                {"hComp", kDistanceGroup},
                                {"Epsilon_bc", kStrainGroup},
                                {"Epsilon_sSup", kStrainGroup},
                                {"Epsilon_sInf", kStrainGroup}}};

constexpr std::array<int, CDeterminationPage::kColumnCount> kColumnX{102, 152, 202, 252, 302, 352};
constexpr int kServiceHeaderY = 102;
constexpr int kUltimateHeaderY = 169;

struct RowLayout {
    const char* name;
    long captionKey;
    int y;        // dialog units, of the caption and cells
    int messageY; // of the message replacing the cells
    const Columns* columns;
};

const std::array<RowLayout, 4> kRowLayouts{{
    {"elsDuring", 351, 122, 122, &kServiceColumns},
    {"elsAfter", 352, 134, 134, &kServiceColumns},
    {"eluFundamental", 225, 189, 190, &kUltimateColumns},
    {"eluAccidental", 226, 202, 202, &kUltimateColumns},
}};

const QColor kDarkGreen(0, 128, 0);
const QColor kDarkRed(128, 0, 0);
const QString kNoValue = QStringLiteral("-");

// Messages of the result rows.
constexpr long kNoSolutionText = 381;
constexpr long kFailsBeforeText = 382;
constexpr long kNotNeededText = 383;
constexpr long kNoPlaneText = 363;
constexpr long kNoAdmissiblePlaneText = 385;

// Layers that precede the steel in a solution: none before strengthening, the fabric in
// service after it, the fabric and its opposite-face twin at the ultimate states.
constexpr int kSteelAfterNoFabric = 0;
constexpr int kSteelAfterServiceFabric = 1;
constexpr int kSteelAfterUltimateFabric = 2;

// Why a state has no area: no area suffices, or no plane of the section balances the loads.
long NoAreaText(std::uint8_t status)
{
    switch (status) {
    case kNoAdmissiblePlane: return kNoAdmissiblePlaneText;
    case kInputRefused: return InputProblemText::kCalculationRefused;
    default: return kNoSolutionText;
    }
}

double FirstLayer(const std::vector<double>& values) { return values.empty() ? 0.0 : values.front(); }

// Fabric area and value of the first layer (when the solution has fabric), compressed
// height, concrete value, and the values of the highest and lowest steel layers.
CDeterminationPage::RowValues SolutionValues(const CxFlcSolution& solution, LayerQuantity quantity,
                                             int firstSteel, bool withFabric)
{
    const bool stress = quantity == LayerQuantity::Stress;
    CDeterminationPage::RowValues values{std::nullopt,
                                         std::nullopt,
                                         solution.hComp,
                                         stress ? solution.Sigbc : solution.Epsbc,
                                         solution.LayerValueAtTop(quantity, firstSteel),
                                         solution.LayerValueAtBottom(quantity, firstSteel)};
    if (withFabric) {
        values[0] = FirstLayer(solution.AreaLayer);
        values[1] = FirstLayer(stress ? solution.SigLayer : solution.EpsLayer);
    }
    return values;
}

QLabel* ColumnHeader(const PageControls& controls, const QString& name, int x, int y)
{
    QLabel* header = controls.Label(x, y, name, 47, 20);
    header->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return header;
}

void SetHeaders(const std::array<QLabel*, CDeterminationPage::kColumnCount>& headers, const Columns& columns)
{
    for (std::size_t i = 0; i < headers.size(); ++i)
        SetCaption(headers[i], UnitHeader(QString::fromLatin1(columns[i].quantity), columns[i].unitGroup));
}

} // namespace

CDeterminationPage::CDeterminationPage(AppContext& context, QWidget* parent) : CPage(parent), m_context(context)
{
    setObjectName(QStringLiteral("page_determination"));
    const PageControls controls(this, m_context.prompts);
    resize(controls.Units().X(411), controls.Units().Y(220));
    CreateInputControls(controls);
    CreateTables(controls);
    ClearResults();
}

void CDeterminationPage::CreateInputControls(const PageControls& controls)
{
    m_zAfCaption = controls.Label(2, 14, QStringLiteral("label_zAf"), 87, 8);
    m_zAf = controls.Field(93, 13, QStringLiteral("zAf"));
    m_zAf->BindValue(&m_context.project.zAf, GetUnit(kDistanceGroup));
    m_zAfUnit = controls.Label(134, 15, QStringLiteral("unit_zAf"), 20, 8);
    m_determine = new QPushButton(this);
    m_determine->setObjectName(QStringLiteral("button_determination"));
    m_determine->setDefault(true);
    controls.Units().Place(m_determine, 158, 12, 50, 14);
    m_drawing = controls.Picture(222, 0, 189, 88, QStringLiteral("section"));
    controls.FixedLabel(2, 30, QStringLiteral("label_AfMax"), QStringLiteral("Af_max :"));
    m_areaMax = new CHyperLink(m_context.prompts, this);
    m_areaMax->setObjectName(QStringLiteral("value_AfMax"));
    controls.Units().Place(m_areaMax, 94, 30, 57, 8);

    // While the level is typed the record still holds the old one; results are of no
    // level in particular until the button is pressed again.
    connect(m_zAf, &CNumEdit::textChanged, this, [this] {
        Redraw();
        ClearResults();
    });
    connect(m_determine, &QPushButton::clicked, this, &CDeterminationPage::RunDetermination);
}

void CDeterminationPage::CreateTables(const PageControls& controls)
{
    m_serviceGroup = controls.Group(2, 94, 409, 60, QStringLiteral("service"));
    m_ultimateGroup = controls.Group(2, 160, 409, 60, QStringLiteral("ultimate"));
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        const QString column = QString::number(i);
        m_serviceHeaders[i] = ColumnHeader(controls, "header_els_" + column, kColumnX[i], kServiceHeaderY);
        m_ultimateHeaders[i] = ColumnHeader(controls, "header_elu_" + column, kColumnX[i], kUltimateHeaderY);
    }
    for (std::size_t i = 0; i < kRowCount; ++i)
        m_rows[i] = CreateRow(controls, static_cast<RowIndex>(i));
}

CDeterminationPage::ResultRow CDeterminationPage::CreateRow(const PageControls& controls, RowIndex index)
{
    const RowLayout& layout = kRowLayouts[index];
    const QString name = QString::fromLatin1(layout.name);
    ResultRow row;
    row.caption = controls.Label(8, layout.y, QStringLiteral("label_") + name, 92, 8);
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        row.cells[i] = controls.Label(kColumnX[i], layout.y, QStringLiteral("cell_%1_%2").arg(name).arg(i), 47, 8);
        row.cells[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    row.message = new CHyperLink(m_context.prompts, this);
    row.message->setObjectName(QStringLiteral("message_") + name);
    controls.Units().Place(row.message, kColumnX[0], layout.messageY, 308, 8);
    return row;
}

void CDeterminationPage::UpdateTexts()
{
    Redraw();
    ClearResults();
    m_determine->setText(LanguageText(6));
    SetCaption(m_zAfCaption, LanguageText(601));
    m_serviceGroup->setTitle(LanguageText(602));
    m_ultimateGroup->setTitle(LanguageText(603));
    for (std::size_t i = 0; i < kRowCount; ++i)
        SetCaption(m_rows[i].caption, LanguageText(kRowLayouts[i].captionKey) + QStringLiteral(" :"));
    SetCaption(m_zAfUnit, UnitText(kDistanceGroup));
    SetHeaders(m_serviceHeaders, kServiceColumns);
    SetHeaders(m_ultimateHeaders, kUltimateColumns);
    m_zAf->Refresh();
}

void CDeterminationPage::OnPageActivated()
{
    Redraw();
    update();
    ClearResults();
}

void CDeterminationPage::Redraw()
{
    m_drawing->SetDrawing(DrawSection(m_context.project, DrawMode::Determination));
}

void CDeterminationPage::ClearResults()
{
    SetAreaMax(kNoValue, false);
    for (std::size_t i = 0; i < kRowCount; ++i)
        ShowCells(static_cast<RowIndex>(i), RowValues{});
}

// A level still being typed reaches the record when the field loses the focus to the
// button; Enter presses the button without moving the focus, so move it here.
void CDeterminationPage::RunDetermination()
{
    m_determine->setFocus();
    Redraw();
    TellInputProblems(m_context, this, CheckUse::Determination);
    Determine(m_context.project);
    ShowResults();
}

void CDeterminationPage::ShowResults()
{
    const DeterminationResult& results = m_context.project.Determination;
    ShowServiceResults();
    ShowUltimateResults(kFundamental, results.StatusDetElu, results.SolDetElu);
    ShowUltimateResults(kAccidental, results.StatusDetEluA, results.SolDetEluA);
    ShowAreaMax();
}

void CDeterminationPage::ShowServiceResults()
{
    const DeterminationResult& results = m_context.project.Determination;
    const RowValues beforeFabric =
        SolutionValues(results.SolDetEls1, LayerQuantity::Stress, kSteelAfterNoFabric, false);
    switch (results.StatusDetEls) {
    case kNoFabricNeeded:
        ShowCells(kDuring, beforeFabric);
        ShowMessage(kAfter, kNotNeededText, kDarkGreen);
        break;
    case kNoSolution:
    case kNoAdmissiblePlane:
        ShowCells(kDuring, beforeFabric);
        ShowMessage(kAfter, NoAreaText(results.StatusDetEls), kDarkRed);
        break;
    case kAreaFound:
        ShowCells(kDuring, beforeFabric);
        ShowCells(kAfter, SolutionValues(results.SolDetEls2, LayerQuantity::Stress, kSteelAfterServiceFabric, true));
        break;
    case kPhase1RangeFailed:
    case kPhase1NotSolved:
        ShowMessage(kDuring, kNoPlaneText, kDarkRed);
        ShowMessage(kAfter, kNoSolutionText, kDarkRed);
        break;
    case kPhase1OutOfRange:
        ShowMessage(kDuring, kFailsBeforeText, kDarkRed);
        ShowMessage(kAfter, kNoSolutionText, kDarkRed);
        break;
    case kInputRefused:
        ShowMessage(kDuring, NoAreaText(kInputRefused), kDarkRed);
        ShowMessage(kAfter, NoAreaText(kInputRefused), kDarkRed);
        break;
    default:
        break;
    }
}

void CDeterminationPage::ShowUltimateResults(RowIndex row, std::uint8_t status, const CxFlcSolution& solution)
{
    switch (status) {
    case kNoFabricNeeded:
        ShowMessage(row, kNotNeededText, kDarkGreen);
        break;
    case kNoSolution:
    case kNoAdmissiblePlane:
    case kInputRefused:
        ShowMessage(row, NoAreaText(status), kDarkRed);
        break;
    case kAreaFound:
        ShowCells(row, SolutionValues(solution, LayerQuantity::Strain, kSteelAfterUltimateFabric, true));
        break;
    default:
        break;
    }
}

// The determination leaves a negative area when no state needed fabric or none found it.
void CDeterminationPage::ShowAreaMax()
{
    const double area = m_context.project.Determination.Af_max;
    if (area >= 0.0)
        SetAreaMax(FormatInUnit(kAreaGroup, area, true), true);
    else
        SetAreaMax(kNoValue, false);
}

// A found area stands out in bold green; no area is plain text.
void CDeterminationPage::SetAreaMax(const QString& text, bool found)
{
    m_areaMax->SetBold(found).SetTextColour(found ? kDarkGreen : palette().color(QPalette::WindowText));
    SetCaption(m_areaMax, text);
}

void CDeterminationPage::ShowCells(RowIndex index, const RowValues& values)
{
    ResultRow& row = m_rows[index];
    const Columns& columns = *kRowLayouts[index].columns;
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        const std::optional<double>& value = values[i];
        row.cells[i]->setText(value ? FormatInUnit(columns[i].unitGroup, *value, false) : kNoValue);
        row.cells[i]->show();
    }
    row.message->hide();
}

void CDeterminationPage::ShowMessage(RowIndex index, long textKey, const QColor& colour)
{
    ResultRow& row = m_rows[index];
    for (QLabel* cell : row.cells)
        cell->hide();
    row.message->setText(LanguageText(textKey));
    row.message->SetBold(true).SetTextColour(colour);
    row.message->show();
}
