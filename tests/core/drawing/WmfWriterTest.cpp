// The Windows metafile of a picture and its RTF picture group. The metafile is decoded
// record by record and its object records played as GDI plays them: header, record sizes,
// object table, window, and each shape and text with the pen, brush and font it is drawn
// with; then 16-bit limits and the hexadecimal of the RTF group.
#include "drawing/DashPattern.h"
#include "drawing/DrawSection.h"
#include "drawing/RtfPicture.h"
#include "drawing/WmfWriter.h"
#include "project/CProjectData.h"

#include "fixtures/ReferenceSections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

// Record functions.
constexpr std::uint16_t kEndOfFile = 0x0000;
// Function words as they stand in each record after the size. Decoded reads them, and Player
// dispatches on them.
constexpr std::uint16_t kSetMapMode = 0x0103;
constexpr std::uint16_t kSetWindowOrg = 0x020B;
constexpr std::uint16_t kSetWindowExt = 0x020C;
constexpr std::uint16_t kSelectObject = 0x012D;
constexpr std::uint16_t kDeleteObject = 0x01F0;
// These three creation functions also key m_selected, so the selected pen, font and brush are each
// found by the function that created them.
constexpr std::uint16_t kCreatePen = 0x02FA;
constexpr std::uint16_t kCreateFont = 0x02FB;
constexpr std::uint16_t kCreateBrush = 0x02FC;
constexpr std::uint16_t kPolygon = 0x0324;
constexpr std::uint16_t kPolyline = 0x0325;
constexpr std::uint16_t kTextOut = 0x0521;

// The header is nine 16-bit words, and the first record starts right after it.
constexpr std::size_t kHeaderBytes = 18;

// One record: its function word and all the little-endian words after the 6-byte size and
// function.
struct Record {
    std::uint16_t function = 0;
    std::vector<std::uint16_t> parameters;
};

// Header fields are read from byte offsets 0, 2, 4, 6, 10, 12 and 16, followed by the records.
struct Metafile {
    std::uint16_t type = 0;
    std::uint16_t headerWords = 0;
    std::uint16_t version = 0;
    // The whole file in 16-bit words. The tests expect twice this to equal the byte count.
    std::uint32_t sizeWords = 0;
    std::uint16_t objects = 0;
    // The largest record size as the header declares it. The tests compare it with largestDecoded.
    std::uint32_t largestRecord = 0;
    std::uint16_t parameterCount = 0;
    std::vector<Record> records;      // before the end-of-file record
    std::uint32_t largestDecoded = 0; // words, the end-of-file record included
    std::string fault;                // empty when the records chain to the end-of-file record at the end
};

// A little-endian word, low byte first. The cast through unsigned char keeps bytes above 127 from
// sign-extending into the high byte.
std::uint16_t WordAt(const std::string& bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                      static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

// Two words with the low word first, as the header's 32-bit fields and the record sizes are
// stored.
std::uint32_t DoubleWordAt(const std::string& bytes, std::size_t offset)
{
    return WordAt(bytes, offset) | static_cast<std::uint32_t>(WordAt(bytes, offset + 2)) << 16;
}

// Reads the header, then each record from its size, until the end-of-file record.
Metafile Decoded(const std::string& bytes)
{
    Metafile wmf;
    if (bytes.size() < kHeaderBytes) {
        wmf.fault = "shorter than the header";
        return wmf;
    }
    wmf.type = WordAt(bytes, 0);
    wmf.headerWords = WordAt(bytes, 2);
    wmf.version = WordAt(bytes, 4);
    wmf.sizeWords = DoubleWordAt(bytes, 6);
    wmf.objects = WordAt(bytes, 10);
    wmf.largestRecord = DoubleWordAt(bytes, 12);
    wmf.parameterCount = WordAt(bytes, 16);
    // Each record starts with a 32-bit size in words that covers its own size and function words.
    // A valid size is therefore at least 3, and the next record begins 2 * words bytes later.
    for (std::size_t offset = kHeaderBytes;;) {
        // The size and the function need six bytes. With fewer left, the file ends without an
        // end-of-file record.
        if (offset + 6 > bytes.size()) {
            wmf.fault = "no end-of-file record";
            return wmf;
        }
        const std::uint32_t words = DoubleWordAt(bytes, offset);
        // A size under 3 could not hold its own header, and one reaching past the end would read
        // outside the bytes. The 2ull keeps the product from overflowing for sizes near 2^32.
        if (words < 3 || offset + 2ull * words > bytes.size()) {
            wmf.fault = "a record of " + std::to_string(words) + " words at byte " + std::to_string(offset);
            return wmf;
        }
        // This is taken before the end-of-file test, so the end-of-file record also counts toward
        // the largest size.
        wmf.largestDecoded = std::max(wmf.largestDecoded, words);
        Record record{WordAt(bytes, offset + 4), {}};
        for (std::uint32_t i = 3; i < words; ++i)
            record.parameters.push_back(WordAt(bytes, offset + 2 * i));
        offset += 2 * words;
        // The end-of-file record stops decoding and is not kept. It must be exactly 3 words and
        // occupy the last bytes.
        if (record.function == kEndOfFile) {
            if (words != 3 || offset != bytes.size())
                wmf.fault = "the end-of-file record is not 3 words at the very end";
            return wmf;
        }
        wmf.records.push_back(record);
    }
}

// Reads a word as two's complement, so 0x8000 becomes -32768. Coordinates, pen widths and font
// sizes are signed.
int Signed(std::uint16_t word) { return static_cast<std::int16_t>(word); }

// A colour over two words: red in the low byte of the first, green in its high byte, blue in the
// low byte of the second. A non-zero fourth byte is reported.
std::string Colour(const std::vector<std::uint16_t>& words, std::size_t at)
{
    std::ostringstream colour;
    colour << (words[at] & 0xFF) << "," << (words[at] >> 8) << "," << (words[at + 1] & 0xFF);
    if (words[at + 1] >> 8 != 0)
        colour << " with a non-zero fourth byte";
    return colour.str();
}

std::string Point(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// The pen and brush a shape is drawn with, described from their creation records.
std::string PenAndBrush(const Record& pen, const Record& brush)
{
    // A pen is style, width, a second width and a two-word colour, five words. A brush is style, a
    // two-word colour and a hatch, four words.
    const std::vector<std::uint16_t>& p = pen.parameters;
    const std::vector<std::uint16_t>& b = brush.parameters;
    if (p.size() != 5 || b.size() != 4)
        return "pen or brush of the wrong size";
    // Brush style 1 reads as hollow, and its colour is ignored. Any other style shows its number
    // and colour.
    const std::string brushText = b[0] == 1 ? "hollow" : "style " + std::to_string(b[0]) + " " + Colour(b, 1);
    return " pen " + std::to_string(p[0]) + " " + std::to_string(Signed(p[1])) + " " + Colour(p, 3) + " brush " +
           brushText;
}

std::string FontText(const Record& font)
{
    const std::vector<std::uint16_t>& f = font.parameters;
    // Nine words of fixed font fields come first, then a face name of 32 bytes in 16 words.
    if (f.size() != 9 + 16)
        return "font of the wrong size";
    std::string face;
    for (std::size_t i = 9; i < f.size(); ++i)
        face += {static_cast<char>(f[i] & 0xFF), static_cast<char>(f[i] >> 8)};
    // The last face byte must be zero, so a face holds at most 31 characters. The clamping test
    // expects a longer face to arrive cut to 31.
    if (face.back() != '\0')
        return "face name without its terminating zero";
    // The face ends at its first zero byte. The five size fields print signed, and the four flag
    // bytes print unsigned.
    return " font " + face.substr(0, face.find('\0')) + " " + std::to_string(Signed(f[0])) + " " +
           std::to_string(Signed(f[1])) + " " + std::to_string(Signed(f[2])) + " " + std::to_string(Signed(f[3])) +
           " " + std::to_string(Signed(f[4])) + " italic " + std::to_string(f[5] & 0xFF) + " underline " +
           std::to_string(f[5] >> 8) + " strike " + std::to_string(f[6] & 0xFF) + " charset " +
           std::to_string(f[6] >> 8);
}

// The record played: object records kept in the table as GDI keeps them, each shape and
// text described with the objects selected when it is drawn.
struct Playback {
    // Holds one description per shape or text drawn, the table length reached (deleted slots do
    // not shrink it), and the first fault.
    std::vector<std::string> drawn;
    std::size_t tableSize = 0;
    std::string fault;
};

class Player {
public:
    // The table limit comes from the object count in the header.
    explicit Player(std::uint16_t declaredObjects) : m_declared(declaredObjects) {}

    // Mapping and any other records are ignored. Only object handling and drawing are played.
    void Play(const Record& record)
    {
        switch (record.function) {
        case kCreatePen:
        case kCreateFont:
        case kCreateBrush: Create(record); break;
        case kSelectObject: Select(record.parameters.at(0)); break;
        case kDeleteObject: Delete(record.parameters.at(0)); break;
        case kPolyline: Shape("polyline", record); break;
        case kPolygon: Shape("polygon", record); break;
        case kTextOut: Text(record); break;
        default: break;
        }
    }

    Playback Result() { return {m_drawn, m_table.size(), m_fault}; }

private:
    // A new object takes the lowest free slot, so deleted slots are reused before the table grows.
    // An index at or past the declared count is a fault, but the object is still stored so that
    // playback can go on.
    void Create(const Record& record)
    {
        const auto free = std::find(m_table.begin(), m_table.end(), std::nullopt);
        const auto index = static_cast<std::size_t>(free - m_table.begin());
        if (index >= m_declared)
            Fault("object " + std::to_string(index) + " beyond the declared table");
        if (free == m_table.end())
            m_table.push_back(record);
        else
            *free = record;
    }

    // The selection is remembered per creation function. Selecting a new pen replaces only the pen
    // and keeps the brush and font selected.
    void Select(std::uint16_t index)
    {
        if (index >= m_declared || index >= m_table.size() || !m_table[index])
            return Fault("selects object " + std::to_string(index) + ", which is not in the table");
        m_selected[m_table[index]->function] = index;
    }

    // Deleting the object currently selected is a fault. A slot is emptied rather than erased, so
    // the other indexes keep their meaning.
    void Delete(std::uint16_t index)
    {
        if (index >= m_table.size() || !m_table[index])
            return Fault("deletes object " + std::to_string(index) + ", which is not in the table");
        const auto selected = m_selected.find(m_table[index]->function);
        if (selected != m_selected.end() && selected->second == index)
            return Fault("deletes the selected object " + std::to_string(index));
        m_table[index].reset();
    }

    // A copy of the selected record of that kind, or nothing if no object of that kind was ever
    // selected.
    std::optional<Record> Selected(std::uint16_t createFunction) const
    {
        const auto selected = m_selected.find(createFunction);
        return selected == m_selected.end() ? std::nullopt : m_table[selected->second];
    }

    void Shape(const std::string& name, const Record& record)
    {
        const std::vector<std::uint16_t>& p = record.parameters;
        // A poly record holds a point count followed by x, y pairs. Four points, for example, need
        // 1 + 2 * 4 = 9 words.
        if (p.empty() || p.size() != 1 + 2u * p[0])
            return Fault(name + " whose point count does not fit its size");
        if (!Selected(kCreatePen) || !Selected(kCreateBrush))
            return Fault(name + " without a pen and a brush selected");
        // Coordinates print signed, so clamped values show as -32768 or 32767.
        std::string text = name + PenAndBrush(*Selected(kCreatePen), *Selected(kCreateBrush)) + " at";
        for (std::size_t i = 1; i < p.size(); i += 2)
            text += " " + Point(Signed(p[i]), Signed(p[i + 1]));
        m_drawn.push_back(text);
    }

    void Text(const Record& record)
    {
        const std::vector<std::uint16_t>& p = record.parameters;
        // A text record holds the byte length, the string padded to whole words, then y and x. A
        // length of 5 takes 3 words, and resize below drops the padding byte.
        const std::size_t stringWords = p.empty() ? 0 : (p[0] + 1u) / 2;
        if (p.empty() || p.size() != 1 + stringWords + 2)
            return Fault("text whose length does not fit its size");
        if (!Selected(kCreateFont))
            return Fault("text without a font selected");
        std::string string;
        for (std::size_t i = 1; i <= stringWords; ++i)
            string += {static_cast<char>(p[i] & 0xFF), static_cast<char>(p[i] >> 8)};
        string.resize(p[0]);
        // The position is stored y before x and printed as (x,y).
        m_drawn.push_back("text '" + string + "' at " + Point(Signed(p[stringWords + 2]), Signed(p[stringWords + 1])) +
                          FontText(*Selected(kCreateFont)));
    }

    // Only the first fault is kept, since later ones usually follow from it.
    void Fault(const std::string& fault)
    {
        if (m_fault.empty())
            m_fault = fault;
    }

    std::size_t m_declared;
    // Slots by object index. An empty optional marks a deleted slot that Create may reuse.
    std::vector<std::optional<Record>> m_table;
    std::map<std::uint16_t, std::size_t> m_selected; // by creation function
    std::vector<std::string> m_drawn;
    std::string m_fault;
};

// Plays every decoded record in order against a table limited by the header's object count.
Playback Played(const Metafile& wmf)
{
    Player player(wmf.objects);
    for (const Record& record : wmf.records)
        player.Play(record);
    return player.Result();
}

// What the metafile must draw for the picture, described as Played describes it: y flipped,
// dashed pens as solid dashes, wide dashed outlines over polygons filled without a pen.
class ExpectedDrawing {
public:
    // The picture height used to flip y: a point at y lands at height - y.
    explicit ExpectedDrawing(int height) : m_height(height) {}

    void operator()(const DrawingPolyline& line) { Line(Flipped(line.points), line.pen); }

    void operator()(const DrawingPolygon& polygon)
    {
        // Only dashed pens wider than zero are drawn as separate dashes. A zero-width dashed pen
        // keeps its GDI dash style, as the hairline in the sample shows.
        const bool ownDashes = polygon.pen.style != PenStyle::Solid && polygon.pen.width > 0;
        const std::string brush = " brush style 0 " + Colour(polygon.brush);
        Points points = Flipped(polygon.points);
        // A dashed polygon is filled with style 5, GDI's null pen, at width 0 in black. Its dashed
        // outline follows as polylines.
        m_drawn.push_back("polygon" + (ownDashes ? " pen 5 0 0,0,0" : Pen(polygon.pen)) + brush + " at" + Text(points));
        if (ownDashes) {
            // Repeating the first point closes the outline, so the last dash runs back to the
            // start.
            points.push_back(points.front());
            Line(points, polygon.pen);
        }
    }

    void operator()(const DrawingText& text)
    {
        const DrawingFont& font = text.font;
        const DrawingPoint position = Flipped({text.position})[0];
        // The font height is written negated with width 0, and the escapement is written twice.
        // Only the position is flipped; sizes stay as given.
        m_drawn.push_back("text '" + text.text + "' at " + Point(position.x, position.y) + " font " + font.face + " " +
                          std::to_string(-font.height) + " 0 " + std::to_string(font.escapement) + " " +
                          std::to_string(font.escapement) + " " + std::to_string(font.weight) + " italic " +
                          std::to_string(font.italic) + " underline " + std::to_string(font.underline) +
                          " strike 0 charset 0");
    }

    std::vector<std::string> Drawn() const { return m_drawn; }

private:
    using Points = std::vector<DrawingPoint>;

    static std::string Colour(RgbColour colour)
    {
        return std::to_string(colour.red) + "," + std::to_string(colour.green) + "," + std::to_string(colour.blue);
    }

    static std::string Pen(const DrawingPen& pen)
    {
        // Dash becomes GDI style 1, dash-dot style 3, and anything else 0, solid.
        const int style = pen.style == PenStyle::Dash ? 1 : pen.style == PenStyle::DashDot ? 3 : 0;
        return " pen " + std::to_string(style) + " " + std::to_string(pen.width) + " " + Colour(pen.colour);
    }

    static std::string Text(const Points& points)
    {
        std::string text;
        for (const DrawingPoint& point : points)
            text += " " + Point(point.x, point.y);
        return text;
    }

    Points Flipped(const Points& points) const
    {
        Points flipped;
        for (const DrawingPoint& point : points)
            flipped.push_back({point.x, m_height - point.y});
        return flipped;
    }

    void Line(const Points& points, const DrawingPen& pen)
    {
        // Solid and zero-width pens stay one polyline with their own style. Any other pen becomes
        // one solid polyline per dash from DashesOf.
        if (pen.style == PenStyle::Solid || pen.width == 0) {
            m_drawn.push_back("polyline" + Pen(pen) + " brush hollow at" + Text(points));
            return;
        }
        for (const Points& dash : DashesOf(points, pen))
            m_drawn.push_back("polyline" + Pen({PenStyle::Solid, pen.width, pen.colour}) + " brush hollow at" +
                              Text(dash));
    }

    int m_height;
    std::vector<std::string> m_drawn;
};

// Visits the primitives in picture order, which is the order the writer has to draw them.
std::vector<std::string> ExpectedDrawn(const DrawingPicture& picture)
{
    ExpectedDrawing expected(picture.height);
    for (const DrawingPrimitive& primitive : picture.primitives)
        std::visit(expected, primitive);
    return expected.Drawn();
}

// Compares the sizes, then as many entries as both lists have, so a missing record is reported
// along with the first entry that differs.
void ExpectSameDrawing(const std::vector<std::string>& drawn, const std::vector<std::string>& expected)
{
    EXPECT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < std::min(drawn.size(), expected.size()); ++i)
        EXPECT_EQ(drawn[i], expected[i]) << "drawing record " << i;
}

// The mapping records that open the metafile: MM_ANISOTROPIC and the window.
std::vector<std::uint16_t> Mapping(const Metafile& wmf, std::size_t record, std::uint16_t function)
{
    // Returns empty when the record at that position has another function, so the comparison that
    // follows fails visibly.
    if (wmf.records.size() <= record || wmf.records[record].function != function)
        return {};
    return wmf.records[record].parameters;
}

struct Bounds {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The box of every point of the shapes.
std::optional<Bounds> ShapeBounds(const Metafile& wmf)
{
    // Stays empty when the metafile holds no polyline or polygon.
    std::optional<Bounds> bounds;
    for (const Record& record : wmf.records) {
        if (record.function != kPolyline && record.function != kPolygon)
            continue;
        // Starts at 1 to skip the point count. The i + 1 bound avoids reading half a pair.
        for (std::size_t i = 1; i + 1 < record.parameters.size(); i += 2) {
            const int x = Signed(record.parameters[i]);
            const int y = Signed(record.parameters[i + 1]);
            if (!bounds)
                bounds = Bounds{x, y, x, y};
            bounds = Bounds{std::min(bounds->left, x), std::min(bounds->top, y), std::max(bounds->right, x),
                            std::max(bounds->bottom, y)};
        }
    }
    return bounds;
}

// The T section with zAs1, eAfs2, bAfi1 and zAf changed. The case below names the result "steel
// and fabric off it", and its shape points must still fall inside the window.
CProjectData OffTheSection()
{
    CProjectData off = Reference::TSection();
    off.zAs1 = -0.05; off.bAfi1 = 0.6; off.eAfs2 = -0.05; off.zAf = 1.2;
    return off;
}

// Covers each pen path: solid, dash-dot of width 1, dashed of width 4 on a polyline and on a
// polygon, and dashed of width 0, plus a default and a rotated font.
DrawingPicture Sample()
{
    const DrawingPen thin{PenStyle::Solid, 1, RgbColour{10, 20, 30}};
    const DrawingPen hairlineDash{PenStyle::Dash, 0, RgbColour{0, 0, 255}};
    const DrawingPen axis{PenStyle::DashDot, 1, RgbColour{200, 0, 10}};
    const DrawingPen offSection{PenStyle::Dash, 4, RgbColour{240, 140, 0}};
    const DrawingFont rotated{"Times New Roman", 40, 700, true, true, 455};
    return DrawingPicture{600, 356,
                          {DrawingPolygon{thin, RgbColour{255, 255, 204},
                                          {{236, 306}, {364, 306}, {364, 50}, {236, 50}}},
                           DrawingPolyline{axis, {{300, 50}, {300, 120}}},
                           DrawingPolyline{offSection, {{10, 20}, {70, 20}, {70, 40}}},
                           DrawingPolygon{offSection, RgbColour{1, 2, 3}, {{400, 10}, {440, 10}, {420, 40}}},
                           DrawingPolyline{hairlineDash, {{0, 0}, {600, 356}}},
                           DrawingPolyline{thin, {{5, 5}, {6, 6}}},
                           DrawingText{DrawingFont{}, {374, 72}, "odd \xE9\x80!"},
                           DrawingText{rotated, {100, 200}, "R2"}}};
}

} // namespace

TEST(WmfWriter, ReferenceDrawingsDecodeAndPlayAsTheirPictures)
{
    struct Case {
        std::string name;
        CProjectData project;
    };
    const std::vector<Case> cases{{"rectangle", Reference::Rectangle()},
                                  {"T section", Reference::TSection()},
                                  {"I section", Reference::ISection()},
                                  {"T section with steel and fabric off it", OffTheSection()}};
    for (const Case& c : cases) {
        // Every reference section in every draw mode must decode, play without fault, and draw
        // exactly what its picture holds.
        for (const DrawMode mode : {DrawMode::Section, DrawMode::Determination, DrawMode::Fabric}) {
            SCOPED_TRACE(c.name + ", mode " + std::to_string(static_cast<int>(mode)));
            const DrawingPicture picture = DrawSection(c.project, mode);
            const std::string bytes = PictureToWmf(picture);
            const Metafile wmf = Decoded(bytes);
            ASSERT_EQ(wmf.fault, "");
            EXPECT_EQ(wmf.type, 1) << "a memory metafile";
            EXPECT_EQ(wmf.headerWords, 9);
            EXPECT_EQ(wmf.version, 0x0300);
            // The header size is in words, so twice it must equal the byte count.
            EXPECT_EQ(2ull * wmf.sizeWords, bytes.size());
            EXPECT_EQ(wmf.largestRecord, wmf.largestDecoded);
            EXPECT_EQ(wmf.parameterCount, 0);

            // Map mode 8 is MM_ANISOTROPIC. Parameters are stored in reverse, which is why the
            // extent reads height before width.
            EXPECT_EQ(Mapping(wmf, 0, kSetMapMode), std::vector<std::uint16_t>{8});
            EXPECT_EQ(Mapping(wmf, 1, kSetWindowOrg), (std::vector<std::uint16_t>{0, 0}));
            const std::vector<std::uint16_t> extent = Mapping(wmf, 2, kSetWindowExt);
            EXPECT_EQ(extent, (std::vector<std::uint16_t>{356, 600})) << "height, then width";
            // Every shape point must lie within the window, including parts drawn off the section.
            const std::optional<Bounds> bounds = ShapeBounds(wmf);
            ASSERT_TRUE(bounds);
            EXPECT_GE(bounds->left, 0);
            EXPECT_GE(bounds->top, 0);
            EXPECT_LE(bounds->right, picture.width);
            EXPECT_LE(bounds->bottom, picture.height);

            const Playback playback = Played(wmf);
            EXPECT_EQ(playback.fault, "");
            // The table the playback reached must equal the declared count, neither larger nor
            // smaller.
            EXPECT_EQ(playback.tableSize, wmf.objects) << "the table as large as it needs to be";
            ExpectSameDrawing(playback.drawn, ExpectedDrawn(picture));
        }
    }
}

TEST(WmfWriter, PensBrushesFontsAndTextsOfEachPrimitive)
{
    const DrawingPicture sample = Sample();
    const Playback playback = Played(Decoded(PictureToWmf(sample)));
    ASSERT_EQ(playback.fault, "");
    // The dash-dot axis runs from y 306 to 236 = 356 - 120 in 12, gap 4, 2, gap 4 steps: 306 to
    // 294, 290 to 288, and so on, with the last dash cut to 4. The 16 and 8 dashes carry their
    // length round corners, 12 along then 4 down.
    const std::vector<std::string> expected{
        "polygon pen 0 1 10,20,30 brush style 0 255,255,204 at (236,50) (364,50) (364,306) (236,306)",
        // dash-dot 12, 4, 2, 4 pen widths along the axis, downwards once flipped
        "polyline pen 0 1 200,0,10 brush hollow at (300,306) (300,294)",
        "polyline pen 0 1 200,0,10 brush hollow at (300,290) (300,288)",
        "polyline pen 0 1 200,0,10 brush hollow at (300,284) (300,272)",
        "polyline pen 0 1 200,0,10 brush hollow at (300,268) (300,266)",
        "polyline pen 0 1 200,0,10 brush hollow at (300,262) (300,250)",
        "polyline pen 0 1 200,0,10 brush hollow at (300,246) (300,244)",
        "polyline pen 0 1 200,0,10 brush hollow at (300,240) (300,236)",
        // dashes of 16 and gaps of 8, round the corner
        "polyline pen 0 4 240,140,0 brush hollow at (10,336) (26,336)",
        "polyline pen 0 4 240,140,0 brush hollow at (34,336) (50,336)",
        "polyline pen 0 4 240,140,0 brush hollow at (58,336) (70,336) (70,332)",
        "polyline pen 0 4 240,140,0 brush hollow at (70,324) (70,316)",
        // filled without a pen, then its outline dashed
        "polygon pen 5 0 0,0,0 brush style 0 1,2,3 at (400,346) (440,346) (420,316)",
        "polyline pen 0 4 240,140,0 brush hollow at (400,346) (416,346)",
        "polyline pen 0 4 240,140,0 brush hollow at (424,346) (440,346)",
        "polyline pen 0 4 240,140,0 brush hollow at (436,339) (427,326)",
        "polyline pen 0 4 240,140,0 brush hollow at (422,319) (420,316) (413,326)",
        "polyline pen 0 4 240,140,0 brush hollow at (409,333) (400,346)",
        // one pixel wide whatever the scale: GDI dashes it
        "polyline pen 1 0 0,0,255 brush hollow at (0,356) (600,0)",
        "polyline pen 0 1 10,20,30 brush hollow at (5,351) (6,350)",
        "text 'odd \xE9\x80!' at (374,284) font Arial -30 0 0 0 400 italic 0 underline 0 strike 0 charset 0",
        "text 'R2' at (100,156) font Times New Roman -40 0 455 455 700 italic 1 underline 1 strike 0 charset 0",
    };
    // The literal list checks the writer and ExpectedDrawing alike, so a mistake shared by both
    // still fails here.
    ExpectSameDrawing(playback.drawn, expected);
    ExpectSameDrawing(playback.drawn, ExpectedDrawn(sample));
}

TEST(WmfWriter, ObjectsReusedUntilTheyChange)
{
    // Ten primitives share one pen and the default font. Each object should be created once and
    // stay selected.
    const DrawingPen pen{PenStyle::Solid, 2, RgbColour{0, 0, 0}};
    DrawingPicture picture{100, 100, {}};
    for (int i = 0; i < 5; ++i) {
        picture.primitives.push_back(DrawingPolyline{pen, {{0, i}, {10, i}}});
        picture.primitives.push_back(DrawingText{DrawingFont{}, {0, i}, "t"});
    }
    picture.primitives.push_back(DrawingPolygon{pen, RgbColour{9, 9, 9}, {{0, 0}, {5, 0}, {5, 5}}});
    picture.primitives.push_back(DrawingText{DrawingFont{"Arial", 31}, {0, 0}, "u"});
    const Metafile wmf = Decoded(PictureToWmf(picture));
    ASSERT_EQ(wmf.fault, "");
    const auto count = [&wmf](std::uint16_t function) {
        return std::count_if(wmf.records.begin(), wmf.records.end(),
                             [function](const Record& record) { return record.function == function; });
    };
    EXPECT_EQ(count(kCreatePen), 1);
    // Polylines are drawn with a hollow brush, and the polygon needs a solid one.
    EXPECT_EQ(count(kCreateBrush), 2) << "hollow, then solid";
    EXPECT_EQ(count(kCreateFont), 2);
    EXPECT_EQ(count(kDeleteObject), 2) << "the hollow brush and the first font, once replaced";
    EXPECT_EQ(wmf.objects, 4) << "a pen, a brush and a font, and the one that replaces another";
    // Playback confirms that no selected object is deleted and no index reaches past the declared
    // count.
    EXPECT_EQ(Played(wmf).fault, "");
}

TEST(WmfWriter, SizesBeyondSixteenBitsAreClamped)
{
    struct Case {
        std::string name;
        DrawingPicture picture;
        std::vector<std::uint16_t> extent; // height, width
        std::vector<std::string> drawn;
    };
    // The width, font height and escapement lie beyond 16 bits and must come out clamped into
    // -32768 to 32767.
    const DrawingPen wide{PenStyle::Dash, 100000, RgbColour{0, 0, 0}};
    const DrawingFont huge{"A face name far longer than the thirty-one characters a font holds", 100000, 400, false,
                           false, -100000};
    // Height -5 becomes extent 1, and width 40000 becomes 32767. The wide dashed line at y 0 lands
    // at y 1, so y is flipped against the clamped height. The font height 100000, negated, clamps
    // to -32768.
    const std::vector<Case> cases{
        {"an empty picture gets a window of one unit", DrawingPicture{}, {1, 1}, {}},
        {"points, pens and fonts",
         DrawingPicture{40000,
                        -5,
                        {DrawingPolyline{{PenStyle::Solid, 100000, RgbColour{1, 1, 1}},
                                         {{-100000, 100000}, {100000, -100000}}},
                         DrawingPolyline{wide, {{0, 0}, {10, 0}}},
                         DrawingText{huge, {2147483647, -2147483647 - 1}, "x"}}},
         {1, 32767},
         {"polyline pen 0 32767 1,1,1 brush hollow at (-32768,-32768) (32767,32767)",
          "polyline pen 0 32767 0,0,0 brush hollow at (0,1) (10,1)",
          "text 'x' at (32767,32767) font A face name far longer than the -32768 0 -32768 -32768 400 italic 0 "
          "underline 0 strike 0 charset 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Metafile wmf = Decoded(PictureToWmf(c.picture));
        ASSERT_EQ(wmf.fault, "");
        EXPECT_EQ(Mapping(wmf, 2, kSetWindowExt), c.extent);
        const Playback playback = Played(wmf);
        EXPECT_EQ(playback.fault, "");
        ExpectSameDrawing(playback.drawn, c.drawn);
    }
}

TEST(RtfPicture, GroupHoldsTheMetafileInHexadecimalLines)
{
    struct Case {
        std::string name;
        DrawingPicture picture;
        int widthTwips;
        std::string prefix;
    };
    // The sample primitives drawn in a picture 356 wide and 600 high.
    const DrawingPicture tall{356, 600, Sample().primitives};
    // picw and pich are the picture size times 10, so 600 gives 6000. pichgoal keeps the aspect:
    // 3402 * 356 / 600 = 2018.5, rounded to 2019, and 2000 * 600 / 356 rounds to 3371. The empty
    // picture's one-unit window gives 10 and a square goal.
    const std::vector<Case> cases{
        {"the section drawing, 60 mm wide", DrawSection(Reference::TSection(), DrawMode::Fabric), 3402,
         "{\\pict\\wmetafile8\\picw6000\\pich3560\\picwgoal3402\\pichgoal2019 "},
        {"a tall picture, 2000 twips wide", tall, 2000,
         "{\\pict\\wmetafile8\\picw3560\\pich6000\\picwgoal2000\\pichgoal3371 "},
        {"an empty picture", DrawingPicture{}, 500, "{\\pict\\wmetafile8\\picw10\\pich10\\picwgoal500\\pichgoal500 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string rtf = PictureToRtf(c.picture, c.widthTwips);
        ASSERT_EQ(rtf.compare(0, c.prefix.size(), c.prefix), 0) << rtf.substr(0, c.prefix.size());
        ASSERT_EQ(rtf.back(), '}');
        std::string bytes;
        // The hexadecimal body lies between the prefix and the closing brace.
        std::istringstream lines(rtf.substr(c.prefix.size(), rtf.size() - c.prefix.size() - 1));
        for (std::string line; std::getline(lines, line);) {
            // getline removes the LF, so each line must still end in the CR.
            ASSERT_TRUE(!line.empty() && line.back() == '\r') << "CR LF line ends";
            line.pop_back();
            EXPECT_LE(line.size(), 128u);
            EXPECT_EQ(line.size() % 2, 0u);
            EXPECT_EQ(line.find_first_not_of("0123456789abcdef"), std::string::npos) << line;
            // The hexadecimal is turned back into bytes, which must equal the metafile exactly.
            for (std::size_t i = 0; i + 1 < line.size(); i += 2)
                bytes += static_cast<char>(std::stoi(line.substr(i, 2), nullptr, 16));
        }
        EXPECT_EQ(bytes, PictureToWmf(c.picture));
    }
}
