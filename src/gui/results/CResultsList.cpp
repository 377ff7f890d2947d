// Results list.
#include "CResultsList.h"

#include "project/CxUnit.h"
#include "shell/QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>

#include <algorithm>
#include <numeric>

namespace {

constexpr long kCopyTableText = 438;

} // namespace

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
    // A number cut short reads as another number ("0.0..." for 0.050): the columns widen to
    // their contents instead, and no digit is ever traded for an ellipsis.
    setTextElideMode(Qt::ElideNone);
}

void CResultsList::AddColumn(int index, const QString& heading, int percent, Qt::Alignment alignment)
{
    if (index >= columnCount()) {
        setColumnCount(index + 1);
        m_alignments.resize(static_cast<std::size_t>(index) + 1, Qt::AlignLeft);
        m_percents.resize(static_cast<std::size_t>(index) + 1, 0);
    }
    const Qt::Alignment cellAlignment = alignment | Qt::AlignVCenter;
    m_alignments[static_cast<std::size_t>(index)] = cellAlignment;
    m_percents[static_cast<std::size_t>(index)] = percent;
    headerItem()->setText(index, heading);
    headerItem()->setTextAlignment(index, cellAlignment);
    ContentsChanged();
}

int CResultsList::ContentWidth(int column) const
{
    return std::max(sizeHintForColumn(column), header()->sectionSizeHint(column));
}

// Each column gets its share scaled by the room left over the shares left; a column that
// needs more gets its need, which leaves less room for the rest, so the scale only shrinks
// and a column once widened stays so.
std::vector<int> CResultsList::ColumnWidths(int clientWidth) const
{
    std::vector<int> widths;
    std::vector<int> needs;
    for (std::size_t i = 0; i < m_percents.size(); ++i) {
        widths.push_back(clientWidth * m_percents[i] / 100);
        needs.push_back(ContentWidth(static_cast<int>(i)));
    }
    int room = std::accumulate(widths.begin(), widths.end(), 0);
    int shares = room;
    const auto scaled = [&](int share) { return shares > 0 ? share * room / shares : 0; };
    std::vector<bool> widened(widths.size(), false);
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            if (widened[i] || needs[i] <= scaled(widths[i]))
                continue;
            widened[i] = again = true;
            room -= needs[i];
            shares -= widths[i];
        }
    }
    for (std::size_t i = 0; i < widths.size(); ++i)
        widths[i] = widened[i] ? needs[i] : scaled(widths[i]);
    return widths;
}

// The client width: inside the border, whether or not a scroll bar takes part of it, so
// that the columns keep their widths as rows come.
void CResultsList::SizeColumns()
{
    const std::vector<int> widths = ColumnWidths(contentsRect().width());
    for (std::size_t i = 0; i < widths.size(); ++i)
        setColumnWidth(static_cast<int>(i), widths[i]);
}

void CResultsList::ContentsChanged()
{
    SizeColumns();
    updateGeometry();
}

void CResultsList::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    SizeColumns();
}

// The pages are filled before they join the window, whose font they take afterwards.
void CResultsList::changeEvent(QEvent* event)
{
    QTreeWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        ContentsChanged();
}

QSize CResultsList::sizeHint() const
{
    QSize size = QTreeWidget::sizeHint();
    // A heading with the header's margins on both sides, and as much again to spare.
    const int margins = 4 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header());
    int client = 0;
    int needs = 0;
    int percents = 0;
    for (std::size_t i = 0; i < m_percents.size(); ++i) {
        const int column = static_cast<int>(i);
        const int heading = header()->fontMetrics().horizontalAdvance(headerItem()->text(column));
        if (m_percents[i] > 0)
            client = std::max(client, (heading + margins) * 100 / m_percents[i]);
        // A pixel per column for the shares' rounding down.
        needs += ContentWidth(column) + 1;
        percents += m_percents[i];
    }
    if (percents > 0)
        client = std::max(client, (needs * 100 + percents - 1) / percents);
    const QMargins frame = contentsMargins();
    size.setWidth(std::max(size.width(), client + frame.left() + frame.right()));
    return size;
}

int CResultsList::AppendRow(const QString& firstText)
{
    auto* item = new QTreeWidgetItem(this);
    for (int column = 0; column < columnCount(); ++column)
        item->setTextAlignment(column, m_alignments[static_cast<std::size_t>(column)]);
    item->setText(0, firstText);
    ContentsChanged();
    return indexOfTopLevelItem(item);
}

void CResultsList::SetCell(int row, int column, double value, const CxUnit& unit)
{
    SetCell(row, column, ToQt(unit.Format(value, 0, false)));
}

QString CResultsList::TableText() const
{
    const auto line = [this](const QTreeWidgetItem* item) {
        QStringList cells;
        for (int column = 0; column < columnCount(); ++column)
            cells << item->text(column);
        return cells.join(QLatin1Char('\t'));
    };
    QStringList lines{line(headerItem())};
    for (int row = 0; row < topLevelItemCount(); ++row)
        lines << line(topLevelItem(row));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void CResultsList::CopyTable() const
{
    QApplication::clipboard()->setText(TableText());
}

// Copying a row alone would lose the headings and the other layers a checker compares.
void CResultsList::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopyTable();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void CResultsList::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(LanguageText(kCopyTableText), this, &CResultsList::CopyTable);
    menu.exec(event->globalPos());
}

void CResultsList::SetCell(int row, int column, const QString& text)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(column, text);
    ContentsChanged();
}
