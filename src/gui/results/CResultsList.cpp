// Results list.
#include "CResultsList.h"

#include "project/CxUnit.h"
#include "shell/QtText.h"

#include <QHeaderView>

CResultsList::CResultsList(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    setColumnCount(0);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

void CResultsList::AddColumn(int index, const QString& heading, int percent, Qt::Alignment alignment)
{
    if (index >= columnCount()) {
        setColumnCount(index + 1);
        m_alignments.resize(static_cast<std::size_t>(index) + 1, Qt::AlignLeft);
    }
    const Qt::Alignment cellAlignment = alignment | Qt::AlignVCenter;
    m_alignments[static_cast<std::size_t>(index)] = cellAlignment;
    headerItem()->setText(index, heading);
    headerItem()->setTextAlignment(index, cellAlignment);
    // The client width: inside the border, the list having no rows and no scroll bar yet.
    setColumnWidth(index, contentsRect().width() * percent / 100);
}

int CResultsList::AppendRow(const QString& firstText)
{
    auto* item = new QTreeWidgetItem(this);
    for (int column = 0; column < columnCount(); ++column)
        item->setTextAlignment(column, m_alignments[static_cast<std::size_t>(column)]);
    item->setText(0, firstText);
    return indexOfTopLevelItem(item);
}

void CResultsList::SetCell(int row, int column, double value, const CxUnit& unit)
{
    SetCell(row, column, ToQt(unit.Format(value, 0, false)));
}

void CResultsList::SetCell(int row, int column, const QString& text)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(column, text);
}
