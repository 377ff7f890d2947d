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

    // The width is percent of the list's client width, by integer division, and follows
    // the list's width as the window is resized.
    void AddColumn(int index, const QString& heading, int percent, Qt::Alignment alignment);
    // Adds a row after the last one and returns its index.
    int AppendRow(const QString& firstText);
    // The value in the unit, number only.
    void SetCell(int row, int column, double value, const CxUnit& unit);
    void SetCell(int row, int column, const QString& text);

    // Wide enough for every heading in its share of the width.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SizeColumns();

    std::vector<Qt::Alignment> m_alignments;
    std::vector<int> m_percents;
};
