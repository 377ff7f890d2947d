// The list of the results pages: one row per layer of the section, in report style
// (whole-row selection, no sorting, no editing), columns sized in percent of its width.
#pragma once

#include <QTreeWidget>

#include <vector>

class CxUnit;

class CResultsList : public QTreeWidget {
    Q_OBJECT

public:
    explicit CResultsList(QWidget* parent = nullptr);

    // The width is percent of the list's client width, by integer division; place the
    // list before adding its columns.
    void AddColumn(int index, const QString& heading, int percent, Qt::Alignment alignment);
    // Adds a row after the last one and returns its index.
    int AppendRow(const QString& firstText);
    // The value in the unit, number only.
    void SetCell(int row, int column, double value, const CxUnit& unit);
    void SetCell(int row, int column, const QString& text);

private:
    std::vector<Qt::Alignment> m_alignments;
};
