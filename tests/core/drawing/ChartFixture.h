// The texts and units the chart pictures are drawn with in the drawing tests: English
// texts of the charts, and the default units restored after each test.
#pragma once

#include "project/CUnitTable.h"
#include "shell/CLanguageTexts.h"
#include "shell/Languages.h"

#include <gtest/gtest.h>

// Fills the application's language list with one English text table before each test, then clears
// it and rebuilds the default units after, so a test that changes units leaves nothing behind for
// the next.
class ChartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CLanguageTexts texts;
        // Key 559 joins two texts with a colon, giving 'Fundamental ULS: passed' as the diagram
        // tests expect.
        const std::pair<long, const char*> english[] = {
            {225, "Fundamental ULS"},       {226, "Accidental ULS"},    {386, "Calculation refused"},
            {551, "passed"},                {552, "failed"},            {559, "%s: %s"},
            {590, "Interaction diagram"},   {591, "After strengthening"}, {592, "Before strengthening"},
            {593, "Strain profile"},        {594, "Strains"},           {595, "Concrete stresses"},
            {596, "Layer forces"},          {597, "Neutral axis"},      {598, "Strain limits"}};
        for (const auto& [key, text] : english)
            texts.Add(key, text);
        AppLanguages().Append(texts, "English", "", "");
        // Index 0 is the English just appended as long as the list started empty; TearDown clears
        // the list after every test.
        AppLanguages().SetCurrentIndex(0);
    }

    void TearDown() override
    {
        AppLanguages().Clear();
        AppUnits().Rebuild(kDefaultUnitCodes, kDefaultUnitDecimals);
    }
};

#include "drawing/DrawingPicture.h"
#include "drawing/PictureLayout.h"

#include <string>
#include <vector>

// The texts of a picture, in order.
inline std::vector<DrawingText> TextsOf(const DrawingPicture& picture)
{
    std::vector<DrawingText> texts;
    for (const DrawingPrimitive& primitive : picture.primitives)
        if (const auto* text = std::get_if<DrawingText>(&primitive))
            texts.push_back(*text);
    return texts;
}

inline bool HasText(const DrawingPicture& picture, const std::string& wanted)
{
    for (const DrawingText& text : TextsOf(picture))
        if (text.text == wanted)
            return true;
    return false;
}

// Every text's estimated box lies in the picture and covers no other.
inline void ExpectTextsApartAndInside(const DrawingPicture& picture)
{
    std::vector<PictureBox> boxes;
    for (const DrawingText& text : TextsOf(picture)) {
        // The box runs down from the position's y by the font height and right by the estimated
        // width, so the position is taken as the text's top-left corner.
        const double width = EstimatedTextWidth(text.text, text.font.height);
        const PictureBox box{double(text.position.x), double(text.position.y - text.font.height),
                             text.position.x + width, double(text.position.y)};
        EXPECT_TRUE(box.left >= 0 && box.right <= picture.width && box.bottom >= 0 && box.top <= picture.height)
            << text.text;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            EXPECT_FALSE(Overlap(box, boxes[i], 0.0)) << text.text << " covers text " << i;
        boxes.push_back(box);
    }
}
