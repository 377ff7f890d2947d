// Ultimate-state results page.
#include "CEluResultsPage.h"

#include "CMarginsBox.h"
#include "CResultsList.h"
#include "ResultPageParts.h"
#include "engine/DesignCode.h"
#include "engine/StrainProfile.h"
#include "engine/UltimateCheck.h"
#include "project/CProjectData.h"
#include "project/CUnitTable.h"
#include "shell/DialogUnits.h"
#include "shell/QtText.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

namespace {

// Text numbers passed to LanguageText: the heading of the layer-name column, and the legend added
// below the body only when SectionPosition is 1.
constexpr long kLayerHeading = 354;
constexpr long kPairsAndBondLegend = 442;

// The section's state in two columns of value rows, this many dialog units apart.
constexpr int kColumnGap = 12;

// Column ids of the layer list, in the order AddColumns adds them; kInterfaceStress exists only
// when ShowsInterfaceStress is true, so AddFabricRow guards its cell with the same test.
enum Column { kName, kLevel, kStrain, kStress, kInterfaceStress };

// The stages a record reaches: HasRange once its moment range was computed, IsSolved once a
// solution was tried and is valid. Fill shows each group of labels only from the stage it needs.
bool HasRange(const EluResult& r) { return r.bRangeDone != 0; }
bool IsSolved(const EluResult& r) { return r.bSolTried != 0 && r.Sol.IsValid(); }


} // namespace

// m_now and m_before are references bound once here: Elu and EluBefore for Fundamental, EluA and
// EluABefore for any other combination. The page reads through them later, so the project must
// outlive it.
CEluResultsPage::CEluResultsPage(const CProjectData& project, Combination combination, QWidget* parent)
    : QWidget(parent), m_project(project), m_combination(combination),
      m_now(combination == Combination::Fundamental ? project.Elu : project.EluA),
      m_before(combination == Combination::Fundamental ? project.EluBefore : project.EluABefore)
{
    // The labels and the list must exist before Fill sets their texts; the DialogUnits come from
    // this widget's font, so spacing follows that font.
    CreateControls(DialogUnits(font()));
    Fill();
}

// The values above; below them the list of layers, and beside it the strain profile,
// which takes the room the window gains.
void CEluResultsPage::CreateControls(const DialogUnits& units)
{
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CreateValues(units));
    m_list = new CResultsList(this);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* body = new QHBoxLayout;
    body->addWidget(m_list);
    // The profile's last flag is true in the same case, SectionPosition 1, that adds the pairs
    // legend below and switches the bond column to Tau_af.
    body->addLayout(NewProfileColumn(this, units, QStringLiteral("profile"),
                                     UltimateProfile(m_project, m_combination, true), m_project.SectionPosition == 1));
    // Stretch 1 sends the height the window gains to the list and the profile, not to the values
    // or the margins.
    layout->addLayout(body, 1);
    if (m_project.SectionPosition == 1)
        layout->addWidget(NewPairsLegend(this, kPairsAndBondLegend));
    // The margins box shows the items of this combination's check, taken from margins computed
    // over the whole project.
    const MarginCheck check =
        m_combination == Combination::Fundamental ? MarginCheck::Fundamental : MarginCheck::Accidental;
    layout->addWidget(new CMarginsBox(ComputeCheckMargins(m_project), MarginItems(check), this));
}

QLayout* CEluResultsPage::CreateValues(const DialogUnits& units)
{
    // Two column pairs kColumnGap dialog units apart; row places each label by pair and row index,
    // forces, moments and dz in pair 0, the solution's values in pair 1.
    QGridLayout* grid = NewValueGrid(units, 2, kColumnGap);
    const auto row = [&](int pair, int index, const char* caption, const char* name) {
        return AddValueRow(this, grid, index, PairColumn(pair), QString::fromLatin1(caption),
                           QString::fromLatin1(name));
    };
    m_N = row(0, 0, "N :", "N");
    m_M = row(0, 1, "M :", "M");
    m_Mmin = row(0, 2, "M min :", "Mmin");
    m_Mmax = row(0, 3, "M max :", "Mmax");
    m_dz = row(0, 4, "dz :", "dz");
    m_hComp = row(1, 0, "hComp :", "hComp");
    m_Epsbc = row(1, 1, "Epsilon_bc :", "Epsbc");
    m_Sigbc = row(1, 2, "Sigma_bc :", "Sigbc");
    m_zbc = row(1, 3, "zbc :", "zbc");
    m_zAft = row(1, 4, "zAft :", "zAft");
    return grid;
}

void CEluResultsPage::AddColumns()
{
    // The bond is checked by anchorage length when the section before strengthening is
    // checked too, by shear flow otherwise.
    const char* bond = m_project.SectionPosition == 1 ? "Tau_af" : "Tau_ef";
    m_list->AddColumn(kName, LanguageText(kLayerHeading), 10, Qt::AlignLeft);
    m_list->AddColumn(kLevel, ColumnHeading("z", kDistanceGroup), 10, Qt::AlignRight);
    m_list->AddColumn(kStrain, ColumnHeading("Epsilon", kStrainGroup), 30, Qt::AlignRight);
    m_list->AddColumn(kStress, ColumnHeading("Sigma", kStressGroup), 30, Qt::AlignRight);
    // The interface column is added only when the project's design code checks that stress.
    if (ShowsInterfaceStress())
        m_list->AddColumn(kInterfaceStress, ColumnHeading(bond, kStressGroup), 20, Qt::AlignRight);
}

// A stress the code does not check would read as one that passed.
bool CEluResultsPage::ShowsInterfaceStress() const
{
    return DesignCodeOf(m_project).ChecksInterfaceStress(m_project);
}

void CEluResultsPage::Fill()
{
    // N and M show the strengthened record alone; dz and the labels after it go through figures,
    // which take both records' values.
    m_N->setText(WithUnit(kForceGroup, m_now.NElu));
    m_M->setText(WithUnit(kMomentGroup, m_now.MElu));
    // Columns must be in place before AddSteelRows and AddFabricRows append rows.
    AddColumns();
    const CheckFigures figures(m_project.SectionPosition == 1);
    m_dz->setText(figures.Labelled(kDistanceGroup, m_now.dzElu, m_before.dzElu));
    // A value read from each record, for a record that got far enough.
    const auto show = [&](QLabel* label, int group, bool (*reached)(const EluResult&), auto read) {
        label->setText(figures.Labelled(group, FigureIf(reached(m_now), read(m_now)),
                                        FigureIf(reached(m_before), read(m_before))));
    };
    // Once figures.Reached reports a stage not reached, the labels of that stage and every later
    // one keep their initial texts; the same holds for the solution stage just below.
    if (!figures.Reached(HasRange(m_now), HasRange(m_before)))
        return;
    show(m_Mmin, kMomentGroup, HasRange, [](const EluResult& r) { return r.MminElu; });
    show(m_Mmax, kMomentGroup, HasRange, [](const EluResult& r) { return r.MmaxElu; });
    if (!figures.Reached(IsSolved(m_now), IsSolved(m_before)))
        return;
    show(m_hComp, kDistanceGroup, IsSolved, [](const EluResult& r) { return r.Sol.hComp; });
    show(m_Epsbc, kStrainGroup, IsSolved, [](const EluResult& r) { return r.Sol.Epsbc; });
    show(m_Sigbc, kStressGroup, IsSolved, [](const EluResult& r) { return r.Sol.Sigbc; });
    show(m_zbc, kDistanceGroup, IsSolved, [](const EluResult& r) { return r.Sol.zbc; });
    // At the end of the strengthening the bond is checked by anchorage length: the level
    // of the tensile resultant is not computed there, and its dash is explained below.
    if (m_project.SectionPosition != 1)
        show(m_zAft, kDistanceGroup, IsSolved, [](const EluResult& r) { return r.zAftElu; });
    // Steel rows need only the solution stage as figures judge it; fabric rows read m_now alone,
    // so they need the strengthened record itself solved.
    AddSteelRows(figures);
    if (IsSolved(m_now))
        AddFabricRows(figures.Paired());
}

void CEluResultsPage::AddSteelRows(const CheckFigures& figures)
{
    // A layer's value from one record's per-layer vector, with FigureIf told whether that record
    // is solved; At receives index i.
    const auto layer = [&](const EluResult& r, const std::vector<double>& values, std::size_t i) {
        return FigureIf(IsSolved(r), At(values, i));
    };
    const CxFlcSolution& s = m_now.Sol;
    const CxFlcSolution& b = m_before.Sol;
    const auto& steel = m_project.SteelLayers;
    for (std::size_t i = 0; i < steel.size(); ++i) {
        // One row per steel layer, in project order; the level is set directly, while strain and
        // stress go through figures.Cell with the value from each record.
        const int row = m_list->AppendRow(ToQt(steel[i].name));
        m_list->SetCell(row, kLevel, steel[i].level, UnitOf(kDistanceGroup));
        m_list->SetCell(row, kStrain,
                        figures.Cell(kStrainGroup, layer(m_now, s.EpsLayer, i), layer(m_before, b.EpsLayer, i)));
        m_list->SetCell(row, kStress,
                        figures.Cell(kStressGroup, layer(m_now, s.SigLayer, i), layer(m_before, b.SigLayer, i)));
    }
}

// Fabric exists only on the strengthened section: single values. A side band shows its
// two edges, read on the strain plane; other layers their middle.
void CEluResultsPage::AddFabricRows(bool paired)
{
    // The same switch as the bond column heading: Tau_af when figures are paired, Tau_ef
    // otherwise. Entry j belongs to fabric layer j.
    const std::vector<double>& bond = paired ? m_now.Tau_af : m_now.Tau_ef;
    const CxFlcSolution& s = m_now.Sol;
    const std::size_t steelCount = m_project.SteelLayers.size();
    const auto& fabric = m_project.FabricLayers;
    for (std::size_t j = 0; j < fabric.size(); ++j) {
        const FabricLayer& layer = fabric[j];
        const QString name = ToQt(layer.name);
        if (!layer.IsSideBand()) {
            // In EpsLayer the fabric strains follow the steel ones. With 3 steel layers, fabric
            // layer 0 reads index 3.
            const double strain = At(s.EpsLayer, steelCount + j);
            AddFabricRow(name, layer.middle, strain, FabricUltimateStress(m_now, layer.middle, strain), At(bond, j));
            continue;
        }
        // A side band gives two rows with the same name and bond, one at its lower edge and one at
        // its upper edge. Each row takes the strain the plane gives at that level and the stress
        // FabricUltimateStress computes from it.
        for (double level : {layer.lower, layer.upper}) {
            const double strain = s.StrainPlane.Value(level);
            AddFabricRow(name, level, strain, FabricUltimateStress(m_now, level, strain), At(bond, j));
        }
    }
}

void CEluResultsPage::AddFabricRow(const QString& name, double level, double strain, double stress,
                                   double interfaceStress)
{
    const int row = m_list->AppendRow(name);
    m_list->SetCell(row, kLevel, level, UnitOf(kDistanceGroup));
    m_list->SetCell(row, kStrain, strain, UnitOf(kStrainGroup));
    m_list->SetCell(row, kStress, stress, UnitOf(kStressGroup));
    // A zero interface stress leaves the cell empty, as does a design code that does not check
    // that stress.
    if (interfaceStress != 0.0 && ShowsInterfaceStress())
        m_list->SetCell(row, kInterfaceStress, interfaceStress, UnitOf(kStressGroup));
}
