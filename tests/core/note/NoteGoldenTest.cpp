// The French note of the rectangular example, compared byte for byte with the golden note
// kept beside the tests (written with a fixed date). Set VAK_UPDATE_GOLDEN=1 to rewrite it
// after a deliberate change of the template or of the report variables.
#include "engine/SectionGeometry.h"
#include "engine/Verification.h"
#include "note/CReportBuilder.h"
#include "project/CProjectData.h"
#include "project/CUnitTable.h"
#include "shell/FileHelpers.h"
#include "shell/Languages.h"

#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(NoteGolden, FrenchNoteOfTheRectangularExample)
{
    CLanguageTexts french;
    ASSERT_TRUE(french.LoadFromFile(VAK_DATA_DIR "/VAK_FR.txt"));
    AppLanguages().Clear();
    AppLanguages().Append(french, "Fran\xE7" "ais", VAK_DATA_DIR "/Note_FR.rtf", "");
    AppLanguages().SetCurrentIndex(0);
    AppUnits().Rebuild(kDefaultUnitCodes, kDefaultUnitDecimals);

    CProjectData project;
    ASSERT_TRUE(project.Load(VAK_EXAMPLES "/rectangle.vak"));
    PlaceForcesAtCentroid(project);
    Verify(project);
    TempDir dir;
    const std::string notePath = dir.File("note.rtf");
    const TemplateResult result = WriteNote(project, "01/02/2026 09:30", VAK_DATA_DIR "/Note_FR.rtf", notePath);
    AppLanguages().Clear();
    ASSERT_TRUE(result.ok) << result.message;

    std::string note;
    ASSERT_TRUE(ReadWholeFile(notePath, note));
    const std::string goldenPath = VAK_GOLDEN_DIR "/note_rectangle_fr.rtf";
    if (std::getenv("VAK_UPDATE_GOLDEN")) {
        ASSERT_TRUE(WriteFileAtomically(goldenPath, note));
    }
    std::string golden;
    ASSERT_TRUE(ReadWholeFile(goldenPath, golden)) << "no golden note; run with VAK_UPDATE_GOLDEN=1 once";
    EXPECT_EQ(note, golden);
    EXPECT_EQ(note.find("@Erreur"), std::string::npos);
}
