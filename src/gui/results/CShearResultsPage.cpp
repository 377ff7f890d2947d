// Shear results page.
#include "CShearResultsPage.h"

#include "CMarginsBox.h"
#include "ResultPageParts.h"
#include "pages/CHyperLink.h"
#include "project/CProjectData.h"
#include "project/CUnitTable.h"
#include "project/NumberFormat.h"
#include "shell/QtText.h"

#include <QGridLayout>
#include <QGroupBox>

namespace {

constexpr long kConcreteTitle = 401;
constexpr long kSteelTitle = 402;
constexpr long kFabricTitle = 403;
constexpr long kPropertiesTitle = 404;
constexpr long kShearForceTitle = 405;
constexpr long kLaidCaption = 321;
constexpr long kNotGivenText = 322;
const QColor kNeededColour(0, 128, 0);
const QColor kShortColour(128, 0, 0);

// Section properties are printed in SI with 6 decimals, the strut angle in degrees with 3,
// whatever the current units.
constexpr std::uint8_t kSquareMetres = 10;
constexpr std::uint8_t kCubicMetres = 70;
constexpr std::uint8_t kQuarticMetres = 80;
constexpr std::uint8_t kPropertyDecimals = 6;
constexpr std::uint8_t kDegrees = 61;
constexpr std::uint8_t kAngleDecimals = 3;

// The rows of values in a group box's grid: caption and value; four rows at most.
constexpr int kValueColumn = 0;
constexpr int kMostRows = 4;

CxUnit LocalUnit(std::uint8_t code, std::uint8_t decimals)
{
    CxUnit unit;
    unit.Set(code, 0, decimals);
    return unit;
}

QGridLayout* GridOf(QGroupBox* group) { return static_cast<QGridLayout*>(group->layout()); }

} // namespace

CShearResultsPage::CShearResultsPage(const CProjectData& project, Prompts& prompts, QWidget* parent)
    : QWidget(parent), m_project(project)
{
    CreateGroups();
    CreateValues();
    CreateFabricSection(prompts);
}

// Two rows of two group boxes side by side, the fabric across the page below them.
void CShearResultsPage::CreateGroups()
{
    const struct {
        Group group;
        long title;
        int row;
        int column;
        int columns;
    } groups[] = {{kProperties, kPropertiesTitle, 0, 0, 1}, {kShearForce, kShearForceTitle, 0, 1, 1},
                  {kConcrete, kConcreteTitle, 1, 0, 1},     {kSteel, kSteelTitle, 1, 1, 1},
                  {kFabric, kFabricTitle, 2, 0, 2}};
    auto* layout = new QGridLayout(this);
    for (const auto& g : groups) {
        auto* box = new QGroupBox(LanguageText(g.title), this);
        auto* grid = new QGridLayout(box);
        grid->setColumnStretch(kValueColumn + 1, 1);
        // Boxes side by side are as high as each other, their rows at the top.
        grid->setRowStretch(kMostRows, 1);
        layout->addWidget(box, g.row, g.column, 1, g.columns);
        m_groups[g.group] = box;
    }
    layout->addWidget(new CMarginsBox(ComputeCheckMargins(m_project), MarginItems(MarginCheck::Shear), this), 3, 0,
                      1, 2);
    layout->setRowStretch(4, 1);
}

void CShearResultsPage::CreateValues()
{
    const CProjectData& p = m_project;
    const EluResult& r = p.Elu;
    const QString normalStress = WithUnit(kStressGroup, r.Sigma_xu);
    const struct {
        const char* caption;
        const char* name;
        QString text;
        Group group;
        int row;
    } rows[] = {
        {"A :", "A", WithUnit(LocalUnit(kSquareMetres, kPropertyDecimals), p.Asection), kProperties, 0},
        {"S :", "S", WithUnit(LocalUnit(kCubicMetres, kPropertyDecimals), p.Ssection), kProperties, 1},
        {"I :", "I", WithUnit(LocalUnit(kQuarticMetres, kPropertyDecimals), p.Isection), kProperties, 2},
        {"V :", "V", WithUnit(kForceGroup, r.VElu), kShearForce, 0},
        {"dz :", "dz", WithUnit(kDistanceGroup, r.dzElu), kShearForce, 1},
        {"Sigma_m :", "Sigma_m", normalStress, kConcrete, 0},
        {"k :", "k", ToQt(FormatDouble("%.3lf", r.k)), kConcrete, 1},
        {"Vb :", "Vb", WithUnit(kForceGroup, r.Vb), kConcrete, 2},
        {"Tau_u :", "Tau_u", WithUnit(kStressGroup, r.Tau_u), kSteel, 0},
        {"Sigma_xu :", "Sigma_xu", normalStress, kSteel, 1},
        {"Beta_u :", "Beta_u", WithUnit(LocalUnit(kDegrees, kAngleDecimals), r.Beta_u), kSteel, 2},
        {"Vs :", "Vs", WithUnit(kForceGroup, r.Vs), kSteel, 3},
        {"zf :", "zf", WithUnit(kDistanceGroup, p.zf), kFabric, 0},
        {"Sigma_fv :", "Sigma_f", WithUnit(kStressGroup, p.SigmaFu), kFabric, 1},
    };
    for (const auto& row : rows) {
        QGroupBox* box = m_groups[row.group];
        AddValueRow(box, GridOf(box), row.row, kValueColumn, QString::fromLatin1(row.caption),
                    QString::fromLatin1(row.name))
            ->setText(row.text);
    }
}

// The section per length in the area unit, "/m" after it; in bold green when the fabric
// is needed and the arrangement can provide it.
void CShearResultsPage::CreateFabricSection(Prompts& prompts)
{
    const EluResult& r = m_project.Elu;
    QGroupBox* box = m_groups[kFabric];
    auto* label = new CHyperLink(prompts, box);
    AddValueRow(box, GridOf(box), 2, kValueColumn, QStringLiteral("Af/sf :"), QStringLiteral("Afsf"), label);
    if (r.bNoFabricShear != 0.0) {
        label->setText(WithUnit(kAreaGroup, 0.0) + "/m");
    } else if (r.Afsf >= 0.0) {
        // Needed: green when the arrangement supplies it and the fabric laid covers it.
        label->setText(WithUnit(kAreaGroup, r.Afsf) + "/m");
        label->SetBold(true).SetTextColour(r.bShearOk != 0 ? kNeededColour : kShortColour);
    }
    CreateFabricLaid(prompts);
}

// The section per length laid, or "not given"; when the shear needs fabric, in green if it
// covers the need and in dark red if it does not.
void CShearResultsPage::CreateFabricLaid(Prompts& prompts)
{
    const EluResult& r = m_project.Elu;
    QGroupBox* box = m_groups[kFabric];
    auto* label = new CHyperLink(prompts, box);
    AddValueRow(box, GridOf(box), 3, kValueColumn, LanguageText(kLaidCaption), QStringLiteral("AfsfLaid"), label);
    label->setText(r.AfsfLaid < 0.0 ? LanguageText(kNotGivenText) : WithUnit(kAreaGroup, r.AfsfLaid) + "/m");
    if (r.bNoFabricShear == 0.0 && r.Afsf >= 0.0)
        label->SetBold(true).SetTextColour(r.bShearOk != 0 ? kNeededColour : kShortColour);
}
