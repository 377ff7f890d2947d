// Service-state results page.
#include "CElsResultsPage.h"

#include "CResultsList.h"
#include "ResultPageParts.h"
#include "pages/CHyperLink.h"
#include "project/CProjectData.h"
#include "project/CUnitTable.h"
#include "shell/DialogUnits.h"
#include "shell/Languages.h"
#include "shell/QtText.h"

#include <QGroupBox>
#include <QLabel>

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

// Layout in dialog units: two sides of the same width, the limits across the bottom.
constexpr int kLeftX = 6;
constexpr int kRightX = 200;
constexpr int kSideWidth = 186;
constexpr int kCaptionWidth = 40;
constexpr int kFirstRowY = 20;
constexpr int kRowStep = 12;
constexpr int kListY = 94;
constexpr int kListHeight = 88;
constexpr int kLimitsY = 190;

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

QString Caption(const char* before, int phase, const char* after)
{
    return QString::fromLatin1(before) + QString::number(phase) + QString::fromLatin1(after);
}

} // namespace

CElsResultsPage::CElsResultsPage(const CProjectData& project, Prompts& prompts, QWidget* parent)
    : QWidget(parent), m_project(project)
{
    const DialogUnits units(font());
    const Side left = CreateSide(units, prompts, kLeftX, 1, kPhase1Header);
    const Side right = CreateSide(units, prompts, kRightX, 2, kPhase2Header);
    CreateLimits(units);
    // Phase 1 has no fabric and is never compared with the section before strengthening.
    const Phase first = FirstPhase(project.Els);
    FillSide(left, first, first, false, false);
    FillSide(right, SecondPhase(project.Els), SecondPhase(project.ElsBefore), project.SectionPosition == 1, true);
}

CElsResultsPage::Side CElsResultsPage::CreateSide(const DialogUnits& units, Prompts& prompts, int x, int phase,
                                                  long headerText)
{
    auto* header = new CHyperLink(prompts, this);
    header->setText(ToQt(GetText(headerText)));
    header->SetBold(true).SetTextColour(kHeaderColour);
    units.Place(header, x, 6, kSideWidth, 10);

    const int valueWidth = kSideWidth - kCaptionWidth - 4;
    const auto row = [&](int index, const QString& caption, const QString& name) {
        return AddValueRow(this, units, caption, name, x, kFirstRowY + index * kRowStep, kCaptionWidth, valueWidth);
    };
    Side side{};
    side.N = row(0, Caption("N", phase, " :"), Caption("N", phase, ""));
    side.M = row(1, Caption("M", phase, " :"), Caption("M", phase, ""));
    side.Mmin = row(2, Caption("M", phase, " min :"), Caption("M", phase, "min"));
    side.Mmax = row(3, Caption("M", phase, " max :"), Caption("M", phase, "max"));
    side.hComp = row(4, QStringLiteral("hComp :"), Caption("hComp", phase, ""));
    side.Sigbc = row(5, QStringLiteral("Sigma_bc :"), Caption("Sigbc", phase, ""));
    side.list = new CResultsList(this);
    side.list->setObjectName(Caption("list", phase, ""));
    units.Place(side.list, x, kListY, kSideWidth, kListHeight);
    AddColumns(*side.list);
    return side;
}

void CElsResultsPage::AddColumns(CResultsList& list) const
{
    list.AddColumn(0, ToQt(GetText(kLayerHeading)), 25, Qt::AlignLeft);
    list.AddColumn(1, ColumnHeading("z", kDistanceGroup), 25, Qt::AlignRight);
    list.AddColumn(2, ColumnHeading("Sigma", kStressGroup), 50, Qt::AlignRight);
}

void CElsResultsPage::CreateLimits(const DialogUnits& units)
{
    auto* group = new QGroupBox(ToQt(GetText(kLimitsTitle)), this);
    units.Place(group, kLeftX, kLimitsY, kRightX + kSideWidth - kLeftX, 40);
    // Created after the group box so that they are drawn over it.
    const ElsResult& r = m_project.Els;
    const struct {
        const char* caption;
        const char* name;
        double value;
        int x;
        int y;
    } limits[] = {{"Sigma_bc Max :", "SigmabcMax", r.SigmabcMax, kLeftX + 6, kLimitsY + 12},
                  {"Sigma_As Min :", "SigmaAsMin", r.SigmaAsMin, kLeftX + 6, kLimitsY + 24},
                  {"Sigma_As Max :", "SigmaAsMax", r.SigmaAsMax, kRightX + 6, kLimitsY + 12},
                  {"Sigma_Af Max :", "SigmaAfMax", r.SigmaAfMax, kRightX + 6, kLimitsY + 24}};
    for (const auto& limit : limits)
        AddValueRow(this, units, QString::fromLatin1(limit.caption), QString::fromLatin1(limit.name), limit.x,
                    limit.y, 60, 100)
            ->setText(WithUnit(kStressGroup, limit.value));
}

void CElsResultsPage::FillSide(const Side& side, const Phase& now, const Phase& before, bool paired,
                               bool withFabric)
{
    side.N->setText(WithUnit(kForceGroup, now.N));
    side.M->setText(WithUnit(kMomentGroup, now.M));
    const CheckFigures figures(paired);
    if (!figures.Reached(now.rangeDone, before.rangeDone))
        return;
    const auto bound = [&](double Phase::*value) {
        return figures.Labelled(kMomentGroup, FigureIf(now.rangeDone, now.*value),
                                FigureIf(before.rangeDone, before.*value));
    };
    side.Mmin->setText(bound(&Phase::Mmin));
    side.Mmax->setText(bound(&Phase::Mmax));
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
    for (std::size_t i = 0; i < steel.size(); ++i) {
        const int row = list.AppendRow(ToQt(steel[i].name));
        list.SetCell(row, 1, steel[i].level, UnitOf(kDistanceGroup));
        list.SetCell(row, 2, figures.Cell(kStressGroup, nowIf(At(s.SigLayer, i)), beforeIf(At(b.SigLayer, i))));
    }
    if (!withFabric || !now.solved)
        return;
    // Fabric exists only on the strengthened section: single values.
    const auto& fabric = m_project.FabricLayers;
    for (std::size_t j = 0; j < fabric.size(); ++j) {
        const int row = list.AppendRow(ToQt(fabric[j].name));
        list.SetCell(row, 1, fabric[j].middle, UnitOf(kDistanceGroup));
        list.SetCell(row, 2, At(s.SigLayer, steel.size() + j), UnitOf(kStressGroup));
    }
}
