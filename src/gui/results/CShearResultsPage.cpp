// Shear results page.
#include "CShearResultsPage.h"

#include "CMarginsBox.h"
#include "ResultPageParts.h"
#include "engine/Eurocode2Shear.h"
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
// The captions of the Eurocode's figures.
constexpr long kEffectiveDepthCaption = 473;
constexpr long kLeverArmCaption = 474;
constexpr long kSteelRatioCaption = 475;
constexpr long kNormalStressCaption = 476;
constexpr long kConcreteResistanceCaption = 477;
constexpr long kStrutResistanceCaption = 478;
constexpr long kCotThetaCaption = 479;
constexpr long kThetaCaption = 480;
constexpr long kLinksCaption = 481;
constexpr long kFabricStressCaption = 482;
constexpr long kFabricShareCaption = 483;
constexpr long kFabricHeightCaption = 484;
constexpr long kShearForceCaption = 485;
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

// The rows of values in a group box's grid: caption and value; four rows at most under
// BAEL, five under the Eurocode.
constexpr int kValueColumn = 0;
constexpr int kMostBaelRows = 4;
constexpr int kMostEurocodeRows = 5;

CxUnit LocalUnit(std::uint8_t code, std::uint8_t decimals)
{
    CxUnit unit;
    unit.Set(code, 0, decimals);
    return unit;
}

QGridLayout* GridOf(QGroupBox* group) { return static_cast<QGridLayout*>(group->layout()); }

bool UnderEurocode(const CProjectData& p) { return p.Reglement == kEurocode2; }

// A figure of the truss, or the dash while the concrete alone suffices.
QString TrussFigure(const EluResult& r, const QString& text) { return r.CotTheta > 0.0 ? text : kNoValue; }

void Emphasise(QLabel* label, const QColor& colour)
{
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

struct CShearResultsPage::ValueRow {
    QString caption;
    const char* name;
    QString text;
    Group group;
    int row;
};

CShearResultsPage::CShearResultsPage(const CProjectData& project, Prompts& prompts, QWidget* parent)
    : QWidget(parent), m_project(project)
{
    CreateGroups();
    if (UnderEurocode(project))
        CreateEurocodeValues();
    else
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
        grid->setRowStretch(UnderEurocode(m_project) ? kMostEurocodeRows : kMostBaelRows, 1);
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
    for (const auto& row : rows)
        AddRow({QString::fromLatin1(row.caption), row.name, row.text, row.group, row.row});
}

// The figures of EN 1992-1-1 6.2: d, z and ρl, V and σcp, the concrete alone and its
// struts at θ, the links; the struts in bold dark red when they crush.
void CShearResultsPage::CreateEurocodeValues()
{
    const CProjectData& p = m_project;
    const EluResult& r = p.Elu;
    const ValueRow rows[] = {
        {LanguageText(kEffectiveDepthCaption), "d", WithUnit(kDistanceGroup, r.dShear), kProperties, 0},
        {LanguageText(kLeverArmCaption), "z", WithUnit(kDistanceGroup, r.zShear), kProperties, 1},
        {LanguageText(kSteelRatioCaption), "RhoL", ToQt(FormatDouble("%.2lf %%", 100.0 * r.RhoL)), kProperties, 2},
        {LanguageText(kShearForceCaption), "V", WithUnit(kForceGroup, r.VElu), kShearForce, 0},
        {LanguageText(kNormalStressCaption), "SigmaCp", WithUnit(kStressGroup, r.SigmaCp), kShearForce, 1},
        {LanguageText(kConcreteResistanceCaption), "VRdc", WithUnit(kForceGroup, r.VRdc), kConcrete, 0},
        {LanguageText(kStrutResistanceCaption), "VRdmax", TrussFigure(r, WithUnit(kForceGroup, r.VRdmax)), kConcrete,
         1},
        {LanguageText(kCotThetaCaption), "CotTheta", TrussFigure(r, ToQt(FormatDouble("%.3lf", r.CotTheta))),
         kConcrete, 2},
        {LanguageText(kThetaCaption), "Theta", TrussFigure(r, WithUnit(LocalUnit(kDegrees, kAngleDecimals), r.Beta_u)),
         kConcrete, 3},
        {LanguageText(kLinksCaption), "Vs", TrussFigure(r, WithUnit(kForceGroup, r.Vs)), kSteel, 0},
        {LanguageText(kFabricHeightCaption), "zf", WithUnit(kDistanceGroup, p.zf), kFabric, 0},
        {LanguageText(kFabricStressCaption), "Sigma_f", WithUnit(kStressGroup, p.SigmaFu), kFabric, 1},
        {LanguageText(kFabricShareCaption), "VfReq", FabricShare(), kFabric, 2},
    };
    for (const ValueRow& row : rows)
        AddRow(row);
    if (Ec2StrutsCrush(r))
        Emphasise(m_groups[kConcrete]->findChild<QLabel*>(QStringLiteral("VRdmax")), kShortColour);
}

// What the truss leaves to the fabric, once the struts hold and the links do not suffice.
QString CShearResultsPage::FabricShare() const
{
    const EluResult& r = m_project.Elu;
    return r.CotTheta > 0.0 && !Ec2StrutsCrush(r) ? WithUnit(kForceGroup, std::max(r.VfReq, 0.0)) : kNoValue;
}

void CShearResultsPage::AddRow(const ValueRow& row, QLabel* value)
{
    QGroupBox* box = m_groups[row.group];
    QLabel* label =
        AddValueRow(box, GridOf(box), row.row, kValueColumn, row.caption, QString::fromLatin1(row.name), value);
    if (!row.text.isNull())
        label->setText(row.text);
}

// The section per length in the area unit, "/m" after it; in bold green when the fabric
// is needed and the arrangement can provide it.
void CShearResultsPage::CreateFabricSection(Prompts& prompts)
{
    const EluResult& r = m_project.Elu;
    auto* label = new CHyperLink(prompts, m_groups[kFabric]);
    AddRow({QStringLiteral("Af/sf :"), "Afsf", QString(), kFabric, FabricRow()}, label);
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
    auto* label = new CHyperLink(prompts, m_groups[kFabric]);
    AddRow({LanguageText(kLaidCaption), "AfsfLaid", QString(), kFabric, FabricRow() + 1}, label);
    label->setText(r.AfsfLaid < 0.0 ? LanguageText(kNotGivenText) : WithUnit(kAreaGroup, r.AfsfLaid) + "/m");
    if (r.bNoFabricShear == 0.0 && r.Afsf >= 0.0)
        label->SetBold(true).SetTextColour(r.bShearOk != 0 ? kNeededColour : kShortColour);
}

// The row of Af/sf in the fabric's box: after zf and the stress, and under the Eurocode the
// fabric's share.
int CShearResultsPage::FabricRow() const { return UnderEurocode(m_project) ? 3 : 2; }
