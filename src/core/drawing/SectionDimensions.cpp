// The dimension lines of the section drawing: see SectionDimensions.h.
#include "SectionDimensions.h"

#include "CMetaFileDrawer.h"
#include "project/CProjectData.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// Picture units.
constexpr double kFaceGap = 3.0;    // between the outline and an extension line
constexpr double kOvershoot = 4.0;  // of an extension line beyond its dimension line
constexpr double kTick = 5.0;       // half the run of an oblique tick
constexpr double kTextGap = 4.0;    // between a dimension line and its symbol
constexpr double kAxisGap = 6.0;    // between the vertical axis and a width's symbol
// From the drawing up to the upper width line: the tip of the axis and its "z" lie between
// the two.
constexpr double kTopRow = 48.0;
// From the drawing down to the lower width line: its symbol, and the origin's "o" beside
// it, lie between the two.
constexpr double kBottomRow = 52.0;
constexpr double kFirstColumn = 16.0; // from the drawing left to the nearer height line
constexpr double kColumnPitch = 48.0; // room for a symbol of two letters between two height lines

enum class Row { Above, Below };
enum class Column { Inner, Outer };

class DimensionBuilder {
public:
    DimensionBuilder(const CMetaFileDrawer& mapping, const PictureBox& content, SymbolFont font)
        : m_mapping(mapping), m_content(content), m_font(font)
    {
    }

    // The full width of a face at a level, on a horizontal line above or below the drawing;
    // the symbol above the line, right of the axis, which it would otherwise sit on.
    void Width(const char* symbol, double width, double level, Row row)
    {
        const double lineY = row == Row::Above ? m_content.top + kTopRow : m_content.bottom - kBottomRow;
        const double axis = m_mapping.PictureX(0.0);
        const double left = m_mapping.PictureX(-width / 2);
        const double right = m_mapping.PictureX(width / 2);
        const double face = m_mapping.PictureY(level);
        const double outward = lineY > face ? 1.0 : -1.0;
        for (const double x : {left, right})
            Line({x, face + outward * kFaceGap}, {x, lineY + outward * kOvershoot});
        Line({left, lineY}, {right, lineY});
        Ticks({left, lineY}, {right, lineY});
        Label label = Symbol(symbol, 1);
        label.left = axis + std::max(kAxisGap, (right - axis - label.Width()) / 2);
        label.top = lineY + kTextGap + label.Height();
        m_labels.push_back(label);
    }

    // The height between two levels on a vertical line left of the drawing, each level
    // reached from the outline's left edge there (given as a width); the symbol left of the line.
    void Height(const char* symbol, double topLevel, double topWidth, double bottomLevel, double bottomWidth,
                Column column)
    {
        const double lineX = m_content.left - kFirstColumn - (column == Column::Outer ? kColumnPitch : 0.0);
        const double top = m_mapping.PictureY(topLevel);
        const double bottom = m_mapping.PictureY(bottomLevel);
        Line({m_mapping.PictureX(-topWidth / 2) - kFaceGap, top}, {lineX - kOvershoot, top});
        Line({m_mapping.PictureX(-bottomWidth / 2) - kFaceGap, bottom}, {lineX - kOvershoot, bottom});
        Line({lineX, bottom}, {lineX, top});
        Ticks({lineX, bottom}, {lineX, top});
        Label label = Symbol(symbol, -1);
        label.left = lineX - kTextGap - label.Width();
        label.top = (top + bottom) / 2 + label.Height() / 2;
        m_columns[column].push_back(m_labels.size());
        m_labels.push_back(label);
    }

    // A width measured across the section at a level, its symbol a side label at the right end.
    void WidthAcross(const char* symbol, double width, double level)
    {
        const double y = m_mapping.PictureY(level);
        const PicturePoint left{m_mapping.PictureX(-width / 2), y};
        const PicturePoint right{m_mapping.PictureX(width / 2), y};
        Line(left, right);
        Ticks(left, right);
        Label label = Symbol(symbol, 1);
        label.side = true;
        label.anchor = right;
        m_labels.push_back(label);
    }

    // Symbols of one column that would cover each other are spread along it.
    Dimensions Take(double pictureHeight)
    {
        for (const auto& column : m_columns) {
            std::vector<Label*> stacked;
            for (const std::size_t index : column.second)
                stacked.push_back(&m_labels[index]);
            StackVertically(stacked, 0.0, pictureHeight);
        }
        return {std::move(m_lines), std::move(m_labels)};
    }

private:
    void Line(PicturePoint from, PicturePoint to) { m_lines.push_back({from, to}); }

    // Strokes at 45 degrees across both ends.
    void Ticks(PicturePoint a, PicturePoint b)
    {
        for (const PicturePoint end : {a, b})
            Line({end.x - kTick, end.y - kTick}, {end.x + kTick, end.y + kTick});
    }

    Label Symbol(const char* symbol, int escape) const
    {
        Label label;
        label.text = symbol;
        label.fontKey = m_font.key;
        label.fontHeight = m_font.height;
        label.escape = escape;
        return label;
    }

    const CMetaFileDrawer& m_mapping;
    PictureBox m_content;
    SymbolFont m_font;
    std::vector<std::vector<PicturePoint>> m_lines;
    std::vector<Label> m_labels;
    std::map<Column, std::vector<std::size_t>> m_columns; // indices of the symbols
};

} // namespace

bool HasUpperWidth(const CProjectData& p) { return p.SectionType == kTSection || p.SectionType == kISection; }

Dimensions SectionDimensions(const CProjectData& p, const CMetaFileDrawer& mapping, const PictureBox& content,
                             SymbolFont font, double pictureHeight)
{
    DimensionBuilder d(mapping, content, font);
    switch (p.SectionType) {
    case kTSection:
        d.Width("bs", p.bs, p.h, Row::Above);
        d.Width("b", p.b, 0.0, Row::Below);
        d.Height("hs", p.h, p.bs, p.h - p.hs, p.bs, Column::Inner);
        d.Height("h", p.h, p.bs, 0.0, p.b, Column::Outer);
        break;
    case kISection:
        d.Width("bs", p.bs, p.h, Row::Above);
        d.Width("bi", p.bi, 0.0, Row::Below);
        d.Height("hs", p.h, p.bs, p.h - p.hs, p.bs, Column::Inner);
        d.Height("hi", p.hi, p.bi, 0.0, p.bi, Column::Inner);
        d.Height("h", p.h, p.bs, 0.0, p.bi, Column::Outer);
        d.WidthAcross("b", p.b, (p.hi + p.h - p.hs) / 2);
        break;
    default:
        d.Width("b", p.b, 0.0, Row::Below);
        d.Height("h", p.h, p.b, 0.0, p.b, Column::Inner);
        break;
    }
    return d.Take(pictureHeight);
}
