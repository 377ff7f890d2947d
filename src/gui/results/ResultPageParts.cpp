// The shared parts of the results pages.
#include "ResultPageParts.h"

#include "drawing/ChartTexts.h"
#include "drawing/DrawStrainProfile.h"
#include "engine/StrainProfile.h"
#include "pages/CPictureView.h"
#include "project/CUnitTable.h"
#include "shell/DialogUnits.h"
#include "shell/QtText.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

// Shown for every missing value, and the first text of each value label until it is filled.
const QString kNoValue = QStringLiteral("-");

namespace {

// The default size of a strain profile, in dialog units: the picture's proportions.
constexpr int kProfileWidth = 224;
constexpr int kProfileHeight = 126;

// An empty Figure gives the dash; a Figure holding 0.0 has a value and so is printed as a number.
QString NumberOrDash(int group, Figure value) { return value ? Number(group, *value) : kNoValue; }

} // namespace

QString WithUnit(const CxUnit& unit, double value) { return ToQt(unit.Format(value, 0, true)); }

QString WithUnit(int group, double value) { return WithUnit(UnitOf(group), value); }

QString Number(int group, double value) { return ToQt(UnitOf(group).Format(value, 0, false)); }

double At(const std::vector<double>& values, std::size_t index)
{
    // An index past the end gives 0.0 instead of reading outside the vector: for three values,
    // index 5 gives 0.0.
    return index < values.size() ? values[index] : 0.0;
}

QString ColumnHeading(const char* quantity, int group)
{
    const QString unit = ToQt(UnitOf(group).Text());
    const QString name = QString::fromLatin1(quantity);
    // With quantity "z" and unit text "m" this gives "z (m)"; with an empty unit text it gives
    // "z".
    return unit.isEmpty() ? name : name + QStringLiteral(" (") + unit + QLatin1Char(')');
}

QString CheckFigures::Cell(int group, Figure now, Figure before) const
{
    if (!m_paired)
        return NumberOrDash(group, now);
    // Each half falls back to the dash on its own. With now 12.5 and before empty, this gives
    // "12.5 (-) ", the numbers formatted by the group's unit, ending in a space.
    return NumberOrDash(group, now) + QStringLiteral(" (") + NumberOrDash(group, before) + QStringLiteral(") ");
}

QString CheckFigures::Labelled(int group, Figure now, Figure before) const
{
    // Unpaired, a present value carries its unit symbol, while a missing one is the bare dash with
    // no unit.
    if (!m_paired)
        return now ? WithUnit(group, *now) : kNoValue;
    // The unit text follows the trailing space of Cell once, after both halves, so the two numbers
    // share one unit.
    return Cell(group, now, before) + ToQt(UnitOf(group).Text());
}

QLabel* AddValueRow(QWidget* parent, QGridLayout* grid, int row, int column, const QString& caption,
                    const QString& objectName, QLabel* value)
{
    auto* captionLabel = new QLabel(caption, parent);
    captionLabel->setObjectName(QStringLiteral("caption_") + objectName);
    captionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(captionLabel, row, column);
    // A label that is passed in is reused: its text goes back to the dash, its object name is
    // replaced, and the grid takes it into its row.
    if (!value)
        value = new QLabel(parent);
    value->setText(kNoValue);
    value->setObjectName(objectName);
    value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(value, row, column + 1);
    return value;
}

// Each pair but the first has a gap column before it: caption, value, gap, caption, ...
int PairColumn(int pair) { return 3 * pair; }

// Pair p puts its caption in column 3p and its value in 3p+1, with a gap in 3p-1. For two pairs,
// columns 1 and 4 stretch and column 2 gets the gap width.
QGridLayout* NewValueGrid(const DialogUnits& units, int pairs, int gapUnits)
{
    auto* grid = new QGridLayout;
    for (int pair = 0; pair < pairs; ++pair) {
        grid->setColumnStretch(PairColumn(pair) + 1, 1);
        if (pair > 0)
            grid->setColumnMinimumWidth(PairColumn(pair) - 1, units.X(gapUnits));
    }
    return grid;
}

QLayout* NewProfileColumn(QWidget* parent, const DialogUnits& units, const QString& objectName,
                          const std::optional<StrainProfile>& profile, bool paired)
{
    auto* column = new QVBoxLayout;
    if (paired) {
        auto* state = new QLabel(LanguageText(ChartText::kAfterStrengthening), parent);
        state->setObjectName(objectName + QStringLiteral("_state"));
        state->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        // The caption over the picture is hidden, like the picture, when there is no profile to
        // draw.
        state->setVisible(profile.has_value());
        column->addWidget(state);
    }
    auto* view = new CPictureView(parent);
    view->setObjectName(objectName);
    // The size in dialog units becomes pixels through units, keeping the picture's proportions of
    // 224 by 126.
    view->SetDefaultSize(units.Size(kProfileWidth, kProfileHeight));
    if (profile)
        view->SetDrawing(DrawStrainProfile(*profile));
    view->setVisible(profile.has_value());
    column->addWidget(view);
    return column;
}

QLabel* NewPairsLegend(QWidget* parent, long textKey)
{
    auto* legend = new QLabel(LanguageText(textKey), parent);
    legend->setObjectName(QStringLiteral("legend_pairs"));
    // The placeholder text role of the palette gives the legend the hint colour.
    legend->setForegroundRole(QPalette::PlaceholderText);
    return legend;
}
