// The SVG form of a recorded picture: structure, flipped y, pens, fonts, escaped text, locale.
#include "drawing/SvgWriter.h"

#include "fixtures/ScopedLocale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every element closed in order, every "&" the start of one of XML's five entities.
bool IsWellFormed(const std::string& xml)
{
    // Names of elements still open. A closing tag must match the innermost one, and the document
    // passes only if none remain open at the end.
    std::vector<std::string> open;
    for (std::size_t start = xml.find('<'); start != std::string::npos; start = xml.find('<', start + 1)) {
        const std::size_t end = xml.find('>', start);
        if (end == std::string::npos)
            return false;
        // The text between the brackets. It keeps any attributes until the name is cut at the
        // first space below.
        const std::string tag = xml.substr(start + 1, end - start - 1);
        // Closing tags pop the stack. The "<?xml" declaration and self-closing tags push nothing.
        if (tag.front() == '/') {
            if (open.empty() || open.back() != tag.substr(1))
                return false;
            open.pop_back();
        } else if (tag.front() != '?' && tag.back() != '/') {
            open.push_back(tag.substr(0, tag.find(' ')));
        }
    }
    // Each "&" must begin one of the five named entities. A bare "&" or a numeric character
    // reference fails the check.
    for (std::size_t amp = xml.find('&'); amp != std::string::npos; amp = xml.find('&', amp + 1)) {
        bool entity = false;
        for (const char* name : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"})
            entity = entity || xml.compare(amp, std::string(name).size(), name) == 0;
        if (!entity)
            return false;
    }
    return open.empty();
}

// The shared picture is 600 by 356 and holds a filled polygon, a dash-dot axis, a dashed line in
// kWarningColour, a text that needs escaping and a rotated text.
DrawingPicture Sample()
{
    const DrawingPen thin{PenStyle::Solid, 1, RgbColour{0, 0, 0}};
    const DrawingPen axis{PenStyle::DashDot, 2, RgbColour{200, 0, 10}};
    const DrawingPen offSection{PenStyle::Dash, 4, kWarningColour};
    // Escapement 455 is in tenths of a degree. The text test expects it to come out as
    // rotate(-45.5).
    const DrawingFont rotated{"Times New Roman", 40, 700, true, true, 455};
    return DrawingPicture{600, 356,
                          {DrawingPolygon{thin, RgbColour{255, 255, 204}, {{236, 306}, {364, 306}, {364, 50}, {236, 50}}},
                           DrawingPolyline{axis, {{300, 50}, {300, 356}}},
                           DrawingPolyline{offSection, {{10, 20}, {30, 20}}},
                           DrawingText{DrawingFont{}, {374, 72}, "a<b & \"c\" 'd' \xE9\x80\x01"},
                           DrawingText{rotated, {100, 200}, "R"}}};
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace

TEST(SvgWriter, StandaloneDocumentOfThePictureSize)
{
    const std::string svg = PictureToSvg(Sample());
    EXPECT_TRUE(IsWellFormed(svg)) << svg;
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u);
    // 600 units become 60mm and 356 become 35.6mm, so one picture unit is a tenth of a millimetre.
    EXPECT_TRUE(Contains(svg, "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"60mm\" "
                              "height=\"35.6mm\" viewBox=\"0 0 600 356\">"));
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    // Even a picture with no primitives must give a complete, balanced document.
    EXPECT_TRUE(IsWellFormed(PictureToSvg(DrawingPicture{})));
}

TEST(SvgWriter, ShapesWithFlippedYAndTheirPens)
{
    const std::string svg = PictureToSvg(Sample());
    // The y values are flipped against the height 356: the corner (236,306) becomes (236,50), 356
    // - 306 = 50.
    EXPECT_TRUE(Contains(svg, "<polygon points=\"236,50 364,50 364,306 236,306\" fill=\"#ffffcc\" stroke=\"#000000\" "
                              "stroke-width=\"1\""));
    EXPECT_TRUE(Contains(svg, "<polyline points=\"300,306 300,0\" fill=\"none\" stroke=\"#c8000a\" "
                              "stroke-width=\"2\""));
    // Dash-dot at pen width 2 gives 24 8 4 8. That is the 12 4 2 4 pattern, counted in pen widths,
    // times the width.
    EXPECT_TRUE(Contains(svg, "stroke-dasharray=\"24 8 4 8\"")) << "the pattern scales with the pen";
    EXPECT_TRUE(Contains(svg, "<polyline points=\"10,336 30,336\" fill=\"none\" stroke=\"#f08c00\" stroke-width=\"4\" "
                              "stroke-linecap=\"round\" stroke-linejoin=\"round\" stroke-dasharray=\"16 8\"/>"))
        << "dashed";
    const std::size_t polygonStart = svg.find("<polygon");
    // Only the polygon's own element, up to its "/>", is searched, so dash arrays of the polylines
    // do not count.
    const std::string polygon = svg.substr(polygonStart, svg.find("/>", polygonStart) - polygonStart);
    EXPECT_FALSE(Contains(polygon, "stroke-dasharray")) << "solid pens have none";
}

TEST(SvgWriter, TextsWithTheirFonts)
{
    const std::string svg = PictureToSvg(Sample());
    // The text at y 72 is written at y 284 = 356 - 72. The dy of 0.9em then moves the baseline
    // below that point.
    EXPECT_TRUE(Contains(svg, "<text x=\"374\" y=\"284\" font-family=\"Arial\" font-size=\"30\" font-weight=\"400\" "
                              "dy=\"0.9em\""))
        << "the top-left corner, flipped";
    EXPECT_TRUE(Contains(svg, ">a&lt;b &amp; &quot;c&quot; &apos;d&apos; \xC3\xA9\xE2\x82\xAC?</text>"))
        << "escaped, in UTF-8, the control character replaced";
    // The rotated text at y 200 flips to 156 = 356 - 200, and that point is also the centre of the
    // rotation.
    EXPECT_TRUE(Contains(svg, "<text x=\"100\" y=\"156\" font-family=\"Times New Roman\" font-size=\"40\" "
                              "font-weight=\"700\" font-style=\"italic\" text-decoration=\"underline\" "
                              "transform=\"rotate(-45.5 100 156)\""))
        << "counter-clockwise in the picture is a negative SVG angle";
}

TEST(SvgWriter, FrenchLocaleChangesNothing)
{
    const std::string inC = PictureToSvg(Sample());
    // The French locale uses a decimal comma. Comparing the whole document byte for byte shows
    // that numbers such as 35.6mm and -45.5 keep their point.
    ScopedLocale french(kFrenchLocale);
    ASSERT_TRUE(french.Active()) << "the test scripts generate " << kFrenchLocale;
    EXPECT_EQ(PictureToSvg(Sample()), inC);
}
