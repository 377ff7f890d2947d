// What the results pages share: the texts of values, alone or paired with the same value
// before strengthening, and the caption-and-value rows they are shown in.
#pragma once

#include <QString>

#include <optional>
#include <vector>

class CxUnit;
class DialogUnits;
class QGridLayout;
class QLabel;
class QLayout;
class QWidget;
struct StrainProfile;

// The text of a value that has none.
extern const QString kNoValue;

// A value in a unit, with its symbol, or in the current unit of a group.
QString WithUnit(const CxUnit& unit, double value);
QString WithUnit(int group, double value);
QString Number(int group, double value);
// A list's column heading: the quantity and its unit in brackets ("z (m)"); the quantity
// alone for a unit without a symbol.
QString ColumnHeading(const char* quantity, int group);

// A value of a per-layer array; the arrays of a check that stopped early may be short.
double At(const std::vector<double>& values, std::size_t index);

// One record's value, or none when that record did not get that far.
using Figure = std::optional<double>;

// The values of one check: the strengthened section's alone, or, when paired, followed by
// the same check's before strengthening: "now (before) ", then the unit for labels. Each
// half shows its own record's value, the dash for a record that has none, so that a
// section failing in one state still shows what the other state gives.
class CheckFigures {
public:
    explicit CheckFigures(bool paired) : m_paired(paired) {}

    bool Paired() const { return m_paired; }
    QString Labelled(int group, Figure now, Figure before) const;
    QString Cell(int group, Figure now, Figure before) const;
    // Whether there is anything to show: the strengthened record got that far or, when
    // paired, the one before strengthening did.
    bool Reached(bool now, bool before) const { return now || (m_paired && before); }

private:
    bool m_paired;
};

// The value when the record got that far, none otherwise.
inline Figure FigureIf(bool reached, double value) { return reached ? Figure(value) : std::nullopt; }

// A fixed caption ("N1 :") right-aligned in a column of the grid, and its value label in
// the next column, showing the dash until filled: the given label, or a new plain one of
// the parent (the widget the grid lays out). The value label is named objectName, its
// caption "caption_" + objectName, so that they can be found again.
QLabel* AddValueRow(QWidget* parent, QGridLayout* grid, int row, int column, const QString& caption,
                    const QString& objectName, QLabel* value = nullptr);
// A grid of value rows in pairs of columns, the value columns taking the room to spare
// and a gap of gapUnits dialog units before each pair but the first.
QGridLayout* NewValueGrid(const DialogUnits& units, int pairs, int gapUnits);
// The first column of a pair of a value grid made by NewValueGrid.
int PairColumn(int pair);

// The line that explains the pairs "now (before)" of a section at an anchorage end: the
// language text of textKey, in the hint's colour.
QLabel* NewPairsLegend(QWidget* parent, long textKey);

// The picture of the strain profile of a check's solved plane, named objectName, to stand
// beside the page's list; when the page pairs the two states, the picture shows the
// strengthened section's plane and says so over it. Hidden when the check found no plane.
QLayout* NewProfileColumn(QWidget* parent, const DialogUnits& units, const QString& objectName,
                          const std::optional<StrainProfile>& profile, bool paired);
