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

#include <QBoxLayout>
#include <QPushButton>

#include <algorithm>
#include <utility>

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

struct RowLayout {
    const char* name;
    long captionKey;
    const Columns* columns;
};

// Two rows in each table, under its column headers.
const std::array<RowLayout, 4> kRowLayouts{{
    {"elsDuring", 351, &kServiceColumns},
    {"elsAfter", 352, &kServiceColumns},
    {"eluFundamental", 225, &kUltimateColumns},
    {"eluAccidental", 226, &kUltimateColumns},
}};
constexpr int kRowsPerTable = 2;

// Default size of the drawing, in dialog units.
constexpr int kDrawingWidth = 189;
constexpr int kDrawingHeight = 88;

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

QLabel* CenteredLabel(const PageControls& controls, const QString& name)
{
    QLabel* label = controls.Label(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void SetHeaders(const std::array<QLabel*, CDeterminationPage::kColumnCount>& headers, const Columns& columns)
{
    for (std::size_t i = 0; i < headers.size(); ++i)
        headers[i]->setText(UnitHeader(QString::fromLatin1(columns[i].quantity), columns[i].unitGroup));
}

// The widest control shown in a grid column, leaving out those spanning several columns.
int ColumnWidth(const QGridLayout* grid, int column)
{
    int width = 0;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0;
        int first = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(i, &row, &first, &rowSpan, &columnSpan);
        const QLayoutItem* item = grid->itemAt(i);
        if (first == column && columnSpan == 1 && !item->isEmpty())
            width = std::max(width, item->sizeHint().width());
    }
    return width;
}

} // namespace

// The level, the button and Af_max beside the drawing, which takes the room the page
// gains; the service and ultimate tables below.
CDeterminationPage::CDeterminationPage(AppContext& context, QWidget* parent) : CPage(parent), m_context(context)
{
    setObjectName(QStringLiteral("page_determination"));
    const PageControls controls(this, m_context.prompts);
    auto* top = new QHBoxLayout;
    top->addLayout(CreateInputControls(controls));
    top->addWidget(m_drawing, 1);
    CreateTables(controls);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(m_serviceGroup);
    layout->addWidget(m_ultimateGroup);
    ClearResults();
}

QLayout* CDeterminationPage::CreateInputControls(const PageControls& controls)
{
    m_zAfCaption = controls.Label(QStringLiteral("label_zAf"));
    m_zAf = controls.Field(QStringLiteral("zAf"));
    m_zAf->BindValue(&m_context.project.zAf, GetUnit(kDistanceGroup));
    m_zAfUnit = controls.Label(QStringLiteral("unit_zAf"));
    m_determine = new QPushButton(this);
    m_determine->setObjectName(QStringLiteral("button_determination"));
    m_determine->setDefault(true);
    // The page's default button: Enter in the level determines at once.
    m_zAf->SetEnterButton(m_determine);
    m_drawing = controls.Picture(QStringLiteral("section"), kDrawingWidth, kDrawingHeight);
    QLabel* areaMaxCaption = controls.FixedLabel(QStringLiteral("label_AfMax"), QStringLiteral("Af_max :"));
    m_areaMax = new CHyperLink(m_context.prompts, this);
    m_areaMax->setObjectName(QStringLiteral("value_AfMax"));

    // While the level is typed the record still holds the old one; results are of no
    // level in particular until the button is pressed again.
    connect(m_zAf, &CNumEdit::textChanged, this, [this] {
        Redraw();
        ClearResults();
    });
    connect(m_determine, &QPushButton::clicked, this, &CDeterminationPage::RunDetermination);

    auto* grid = new QGridLayout;
    grid->addWidget(m_zAfCaption, 0, 0);
    grid->addWidget(m_zAf, 0, 1);
    grid->addWidget(m_zAfUnit, 0, 2);
    grid->addWidget(m_determine, 0, 3);
    grid->addWidget(areaMaxCaption, 1, 0);
    grid->addWidget(m_areaMax, 1, 1, 1, 3);
    grid->setRowStretch(2, 1);
    return grid;
}

// A caption column, then six value columns that share equally the width the page gains.
void CDeterminationPage::CreateTables(const PageControls& controls)
{
    m_serviceGroup = controls.Group(QStringLiteral("service"));
    m_ultimateGroup = controls.Group(QStringLiteral("ultimate"));
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        const QString column = QString::number(i);
        const int gridColumn = static_cast<int>(i) + 1;
        m_serviceHeaders[i] = CenteredLabel(controls, "header_els_" + column);
        m_ultimateHeaders[i] = CenteredLabel(controls, "header_elu_" + column);
        for (auto [group, header] : {std::pair{m_serviceGroup, m_serviceHeaders[i]},
                                     std::pair{m_ultimateGroup, m_ultimateHeaders[i]}}) {
            GridOf(group)->addWidget(header, 0, gridColumn);
            GridOf(group)->setColumnStretch(gridColumn, 1);
        }
    }
    for (std::size_t i = 0; i < kRowCount; ++i)
        m_rows[i] = CreateRow(controls, static_cast<RowIndex>(i));
}

// The message lies over the cells it replaces, wrapped to their width.
CDeterminationPage::ResultRow CDeterminationPage::CreateRow(const PageControls& controls, RowIndex index)
{
    const RowLayout& layout = kRowLayouts[index];
    const QString name = QString::fromLatin1(layout.name);
    QGridLayout* grid = GridOf(index < kRowsPerTable ? m_serviceGroup : m_ultimateGroup);
    const int line = 1 + index % kRowsPerTable;
    ResultRow row;
    row.caption = controls.Label(QStringLiteral("label_") + name);
    grid->addWidget(row.caption, line, 0);
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        row.cells[i] = CenteredLabel(controls, QStringLiteral("cell_%1_%2").arg(name).arg(i));
        grid->addWidget(row.cells[i], line, static_cast<int>(i) + 1);
    }
    row.message = new CHyperLink(m_context.prompts, this);
    row.message->setObjectName(QStringLiteral("message_") + name);
    row.message->setWordWrap(true);
    row.message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grid->addWidget(row.message, line, 1, 1, static_cast<int>(kColumnCount));
    return row;
}

// Each column as wide as its widest control in either table, so that the columns of the
// two tables line up.
void CDeterminationPage::AlignTableColumns()
{
    QGridLayout* service = GridOf(m_serviceGroup);
    QGridLayout* ultimate = GridOf(m_ultimateGroup);
    for (int column = 0; column <= static_cast<int>(kColumnCount); ++column) {
        const int width = std::max(ColumnWidth(service, column), ColumnWidth(ultimate, column));
        service->setColumnMinimumWidth(column, width);
        ultimate->setColumnMinimumWidth(column, width);
    }
}

// The messages of the tables wrap: at the page's narrowest they take more lines than the
// layout's own minimum height allows for.
QSize CDeterminationPage::minimumSizeHint() const
{
    QSize size = CPage::minimumSizeHint();
    size.setHeight(std::max(size.height(), layout()->totalHeightForWidth(size.width())));
    return size;
}

void CDeterminationPage::UpdateTexts()
{
    Redraw();
    ClearResults();
    m_determine->setText(LanguageText(6));
    m_zAfCaption->setText(LanguageText(601));
    m_serviceGroup->setTitle(LanguageText(602));
    m_ultimateGroup->setTitle(LanguageText(603));
    for (std::size_t i = 0; i < kRowCount; ++i)
        m_rows[i].caption->setText(LanguageText(kRowLayouts[i].captionKey) + QStringLiteral(" :"));
    m_zAfUnit->setText(UnitText(kDistanceGroup));
    SetHeaders(m_serviceHeaders, kServiceColumns);
    SetHeaders(m_ultimateHeaders, kUltimateColumns);
    m_zAf->Refresh();
    AlignTableColumns();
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
    AlignTableColumns();
}

// A level still being typed reaches the record first; a refused level determines nothing
// (the field keeps the focus and says why).
void CDeterminationPage::RunDetermination()
{
    if (!CNumEdit::CommitFocused(window()))
        return;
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
    AlignTableColumns();
}

void CDeterminationPage::ShowServiceResults()
{
    const DeterminationResult& results = m_context.project.Determination;
    const RowValues beforeFabric =
        SolutionValues(results.SolDetEls1, LayerQuantity::Stress, kSteelAfterNoFabric, false);
    switch (results.StatusDetEls) {
    case kNoFabricNeeded:
        ShowCells(kDuring, beforeFabric);
        ShowMessage(kAfter, kNotNeededText, VerdictState::Passed);
        break;
    case kNoSolution:
    case kNoAdmissiblePlane:
        ShowCells(kDuring, beforeFabric);
        ShowMessage(kAfter, NoAreaText(results.StatusDetEls), VerdictState::Failed);
        break;
    case kAreaFound:
        ShowCells(kDuring, beforeFabric);
        ShowCells(kAfter, SolutionValues(results.SolDetEls2, LayerQuantity::Stress, kSteelAfterServiceFabric, true));
        break;
    case kPhase1RangeFailed:
    case kPhase1NotSolved:
        ShowMessage(kDuring, kNoPlaneText, VerdictState::Failed);
        ShowMessage(kAfter, kNoSolutionText, VerdictState::Failed);
        break;
    case kPhase1OutOfRange:
        ShowMessage(kDuring, kFailsBeforeText, VerdictState::Failed);
        ShowMessage(kAfter, kNoSolutionText, VerdictState::Failed);
        break;
    case kInputRefused:
        ShowMessage(kDuring, NoAreaText(kInputRefused), VerdictState::NotComputed);
        ShowMessage(kAfter, NoAreaText(kInputRefused), VerdictState::NotComputed);
        break;
    default:
        break;
    }
}

void CDeterminationPage::ShowUltimateResults(RowIndex row, std::uint8_t status, const CxFlcSolution& solution)
{
    switch (status) {
    case kNoFabricNeeded:
        ShowMessage(row, kNotNeededText, VerdictState::Passed);
        break;
    case kNoSolution:
    case kNoAdmissiblePlane:
        ShowMessage(row, NoAreaText(status), VerdictState::Failed);
        break;
    case kInputRefused:
        ShowMessage(row, NoAreaText(status), VerdictState::NotComputed);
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
    m_areaMax->SetBold(found).SetTextColour(found ? VerdictColour(VerdictState::Passed) : palette().color(QPalette::WindowText));
    m_areaMax->setText(text);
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

void CDeterminationPage::ShowMessage(RowIndex index, long textKey, VerdictState state)
{
    ResultRow& row = m_rows[index];
    for (QLabel* cell : row.cells)
        cell->hide();
    row.message->setText(WithVerdictSymbol(state, LanguageText(textKey)));
    row.message->SetBold(true).SetTextColour(VerdictColour(state));
    row.message->show();
}
