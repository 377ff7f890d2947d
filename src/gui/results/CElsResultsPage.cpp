// Service-state results page.
#include "CElsResultsPage.h"

#include "CMarginsBox.h"
#include "CResultsList.h"
#include "ResultPageParts.h"
#include "engine/StrainProfile.h"
#include "pages/CHyperLink.h"
#include "project/CProjectData.h"
#include "project/CUnitTable.h"
#include "shell/DialogUnits.h"
#include "shell/QtText.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

// One phase's figures gathered from an ElsResult; solution refers into that result, so a Phase
// must not outlive it.
struct CElsResultsPage::Phase {
    double N;
    double M;
    double Mmin;
    double Mmax;
    bool rangeDone;
    bool solved;
    const CxFlcSolution& solution;
};

namespace {

constexpr long kPhase1Header = 351;
constexpr long kPhase2Header = 352;
constexpr long kLimitsTitle = 353;
constexpr long kLayerHeading = 354;
const QColor kHeaderColour(0, 0, 128);

// Grid of the phases: a pair of columns per phase, a gap between them; rows: the headers,
// the values, the lists, the limits. The strain profile of phase 2 stands at the right.
constexpr int kPhaseGap = 12;
// With six value rows the rows fall as: headers 0, values 1 to 6, lists 7, limits 8, margins 9,
// legend 10.
constexpr int kHeaderRow = 0;
constexpr int kFirstValueRow = 1;
constexpr int kValueRows = 6;
constexpr int kListRow = kFirstValueRow + kValueRows;
constexpr int kLimitsRow = kListRow + 1;
constexpr int kMarginsRow = kLimitsRow + 1;
constexpr int kLegendRow = kMarginsRow + 1;
constexpr long kPairsLegend = 443;

// The range counts as done on a nonzero flag; the phase counts as solved only when its solution
// was tried and is valid.
CElsResultsPage::Phase FirstPhase(const ElsResult& r)
{
    return {r.N1Els, r.M1Els, r.M1minEls, r.M1maxEls, r.bRange1Done != 0, r.bSol1Tried != 0 && r.Sol1.IsValid(),
            r.Sol1};
}

CElsResultsPage::Phase SecondPhase(const ElsResult& r)
{
    return {r.N2Els, r.M2Els, r.M2minEls, r.M2maxEls, r.bRange2Done != 0, r.bSol2Tried != 0 && r.Sol2.IsValid(),
            r.Sol2};
}

// Joins the phase number into a caption or name: ("M", 2, " min :") gives "M2 min :".
QString Caption(const char* before, int phase, const char* after)
{
    return QString::fromLatin1(before) + QString::number(phase) + QString::fromLatin1(after);
}

} // namespace

CElsResultsPage::CElsResultsPage(const CProjectData& project, Prompts& prompts, QWidget* parent)
    : QWidget(parent), m_project(project)
{
    const DialogUnits units(font());
    QGridLayout* grid = NewValueGrid(units, 2, kPhaseGap);
    const Side left = CreateSide(grid, PairColumn(0), prompts, 1, kPhase1Header);
    const Side right = CreateSide(grid, PairColumn(1), prompts, 2, kPhase2Header);
    // Only the list row stretches, so extra height goes to the lists and the other rows keep their
    // size.
    grid->setRowStretch(kListRow, 1);
    // The limits box, like the margins and legend below it, spans the columns from 0 up to just
    // before PairColumn(2), under both phases.
    grid->addWidget(CreateLimits(units), kLimitsRow, 0, 1, PairColumn(2) - 1);
    grid->addWidget(new CMarginsBox(ComputeCheckMargins(project), MarginItems(MarginCheck::Service), this),
                    kMarginsRow, 0, 1, PairColumn(2) - 1);
    if (project.SectionPosition == 1)
        grid->addWidget(NewPairsLegend(this, kPairsLegend), kLegendRow, 0, 1, PairColumn(2) - 1);
    // Phase 2 is the state of the strengthened section under all the loads; without a plane
    // there is no picture, nor the gap before it.
    const std::optional<StrainProfile> profile = ServiceProfile(project, 2, true);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid);
    // The gap before the profile column is added only when there is a profile to show.
    if (profile)
        layout->addSpacing(units.X(kPhaseGap));
    layout->addLayout(NewProfileColumn(this, units, QStringLiteral("profile2"), profile, project.SectionPosition == 1));
    // Phase 1 has no fabric and is never compared with the section before strengthening.
    const Phase first = FirstPhase(project.Els);
    // Phase 1 is passed as its own "before" and unpaired, so it shows single values.
    FillSide(left, first, first, false, false);
    // Phase 2 is compared with phase 2 of the section before strengthening, in pairs when
    // SectionPosition is 1, and lists the fabric layers.
    FillSide(right, SecondPhase(project.Els), SecondPhase(project.ElsBefore), project.SectionPosition == 1, true);
}

// The header over the value rows and the list, in two columns of the page's grid.
CElsResultsPage::Side CElsResultsPage::CreateSide(QGridLayout* grid, int column, Prompts& prompts, int phase,
                                                  long headerText)
{
    auto* header = new CHyperLink(prompts, this);
    header->setText(LanguageText(headerText));
    header->SetBold(true).SetTextColour(kHeaderColour);
    grid->addWidget(header, kHeaderRow, column, 1, 2);

    // Each value row goes under this side's header, at its index below the first value row, in the
    // side's pair of columns.
    const auto row = [&](int index, const QString& caption, const QString& name) {
        return AddValueRow(this, grid, kFirstValueRow + index, column, caption, name);
    };
    Side side{};
    // Object names such as "N1" or "M2min" follow the same phase numbering as the captions.
    side.N = row(0, Caption("N", phase, " :"), Caption("N", phase, ""));
    side.M = row(1, Caption("M", phase, " :"), Caption("M", phase, ""));
    side.Mmin = row(2, Caption("M", phase, " min :"), Caption("M", phase, "min"));
    side.Mmax = row(3, Caption("M", phase, " max :"), Caption("M", phase, "max"));
    side.hComp = row(4, QStringLiteral("hComp :"), Caption("hComp", phase, ""));
    side.Sigbc = row(5, QStringLiteral("Sigma_bc :"), Caption("Sigbc", phase, ""));
    side.list = new CResultsList(this);
    side.list->setObjectName(Caption("list", phase, ""));
    side.list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    grid->addWidget(side.list, kListRow, column, 1, 2);
    AddColumns(*side.list);
    return side;
}

void CElsResultsPage::AddColumns(CResultsList& list) const
{
    list.AddColumn(0, LanguageText(kLayerHeading), 25, Qt::AlignLeft);
    list.AddColumn(1, ColumnHeading("z", kDistanceGroup), 25, Qt::AlignRight);
    list.AddColumn(2, ColumnHeading("Sigma", kStressGroup), 50, Qt::AlignRight);
}

QWidget* CElsResultsPage::CreateLimits(const DialogUnits& units)
{
    auto* group = new QGroupBox(LanguageText(kLimitsTitle), this);
    QGridLayout* grid = NewValueGrid(units, 2, kPhaseGap);
    group->setLayout(grid);
    const ElsResult& r = m_project.Els;
    // Row and pair place the four limits in a two-by-two grid inside the box: pair 0 on the left,
    // pair 1 on the right.
    const struct {
        const char* caption;
        const char* name;
        double value;
        int row;
        int pair;
    } limits[] = {{"Sigma_bc Max :", "SigmabcMax", r.SigmabcMax, 0, 0},
                  {"Sigma_As Min :", "SigmaAsMin", r.SigmaAsMin, 1, 0},
                  {"Sigma_As Max :", "SigmaAsMax", r.SigmaAsMax, 0, 1},
                  {"Sigma_Af Max :", "SigmaAfMax", r.SigmaAfMax, 1, 1}};
    for (const auto& limit : limits)
        AddValueRow(group, grid, limit.row, PairColumn(limit.pair), QString::fromLatin1(limit.caption),
                    QString::fromLatin1(limit.name))
            ->setText(WithUnit(kStressGroup, limit.value));
    return group;
}

void CElsResultsPage::FillSide(const Side& side, const Phase& now, const Phase& before, bool paired,
                               bool withFabric)
{
    // N and M are always shown; every later field is filled only as far as the steps below get.
    side.N->setText(WithUnit(kForceGroup, now.N));
    side.M->setText(WithUnit(kMomentGroup, now.M));
    const CheckFigures figures(paired);
    // When CheckFigures does not accept the two range flags, the bounds, heights, stresses and
    // list keep the text they had.
    if (!figures.Reached(now.rangeDone, before.rangeDone))
        return;
    // The pointer to member picks Mmin or Mmax; each phase's figure is offered only when that
    // phase's range was done.
    const auto bound = [&](double Phase::*value) {
        return figures.Labelled(kMomentGroup, FigureIf(now.rangeDone, now.*value),
                                FigureIf(before.rangeDone, before.*value));
    };
    side.Mmin->setText(bound(&Phase::Mmin));
    side.Mmax->setText(bound(&Phase::Mmax));
    // The plane's values and the layer stresses need a solved plane, judged by CheckFigures over
    // both phases.
    if (!figures.Reached(now.solved, before.solved))
        return;
    const CxFlcSolution& s = now.solution;
    const CxFlcSolution& b = before.solution;
    // Each phase's value only when that phase has a plane.
    const auto nowIf = [&](double value) { return FigureIf(now.solved, value); };
    const auto beforeIf = [&](double value) { return FigureIf(before.solved, value); };
    side.hComp->setText(figures.Labelled(kDistanceGroup, nowIf(s.hComp), beforeIf(b.hComp)));
    side.Sigbc->setText(figures.Labelled(kStressGroup, nowIf(s.Sigbc), beforeIf(b.Sigbc)));

    CResultsList& list = *side.list;
    const auto& steel = m_project.SteelLayers;
    // Every steel layer gets a row with its level and its stress now and before, each given only
    // when its phase has a plane.
    for (std::size_t i = 0; i < steel.size(); ++i) {
        const int row = list.AppendRow(ToQt(steel[i].name));
        list.SetCell(row, 1, steel[i].level, UnitOf(kDistanceGroup));
        list.SetCell(row, 2, figures.Cell(kStressGroup, nowIf(At(s.SigLayer, i)), beforeIf(At(b.SigLayer, i))));
    }
    // Fabric rows are added only for the strengthened side, and only when its own plane was
    // solved.
    if (!withFabric || !now.solved)
        return;
    // Fabric exists only on the strengthened section: single values.
    const auto& fabric = m_project.FabricLayers;
    for (std::size_t j = 0; j < fabric.size(); ++j) {
        const int row = list.AppendRow(ToQt(fabric[j].name));
        list.SetCell(row, 1, fabric[j].middle, UnitOf(kDistanceGroup));
        // The fabric stresses follow the steel ones in SigLayer: with 3 steel layers, fabric layer
        // 0 reads index 3.
        list.SetCell(row, 2, At(s.SigLayer, steel.size() + j), UnitOf(kStressGroup));
    }
}
