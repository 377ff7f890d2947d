// Shear results page.
#include "CShearResultsPage.h"

#include "ResultPageParts.h"
#include "pages/CHyperLink.h"
#include "project/CProjectData.h"
#include "project/CUnitTable.h"
#include "project/NumberFormat.h"
#include "shell/DialogUnits.h"
#include "shell/Languages.h"
#include "shell/QtText.h"

#include <QGroupBox>

namespace {

constexpr long kConcreteTitle = 401;
constexpr long kSteelTitle = 402;
constexpr long kFabricTitle = 403;
constexpr long kPropertiesTitle = 404;
constexpr long kShearForceTitle = 405;
const QColor kNeededColour(0, 128, 0);

// Section properties are printed in SI with 6 decimals, the strut angle in degrees with 3,
// whatever the current units.
constexpr std::uint8_t kSquareMetres = 10;
constexpr std::uint8_t kCubicMetres = 70;
constexpr std::uint8_t kQuarticMetres = 80;
constexpr std::uint8_t kPropertyDecimals = 6;
constexpr std::uint8_t kDegrees = 61;
constexpr std::uint8_t kAngleDecimals = 3;

// Layout in dialog units: three rows of group boxes, two side by side, the fabric below.
constexpr int kLeftX = 6;
constexpr int kRightX = 200;
constexpr int kHalfWidth = 186;
constexpr int kFullWidth = kRightX + kHalfWidth - kLeftX;
constexpr int kTopY = 6;
constexpr int kMiddleY = 66;
constexpr int kBottomY = 138;
constexpr int kFirstRowOffset = 13;
constexpr int kRowStep = 12;
constexpr int kCaptionWidth = 44;
constexpr int kValueWidth = 120;
constexpr int kIndent = 6;

CxUnit LocalUnit(std::uint8_t code, std::uint8_t decimals)
{
    CxUnit unit;
    unit.Set(code, 0, decimals);
    return unit;
}

// The row's top in dialog units: rows start below the group box's title.
int RowY(int groupY, int index) { return groupY + kFirstRowOffset + index * kRowStep; }

} // namespace

CShearResultsPage::CShearResultsPage(const CProjectData& project, Prompts& prompts, QWidget* parent)
    : QWidget(parent), m_project(project)
{
    const DialogUnits units(font());
    // The group boxes first, so that the values are drawn over them.
    CreateGroups(units);
    CreateValues(units);
    CreateFabricSection(units, prompts);
}

void CShearResultsPage::CreateGroups(const DialogUnits& units)
{
    const struct {
        long title;
        int x;
        int y;
        int width;
        int rows;
    } groups[] = {{kPropertiesTitle, kLeftX, kTopY, kHalfWidth, 3},  {kShearForceTitle, kRightX, kTopY, kHalfWidth, 3},
                  {kConcreteTitle, kLeftX, kMiddleY, kHalfWidth, 4}, {kSteelTitle, kRightX, kMiddleY, kHalfWidth, 4},
                  {kFabricTitle, kLeftX, kBottomY, kFullWidth, 3}};
    for (const auto& g : groups) {
        auto* box = new QGroupBox(ToQt(GetText(g.title)), this);
        units.Place(box, g.x, g.y, g.width, kFirstRowOffset + g.rows * kRowStep + 4);
    }
}

void CShearResultsPage::CreateValues(const DialogUnits& units)
{
    const CProjectData& p = m_project;
    const EluResult& r = p.Elu;
    const QString normalStress = WithUnit(kStressGroup, r.Sigma_xu);
    const struct {
        const char* caption;
        const char* name;
        QString text;
        int x;
        int y;
    } rows[] = {
        {"A :", "A", WithUnit(LocalUnit(kSquareMetres, kPropertyDecimals), p.Asection), kLeftX, RowY(kTopY, 0)},
        {"S :", "S", WithUnit(LocalUnit(kCubicMetres, kPropertyDecimals), p.Ssection), kLeftX, RowY(kTopY, 1)},
        {"I :", "I", WithUnit(LocalUnit(kQuarticMetres, kPropertyDecimals), p.Isection), kLeftX, RowY(kTopY, 2)},
        {"V :", "V", WithUnit(kForceGroup, r.VElu), kRightX, RowY(kTopY, 0)},
        {"dz :", "dz", WithUnit(kDistanceGroup, r.dzElu), kRightX, RowY(kTopY, 1)},
        {"Sigma_m :", "Sigma_m", normalStress, kLeftX, RowY(kMiddleY, 0)},
        {"k :", "k", ToQt(FormatDouble("%.3lf", r.k)), kLeftX, RowY(kMiddleY, 1)},
        {"Vb :", "Vb", WithUnit(kForceGroup, r.Vb), kLeftX, RowY(kMiddleY, 2)},
        {"Tau_u :", "Tau_u", WithUnit(kStressGroup, r.Tau_u), kRightX, RowY(kMiddleY, 0)},
        {"Sigma_xu :", "Sigma_xu", normalStress, kRightX, RowY(kMiddleY, 1)},
        {"Beta_u :", "Beta_u", WithUnit(LocalUnit(kDegrees, kAngleDecimals), r.Beta_u), kRightX, RowY(kMiddleY, 2)},
        {"Vs :", "Vs", WithUnit(kForceGroup, r.Vs), kRightX, RowY(kMiddleY, 3)},
        {"zf :", "zf", WithUnit(kDistanceGroup, p.zf), kLeftX, RowY(kBottomY, 0)},
        {"Sigma_f :", "Sigma_f", WithUnit(kStressGroup, p.SigmaFu), kLeftX, RowY(kBottomY, 1)},
    };
    for (const auto& row : rows)
        AddValueRow(this, units, QString::fromLatin1(row.caption), QString::fromLatin1(row.name), row.x + kIndent,
                    row.y, kCaptionWidth, kValueWidth)
            ->setText(row.text);
}

// The section per length in the area unit, "/m" after it; in bold green when the fabric
// is needed and the arrangement can provide it.
void CShearResultsPage::CreateFabricSection(const DialogUnits& units, Prompts& prompts)
{
    const EluResult& r = m_project.Elu;
    auto* label = new CHyperLink(prompts, this);
    AddValueRow(this, units, QStringLiteral("Af/sf :"), QStringLiteral("Afsf"), kLeftX + kIndent, RowY(kBottomY, 2),
                kCaptionWidth, kValueWidth, label);
    if (r.bNoFabricShear != 0.0) {
        label->setText(WithUnit(kAreaGroup, 0.0) + "/m");
    } else if (r.Afsf >= 0.0) {
        label->setText(WithUnit(kAreaGroup, r.Afsf) + "/m");
        label->SetBold(true).SetTextColour(kNeededColour);
    }
}
