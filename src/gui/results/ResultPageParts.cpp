// The shared parts of the results pages.
#include "ResultPageParts.h"

#include "project/CUnitTable.h"
#include "shell/DialogUnits.h"
#include "shell/QtText.h"

#include <QLabel>

const QString kNoValue = QStringLiteral("-");

namespace {

// A value label and its caption stand apart by this many dialog units.
constexpr int kCaptionGap = 3;
constexpr int kRowHeight = 10;

QString NumberOrDash(int group, Figure value) { return value ? Number(group, *value) : kNoValue; }

} // namespace

QString WithUnit(const CxUnit& unit, double value) { return ToQt(unit.Format(value, 0, true)); }

QString WithUnit(int group, double value) { return WithUnit(UnitOf(group), value); }

QString Number(int group, double value) { return ToQt(UnitOf(group).Format(value, 0, false)); }

double At(const std::vector<double>& values, std::size_t index)
{
    return index < values.size() ? values[index] : 0.0;
}

QString ColumnHeading(const char* quantity, int group)
{
    const QString unit = ToQt(UnitOf(group).Text());
    const QString name = QString::fromLatin1(quantity);
    return unit.isEmpty() ? name : name + QStringLiteral(" (") + unit + QLatin1Char(')');
}

QString CheckFigures::Cell(int group, Figure now, Figure before) const
{
    if (!m_paired)
        return NumberOrDash(group, now);
    return NumberOrDash(group, now) + QStringLiteral(" (") + NumberOrDash(group, before) + QStringLiteral(") ");
}

QString CheckFigures::Labelled(int group, Figure now, Figure before) const
{
    if (!m_paired)
        return now ? WithUnit(group, *now) : kNoValue;
    return Cell(group, now, before) + ToQt(UnitOf(group).Text());
}

QLabel* AddValueRow(QWidget* page, const DialogUnits& units, const QString& caption, const QString& objectName,
                    int x, int y, int captionWidth, int valueWidth, QLabel* value)
{
    auto* captionLabel = new QLabel(caption, page);
    captionLabel->setObjectName(QStringLiteral("caption_") + objectName);
    captionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    units.Place(captionLabel, x, y, captionWidth, kRowHeight);
    if (!value)
        value = new QLabel(page);
    value->setText(kNoValue);
    value->setObjectName(objectName);
    value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    units.Place(value, x + captionWidth + kCaptionGap, y, valueWidth, kRowHeight);
    return value;
}
