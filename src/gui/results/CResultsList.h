// The list of the results pages: one row per layer of the section, in report style
// (whole-row selection, no sorting, no editing), columns sized in percent of its width but
// never narrower than their contents, scrolling sideways when they do not fit; it copies
// itself whole, as a table for a spreadsheet.
#pragma once

#include <QTreeWidget>

#include <vector>

class CxUnit;

class CResultsList : public QTreeWidget {
    Q_OBJECT

public:
    explicit CResultsList(QWidget* parent = nullptr);

    // The width is percent of the list's client width, by integer division, and follows
    // the list's width as the window is resized. A column whose heading or cells need more
    // than its share takes what they need from the others' shares, down to their own
    // needs; columns that need more than the whole width make the list scroll.
    void AddColumn(int index, const QString& heading, int percent, Qt::Alignment alignment);
    // Adds a row after the last one and returns its index.
    int AppendRow(const QString& firstText);
    // The value in the unit, number only.
    void SetCell(int row, int column, double value, const CxUnit& unit);
    void SetCell(int row, int column, const QString& text);

    // Wide enough for every heading in its share of the width, and for every column's
    // contents side by side.
    QSize sizeHint() const override;

    // The whole list, headings first, a line a row and a tab between cells: what a
    // spreadsheet pastes as a table.
    QString TableText() const;
    // Puts TableText on the clipboard (Ctrl+C, or "Copy the table" in the context menu).
    void CopyTable() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The widest of a column's heading and cells, with their margins.
    int ContentWidth(int column) const;
    std::vector<int> ColumnWidths(int clientWidth) const;
    void SizeColumns();
    // After a heading, a cell or the font changed: new widths, and a new size hint.
    void ContentsChanged();

    std::vector<Qt::Alignment> m_alignments;
    std::vector<int> m_percents;
};
