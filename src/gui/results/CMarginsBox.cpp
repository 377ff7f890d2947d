// Margins beside the values of a results page.
#include "CMarginsBox.h"

#include "ResultPageParts.h"
#include "project/CUnitTable.h"
#include "shell/QtText.h"

#include <QGridLayout>
#include <QLabel>

namespace {

using Item = CheckMargins::Item;

// Text numbers passed to LanguageText for the box title and the three column headings.
constexpr long kTitle = 412;
constexpr long kValueHeading = 424;
constexpr long kLimitHeading = 425;
constexpr long kRatioHeading = 426;
const QColor kExceededColour(128, 0, 0);

// Row 0 holds the headings and item rows start at 1; column kRatio + 1 is an empty stretch column
// that keeps these four packed to the left.
enum Column { kCaption, kValue, kLimit, kRatio };

} // namespace

QString MarginCaption(Item item) { return LanguageText(MarginCaptionText(item)); }

QString MarginQuantity(Item item, double value)
{
    // Per-length items get "/m" after the value and its unit.
    return WithUnit(MarginUnitGroup(item), value) + (MarginPerLength(item) ? QStringLiteral("/m") : QString());
}

CMarginsBox::CMarginsBox(const CheckMargins& margins, const std::vector<Item>& items, QWidget* parent)
    : QGroupBox(LanguageText(kTitle), parent)
{
    setObjectName(QStringLiteral("margins"));
    auto* grid = new QGridLayout(this);
    AddHeadings(grid);
    // Rows follow the order of items, not any order of CheckMargins; an item listed twice gives
    // two rows.
    int row = 1;
    for (Item item : items)
        AddRow(grid, row++, item, margins[item]);
    grid->setColumnStretch(kRatio + 1, 1);
}

void CMarginsBox::AddHeadings(QGridLayout* grid)
{
    for (const auto& [column, text] : {std::pair<int, long>{kValue, kValueHeading}, {kLimit, kLimitHeading},
                                       {kRatio, kRatioHeading}}) {
        auto* heading = new QLabel(LanguageText(text), this);
        heading->setAlignment(Qt::AlignRight);
        grid->addWidget(heading, 0, column);
    }
}

// A quantity the check did not reach shows dashes, as every value that has none.
void CMarginsBox::AddRow(QGridLayout* grid, int row, Item item, const Margin& margin)
{
    // texts is indexed by column from kCaption to kRatio, so its order must match the Column enum.
    // The ratio is formatted whether or not the margin was computed.
    const QString texts[] = {MarginCaption(item) + QStringLiteral(" :"),
                             margin.Computed() ? MarginQuantity(item, margin.value) : kNoValue,
                             margin.Computed() ? MarginQuantity(item, margin.limit) : kNoValue,
                             ToQt(FormatRatio(margin.ratio))};
    for (int column = kCaption; column <= kRatio; ++column) {
        auto* label = new QLabel(texts[column], this);
        // Object names join the item's key and the column number; the limit label, for example,
        // ends in "_2".
        label->setObjectName(QString::fromLatin1(MarginKey(item)) + QStringLiteral("_%1").arg(column));
        label->setAlignment(column == kCaption ? Qt::AlignLeft : Qt::AlignRight);
        // The exceeded style applies to all four labels of the row, the caption included.
        if (margin.Exceeded()) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, kExceededColour);
            label->setPalette(palette);
        }
        grid->addWidget(label, row, column);
    }
}
