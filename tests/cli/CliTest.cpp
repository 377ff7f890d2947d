// vak-cli end to end: the built tool run on the example projects, next to the built data.
#include "project/CProjectData.h"

#include "CliRunner.h"
#include "JsonReport.h"
#include "fixtures/TempDir.h"
#include "base/FileHelpers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include <unistd.h>

namespace {

// The bounds of the points of SVG elements, in the SVG's own coordinates (y down).
struct SvgBox {
    // The box starts inverted, so the first point sets all four bounds. A box that meets no point
    // keeps left greater than right.
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
};

// Every points="x,y ..." list in the text.
SvgBox BoxOf(const std::string& svg)
{
    SvgBox box;
    const std::string key = "points=\"";
    // Each search restarts one character past the last match, so every points attribute is visited
    // once.
    for (std::size_t at = svg.find(key); at != std::string::npos; at = svg.find(key, at + 1)) {
        // The list runs from just after the opening quote to the next quote.
        std::istringstream points(svg.substr(at + key.size(), svg.find('"', at + key.size()) - at - key.size()));
        double x = 0, y = 0;
        char comma = 0;
        // Reads "x,y" pairs, with the comma read into a char, and stops at the end of the list or
        // at a word that is not a number. "10,20 30,5" gives left 10, top 5, right 30, bottom 20.
        while (points >> x >> comma >> y) {
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    }
    return box;
}

// The first element that holds the attribute.
std::string ElementWith(const std::string& svg, const std::string& attribute)
{
    // Returns an empty string when no element holds the attribute; BoxOf then gives an inverted
    // box.
    const std::size_t at = svg.find(attribute);
    if (at == std::string::npos)
        return "";
    // Goes back from the attribute to the '<' that opens its element, then forward to the '>' that
    // closes it, which is left out.
    const std::size_t start = svg.rfind('<', at);
    return svg.substr(start, svg.find('>', at) - start);
}

// The texts of the drawing, joined by spaces.
std::string TextsOf(const std::string& svg)
{
    std::string texts;
    for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
        // The content begins after the '>' of the opening tag and ends at "</text>"; any markup
        // inside it is kept as it stands.
        const std::size_t start = svg.find('>', at) + 1;
        texts += (texts.empty() ? "" : " ") + svg.substr(start, svg.find("</text>", start) - start);
    }
    return texts;
}

} // namespace

// verify --json prints one JSON record with the section's properties, its layers and every check
// before and after strengthening.
TEST(Cli, VerifyPrintsEveryRecordAsJson)
{
    for (const char* example : {"rectangle.vak", "t-section.vak", "i-section.vak"}) {
        SCOPED_TRACE(example);
        const CliRun run = Cli("verify " + Example(example) + " --json");
        // 0 and 1 are the two verdicts; 2 is kept for refused input.
        ASSERT_TRUE(run.status == 0 || run.status == 1) << run.out;
        const nlohmann::json result = nlohmann::json::parse(run.out);
        // The status is 0 exactly when bVerifOk is 1.
        EXPECT_EQ(result["bVerifOk"].get<int>() == 1, run.status == 0);
        for (const char* key : {"ftj", "zG", "Asection", "Ssection", "Isection", "SteelLayers", "FabricLayers",
                                "ElsAfter", "ElsBefore", "EluFundamentalAfter", "EluAccidentalAfter",
                                "EluFundamentalBefore", "EluAccidentalBefore"})
            EXPECT_TRUE(result.contains(key)) << key;
        EXPECT_TRUE(result["ElsAfter"]["Sol1"].contains("StrainPlane"));
        EXPECT_TRUE(result["EluFundamentalAfter"].contains("Afsf"));
        EXPECT_FALSE(result["ElsAfter"]["VerifELSMessage"].get<std::string>().empty());
    }
}

// The report names the regulation it was checked under, with the Eurocode's parameters.
TEST(Cli, JsonNamesTheRegulationAndItsParameters)
{
    // Without --set, the example is checked under Reglement 0, whose block has no Parameters.
    const CliRun bael = Cli("verify " + Example("t-section.vak") + " --json");
    const nlohmann::json baelCode = nlohmann::json::parse(bael.out)["DesignCode"];
    EXPECT_EQ(baelCode["Reglement"], 0);
    EXPECT_EQ(baelCode["Name"], "AT & BAEL (99)");
    EXPECT_FALSE(baelCode.contains("Parameters"));
    EXPECT_EQ(baelCode["Fundamental"]["GammaConcrete"], 1.5);

    // Reglement=1 selects Eurocode 2, and ClasseAcier and AlphaE appear under Parameters as they
    // were set.
    const CliRun eurocode =
        Cli("verify " + Example("t-section.vak") + " --json --set Reglement=1 --set ClasseAcier=2 --set AlphaE=9");
    ASSERT_TRUE(eurocode.status == 0 || eurocode.status == 1) << eurocode.out;
    const nlohmann::json code = nlohmann::json::parse(eurocode.out)["DesignCode"];
    EXPECT_EQ(code["Reglement"], 1);
    EXPECT_EQ(code["Name"], "Eurocode 2 (NF EN 1992-1-1/NA)");
    EXPECT_EQ(code["Parameters"]["ClasseAcier"], 2);
    EXPECT_EQ(code["Parameters"]["AlphaE"], 9.0);
    EXPECT_EQ(code["Accidental"]["GammaConcrete"], 1.2);
    // 0.9 × 0.075 = 0.0675, compared with EXPECT_DOUBLE_EQ to within four units in the last place.
    EXPECT_DOUBLE_EQ(code["SteelRuptureStrain"].get<double>(), 0.9 * 0.075) << "class C";
    // With AlphaE 9, the service concrete modulus is 200000 / 9, about 22222.2.
    EXPECT_DOUBLE_EQ(code["ServiceConcreteModulus"].get<double>(), 200000.0 / 9.0);
}

// The margins under keys ending in "Ratio": the I section's anchorage fails its bond at
// 10 MPa against 2; its phase-2 plane was not found, so the VAK's service ratio is null.
TEST(Cli, JsonCarriesTheMarginsOfTheChecks)
{
    const CliRun run = Cli("verify " + Example("i-section.vak") + " --json");
    ASSERT_EQ(run.status, 1);
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_NEAR(result["EluInterfaceRatio"].get<double>(), 5.0, 0.005);
    EXPECT_TRUE(result["ElsFabricRatio"].is_null());
    double largest = 0.0;
    // Keeps the largest number among keys ending in "Ratio", leaving out GoverningRatio. Null
    // ratios and strings such as "inf" fail is_number and are skipped, and size() > 5 keeps out a
    // key that is "Ratio" alone.
    for (const auto& [key, value] : result.items())
        if (key.size() > 5 && key.compare(key.size() - 5, 5, "Ratio") == 0 && key != "GoverningRatio" &&
            value.is_number())
            largest = std::max(largest, value.get<double>());
    // GoverningRatio must equal that largest margin exactly.
    EXPECT_EQ(result["GoverningRatio"].get<double>(), largest);
}

// JSON has no infinity: a shear force against a capacity of zero is "inf".
TEST(JsonReport, AnInfiniteRatioIsSaidInWords)
{
    // MarginsJson is called on a record in memory, without running the tool.
    CProjectData p;
    p.Elu.Beta_u = 0.5236; // the shear check ran
    p.Elu.VElu = 0.1;      // against Vb + Vs + the fabric laid, all zero
    const nlohmann::ordered_json ratios = MarginsJson(p);
    // A division by a capacity of zero gives infinity, which is written as the string "inf"; the
    // governing ratio takes that value too.
    EXPECT_EQ(ratios["ShearRatio"], "inf");
    EXPECT_EQ(ratios["GoverningRatio"], "inf");
    // No service check ran on the new record, so its ratio is null.
    EXPECT_TRUE(ratios["ElsSteelRatio"].is_null());
}

TEST(Cli, FullPrecisionNumbers)
{
    // fc is given with 17 significant digits: it is the next double above 30.
    const CliRun run = Cli("verify " + Example("rectangle.vak") + " --json --set fc=30.000000000000004");
    const nlohmann::json result = nlohmann::json::parse(run.out);
    // Exact equality holds only if --set reads the last bit and the JSON prints every digit.
    // Rounded to 15 digits, fc would read back as 30 and ftj as 0.6 + 1.8 = 2.4.
    EXPECT_EQ(result["ftj"].get<double>(), 0.6 + 0.06 * 30.000000000000004);
}

TEST(Cli, VerifyTextAndExitStatus)
{
    // --lang 2 selects the English texts.
    const CliRun passed = Cli("verify " + Example("rectangle.vak") + " --lang 2");
    EXPECT_EQ(passed.status, 0) << passed.out;
    EXPECT_NE(passed.out.find("Verification passed"), std::string::npos);
    EXPECT_NE(passed.out.find("SLS stresses verified"), std::string::npos) << "texts of the second language";

    // MQ2=3 makes the rectangle fail, giving status 1.
    const CliRun failed = Cli("verify " + Example("rectangle.vak") + " --set MQ2=3");
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.out.find("Verification FAILED"), std::string::npos);
}

TEST(Cli, DetermineSaveAndNote)
{
    TempDir dir;
    const CliRun determined = Cli("determine " + Example("t-section.vak") + " --json");
    // A determination that finds its areas exits with 0.
    ASSERT_EQ(determined.status, 0);
    EXPECT_TRUE(nlohmann::json::parse(determined.out).contains("Af_max"));

    const std::string saved = dir.File("copy.vak");
    // save writes the project with the override applied. Reading it back shows h changed and the
    // section type kept.
    ASSERT_EQ(Cli("save \"" + saved + "\" " + Example("t-section.vak") + " --set h=0.95").status, 0);
    CProjectData p;
    ASSERT_TRUE(p.Load(saved));
    EXPECT_EQ(p.h, 0.95);
    EXPECT_EQ(p.SectionType, 1);

    const std::string note = dir.File("note.rtf");
    // A note is written whatever the verdict, so status 0 and status 1 both count.
    ASSERT_LE(Cli("note \"" + note + "\" " + Example("rectangle.vak")).status, 1);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(note, bytes));
    // The file begins as RTF, holds text from the default language's template, and has no
    // "@Erreur" left in it.
    EXPECT_EQ(bytes.compare(0, 5, "{\\rtf"), 0);
    EXPECT_NE(bytes.find("poutre rectangulaire"), std::string::npos);
    EXPECT_EQ(bytes.find("@Erreur"), std::string::npos);
}

TEST(Cli, DetermineExitsWithOneWhenAStateHasNoSolution)
{
    // status is 0 when every state found an area or needed none, and 1 when a state has no
    // solution or fails before strengthening.
    struct Case { const char* name; std::string settings; int status; const char* line; };
    const Case cases[] = {
        {"an area found", "", 0, "ELU fundamental: area found"},
        {"no fabric needed anywhere", " --set MG2=0 --set MQ2=0", 0, "ELU fundamental: no fabric needed"},
        {"an area at the chosen face alone", " --set MG2=0.5", 0, "ELU fundamental: area found"},
        {"fails before strengthening", " --set MG1=2", 1, "ELS: limits exceeded before strengthening"},
        {"fabric on the compressed face", " --set zAf=0.8 --set MG2=0.5", 1, "ELU fundamental: no solution"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is the rectangle with its overrides appended; the line sought is part of the
        // printed summary.
        const CliRun run = Cli("determine " + Example("rectangle.vak") + c.settings);
        EXPECT_EQ(run.status, c.status) << run.out;
        EXPECT_NE(run.out.find(c.line), std::string::npos) << run.out;
    }
}

TEST(Cli, DrawWritesTheSectionAsSvg)
{
    TempDir dir;
    const std::string section = dir.File("section.svg");
    const std::string fabric = dir.File("fabric.svg");
    ASSERT_EQ(Cli("draw \"" + section + "\" " + Example("rectangle.vak")).status, 0);
    ASSERT_EQ(Cli("draw \"" + fabric + "\" " + Example("rectangle.vak") + " --mode fabric --set bAfi1=0.2").status, 0);
    std::string svg;
    ASSERT_TRUE(ReadWholeFile(section, svg));
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    // The picture is 600 by 356 units.
    EXPECT_NE(svg.find("viewBox=\"0 0 600 356\""), std::string::npos);
    // The outline is the element filled with #ffffcc, and its box is taken from its points.
    const SvgBox outline = BoxOf(ElementWith(svg, "fill=\"#ffffcc\""));
    EXPECT_NEAR((outline.left + outline.right) / 2, 300, 1) << "the outline centred across";
    EXPECT_NEAR((outline.top + outline.bottom) / 2, 172, 1) << "and in its band, 62 to 306 up the picture";
    EXPECT_NEAR((outline.right - outline.left) * 2, outline.bottom - outline.top, 2) << "0.40 x 0.80";
    for (const char* text : {">2</text>", ">b</text>", ">h</text>"})
        EXPECT_NE(svg.find(text), std::string::npos) << text << ": the upper steel layer's number, the dimensions";
    // Only fabric layers are drawn with stroke width 8, so section mode has none.
    EXPECT_EQ(svg.find("stroke-width=\"8\""), std::string::npos) << "no fabric in section mode";
    // The file ends with the closing tag and a newline.
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");

    ASSERT_TRUE(ReadWholeFile(fabric, svg));
    // The first element with stroke width 8 is the lower fabric.
    const SvgBox lowerFabric = BoxOf(ElementWith(svg, "stroke-width=\"8\""));
    // bAfi1=0.2 is half of the 0.40 width, so twice the fabric's width must match the outline's to
    // within 2 units.
    EXPECT_NEAR((lowerFabric.right - lowerFabric.left) * 2, outline.right - outline.left, 2)
        << "the lower fabric 0.20 wide, after the --set";
    // y grows downward, so the lower face is the outline's bottom.
    EXPECT_NEAR(lowerFabric.top, outline.bottom, 1) << "on the lower face";
}

// draw still writes a picture and exits with 0 when the section cannot be drawn; the picture shows
// the message in place of the outline.
TEST(Cli, DrawShowsWhyASectionCannotBeDrawn)
{
    TempDir dir;
    const std::string out = dir.File("refused.svg");
    struct Case { const char* settings; const char* message; };
    for (const Case& c : {Case{"--set b=-1e12", "b: outside the accepted range"},
                          Case{"--set h=1e300", "h: outside the accepted range"}}) {
        SCOPED_TRACE(c.settings);
        // No project is given, so the overrides apply to a new project.
        ASSERT_EQ(Cli("draw \"" + out + "\" " + c.settings + " --lang 2").status, 0);
        std::string svg;
        ASSERT_TRUE(ReadWholeFile(out, svg));
        EXPECT_EQ(svg.find("#ffffcc"), std::string::npos) << "no outline";
        EXPECT_EQ(TextsOf(svg).rfind(c.message, 0), 0u) << TextsOf(svg);
        const SvgBox all = BoxOf(svg);
        // Every point of the picture must stay inside its 600 by 356 box.
        EXPECT_TRUE(all.left >= 0 && all.right <= 600 && all.top >= 0 && all.bottom <= 356)
            << "nothing beyond the picture";
    }
}

TEST(Cli, BadInputExitsWithTwoAndSaysWhy)
{
    // The French messages of the default language, the English ones of --lang 2; the usage
    // errors come before any language is loaded, in English.
    struct Case { std::string arguments; std::string french; std::string english; };
    const Case cases[] = {
        {"verify /no/such/file.vak",
         "vak-cli: impossible de lire le fichier de projet /no/such/file.vak : Fichier ou dossier introuvable\n",
         "vak-cli: cannot read the project file /no/such/file.vak: File or folder not found\n"},
        {"verify --set widht=1", "vak-cli: champ inconnu widht\n", "vak-cli: unknown field widht\n"},
        {"verify --set widht", "vak-cli: --set attend NOM=VALEUR, pas widht\n",
         "vak-cli: --set needs NAME=VALUE, not widht\n"},
        {"save /no/such/folder/out.vak",
         "vak-cli: impossible d'\xC3\xA9" "crire le fichier de projet /no/such/folder/out.vak : Fichier ou dossier introuvable\n",
         "vak-cli: cannot write the project file /no/such/folder/out.vak: File or folder not found\n"},
        {"note /no/such/folder/note.rtf " + Example("rectangle.vak"),
         "vak-cli: la note /no/such/folder/note.rtf n'a pas pu \xC3\xAA" "tre \xC3\xA9" "crite : Fichier ou dossier introuvable\n",
         "vak-cli: the note /no/such/folder/note.rtf could not be written: File or folder not found\n"},
        {"draw /no/such/folder/out.svg",
         "vak-cli: impossible d'\xC3\xA9" "crire le dessin /no/such/folder/out.svg : Fichier ou dossier introuvable\n",
         "vak-cli: cannot write the drawing /no/such/folder/out.svg: File or folder not found\n"},
        {"diagram --svg /no/such/folder/d.svg",
         "vak-cli: impossible d'\xC3\xA9" "crire le diagramme /no/such/folder/d.svg : Fichier ou dossier introuvable\n",
         "vak-cli: cannot write the diagram /no/such/folder/d.svg: File or folder not found\n"},
        {"verify --lang 9", "vak-cli: there is no language 9 in VAK.ini\n", "vak-cli: there is no language 9 in VAK.ini\n"},
        {"frobnicate", "vak-cli: unknown command frobnicate\n", "vak-cli: unknown command frobnicate\n"},
        {"draw out.svg --mode plan", "vak-cli: --mode needs section, determination or fabric, not plan\n",
         "vak-cli: --mode needs section, determination or fabric, not plan\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CliRun french = Cli(c.arguments, true);
        EXPECT_EQ(french.status, 2);
        EXPECT_NE(french.out.find(c.french), std::string::npos) << french.out;
        // A case that already sets its language is not run again with a second --lang.
        if (c.arguments.find("--lang") != std::string::npos)
            continue;
        // The same command with --lang 2 must give the English text.
        const CliRun english = Cli(c.arguments + " --lang 2", true);
        EXPECT_EQ(english.status, 2);
        EXPECT_NE(english.out.find(c.english), std::string::npos) << english.out;
    }
}

// A drawing that cannot be written names the system's reason. Before the reasons were
// said (d5706ca), the draw command tested the write as a bool and dropped its error.
TEST(Cli, DrawNamesTheSystemsReasonInTheLanguage)
{
    const CliRun french = Cli("draw /nonexistent/x.svg " + Example("rectangle.vak"), true);
    EXPECT_EQ(french.status, 2);
    EXPECT_EQ(french.out,
              "vak-cli: impossible d'\xC3\xA9" "crire le dessin /nonexistent/x.svg : Fichier ou dossier introuvable\n");
    const CliRun english = Cli("draw /nonexistent/x.svg " + Example("rectangle.vak") + " --lang 2", true);
    EXPECT_EQ(english.status, 2);
    EXPECT_EQ(english.out, "vak-cli: cannot write the drawing /nonexistent/x.svg: File or folder not found\n");
    TempDir dir;
    // A folder as the drawing's path: the reason given is that it is a folder. No project is
    // given.
    const CliRun folder = Cli("draw \"" + dir.Path().string() + "\" --lang 2", true);
    EXPECT_EQ(folder.out, "vak-cli: cannot write the drawing " + dir.Path().string() + ": A folder, not a file\n");
}

// A project file that cannot be read is named with its cause, in the language of the run;
// a large file is refused without being read (the large files are sparse).
TEST(Cli, ProjectsThatCannotBeReadSayWhy)
{
    TempDir dir;
    std::string example;
    ASSERT_TRUE(ReadWholeFile(std::string(VAK_EXAMPLES) + "/rectangle.vak", example));
    std::string newer = example;
    // Byte 4 of the file is set to 7, which the tool must report as file version 7, one past the
    // newest it reads.
    newer[4] = 7;
    const std::string huge = dir.Write("huge.vak", example);
    // The file is extended to 2 << 30 = 2147483648 bytes after a real project header, the size the
    // message reports.
    std::filesystem::resize_file(huge, std::uintmax_t{2} << 30);
    // A file that is not a project, extended to the same size, must be refused for its content
    // rather than its size.
    const std::string foreign = dir.Write("foreign.vak", "PK\x03\x04");
    std::filesystem::resize_file(foreign, std::uintmax_t{2} << 30);
    struct Case { const char* name; std::string path; std::string french; std::string english; };
    const Case cases[] = {
        {"not found", dir.File("absent.vak"), "Fichier ou dossier introuvable", "File or folder not found"},
        {"a folder", dir.Path().string(), "C'est un dossier, non un fichier", "A folder, not a file"},
        {"not a project", dir.Write("text.vak", "not a project"), "ce n'est pas un fichier de projet VAK",
         "it is not a VAK project file"},
        {"2 GB, not a project", foreign, "ce n'est pas un fichier de projet VAK", "it is not a VAK project file"},
        {"a newer version", dir.Write("newer.vak", newer),
         "il a \xC3\xA9t\xC3\xA9 \xC3\xA9" "crit par une version plus r\xC3\xA9" "cente du programme (fichier de version 7 ; "
         "ce programme lit les versions 1 \xC3\xA0 6)",
         "it was written by a newer version of the program (file version 7; this program reads versions 1 to 6)"},
        {"cut short", dir.Write("cut.vak", example.substr(0, example.size() / 2)),
         "le fichier est tronqu\xC3\xA9 : il s'arr\xC3\xAAte avant la fin du projet",
         "the file is cut short: it ends before the end of the project"},
        {"2 GB after a project's header", huge, "le fichier est trop volumineux (2147483648 octets ; au plus 1048576)",
         "the file is too large (2147483648 bytes; at most 1048576)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each run is timed: staying under 2 seconds means a 2 GiB file is judged without being
        // read through.
        const auto start = std::chrono::steady_clock::now();
        const CliRun french = Cli("verify \"" + c.path + "\"", true);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
        EXPECT_EQ(french.status, 2);
        EXPECT_EQ(french.out, "vak-cli: impossible de lire le fichier de projet " + c.path + " : " + c.french + "\n");
        // draw gives the same reasons in English.
        const CliRun english = Cli("draw out.svg \"" + c.path + "\" --lang 2", true);
        EXPECT_EQ(english.status, 2);
        EXPECT_EQ(english.out, "vak-cli: cannot read the project file " + c.path + ": " + c.english + "\n");
    }
    if (geteuid() != 0) { // the superuser reads any file
        const std::string locked = dir.Write("locked.vak", example);
        // With no permissions at all, even the owner cannot read the file.
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        EXPECT_EQ(Cli("verify \"" + locked + "\"", true).out,
                  "vak-cli: impossible de lire le fichier de projet " + locked + " : Permission refus\xC3\xA9" "e\n");
    }
}

// A file that cannot be written is named with the system's reason in the chosen language,
// as UTF-8 on the terminal.
TEST(Cli, WriteFailuresGiveTheSystemsReasonInTheLanguage)
{
    TempDir dir;
    const std::string readOnly = dir.Write("lecture-seule.vak", "old");
    // The file is readable by its owner only, so every command that writes there is refused
    // permission.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    const std::string target = "\"" + readOnly + "\"";
    struct Case { std::string arguments; std::string message; };
    const Case cases[] = {
        {"save " + target, "impossible d'\xC3\xA9" "crire le fichier de projet " + readOnly + " : Permission refus\xC3\xA9" "e\n"},
        {"save " + target + " --lang 2", "cannot write the project file " + readOnly + ": Permission denied\n"},
        {"draw " + target + " --lang 2", "cannot write the drawing " + readOnly + ": Permission denied\n"},
        {"diagram " + Example("rectangle.vak") + " --svg " + target + " --lang 2",
         "cannot write the diagram " + readOnly + ": Permission denied\n"},
        {"batch " + Example("rectangle.vak") + " --output " + target + " --lang 2",
         "cannot write the results " + readOnly + ": Permission denied\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        // Standard error is mixed into the output.
        const CliRun run = Cli(c.arguments, true);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    }
}

// Each implausible field gives its own message, and a record with several is named field by field,
// with status 2.
TEST(Cli, ImplausibleRecordsExitWithTwoAndNameEachField)
{
    struct Case { std::string arguments; std::vector<const char*> messages; };
    const Case cases[] = {
        {"verify " + Example("i-section.vak") + " --set As1=-1",
         {"As1: outside the accepted range, from 0.00 cm\xC2\xB2 to 1000000.00 cm\xC2\xB2."}},
        {"verify " + Example("i-section.vak") + " --set zAs1=-1", {"zAs1: outside the accepted range"}},
        {"verify " + Example("rectangle.vak") + " --set LargeurNette=1 --set bn=0 --set VAKDisposition=255",
         {"bn: outside the accepted range", "VAKDisposition: choice outside its list."}},
        {"verify " + Example("t-section.vak") + " --set bAfs2=0.85",
         {"bAfs2: the VAK layer does not fit on the section: 0.130 m at most."}},
        {"verify " + Example("rectangle.vak") + " --set nAfs2=1 --set bAfs2=0.5 --set nAfi2=1 --set bAfi2=0.5",
         {"bAfs2: the VAK layer does not fit", "bAfi2: the VAK layer does not fit"}},
        {"verify " + Example("rectangle.vak") + " --set VAKDisposition=4",
         {"VAKDisposition: this shear arrangement is not offered for this section"}},
        {"verify " + Example("rectangle.vak") + " --set bAfi1=2.0", {"bAfi1: the VAK layer does not fit"}},
        {"verify " + Example("rectangle.vak") + " --set Affaire=1234567890123456", {"Affaire: 15 characters at most"}},
        {"verify " + Example("rectangle.vak") + " --set nAfi1=2.9", {"unreadable value '2.9' for field nAfi1"}},
        {"verify " + Example("t-section.vak") + " --set hs=1.5 --set bs=0.1",
         {"hs: the flange is as thick as the section, or thicker.", "bs: the flange is narrower than the web."}},
        {"determine " + Example("rectangle.vak") + " --set zAf=4.2", {"zAf: the VAK level lies outside the section."}},
        {"determine " + Example("rectangle.vak") + " --set SectionType=7", {"SectionType: choice outside its list."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        // Every case runs in English.
        const CliRun run = Cli(c.arguments + " --lang 2", true);
        EXPECT_EQ(run.status, 2);
        for (const char* message : c.messages)
            EXPECT_NE(run.out.find(message), std::string::npos) << run.out;
    }
}

// A value the calculation derives is replaced, and said; the figures are those of the
// project as the program derives it.
TEST(Cli, DerivedValuesSetAreReplacedAndSaid)
{
    TempDir dir;
    const std::string errors = dir.File("errors.txt");
    // These overrides lay a shear fabric with VAKDisposition 2 under a shear force, so zf and
    // SigmaFu take part in the check.
    const std::string laid = " --set VQ2=0.2 --set VAKDisposition=2 --set nAft=1 --set bAft=0.1 --set sAft=0.2";
    const CliRun derived = Cli("verify " + Example("rectangle.vak") + laid + " --json --lang 2");
    // The same project, with zf, SigmaFu and ftj set as well. All three are replaced by their
    // derived values, so the fundamental check must give the same figures.
    const CliRun stale = CliWithErrorsIn("verify " + Example("rectangle.vak") + laid +
                                             " --set zf=7 --set SigmaFu=5000 --set ftj=0 --json --lang 2",
                                         errors);
    EXPECT_EQ(stale.status, derived.status);
    const nlohmann::json figures = nlohmann::json::parse(stale.out);
    EXPECT_EQ(figures["EluFundamentalAfter"], nlohmann::json::parse(derived.out)["EluFundamentalAfter"]);
    // The rectangle is 0.80 high, so zf is 0.80 - 0.1 = 0.7.
    EXPECT_DOUBLE_EQ(figures["zf"].get<double>(), 0.7) << "U bands: h - 0.1 m";
    EXPECT_NEAR(figures["SigmaFu"].get<double>(), 465.116, 0.001);
    std::string messages;
    ASSERT_TRUE(ReadWholeFile(errors, messages));
    EXPECT_NE(messages.find("vak-cli: zf is derived (from the shear arrangement and the section): the value set "
                            "is replaced by 0.7\n"),
              std::string::npos)
        << messages;
    // ftj is reported as derived too; only the start of its message is matched.
    EXPECT_NE(messages.find("vak-cli: ftj is derived (from fc)"), std::string::npos) << messages;

    // A shape that no longer offers the file's arrangement: reset, said, and calculated.
    const CliRun reshaped = CliWithErrorsIn("verify " + Example("t-section.vak") + " --set SectionType=0 --lang 2", errors);
    EXPECT_NE(reshaped.status, 2);
    ASSERT_TRUE(ReadWholeFile(errors, messages));
    // Exactly one message, with nothing else on standard error.
    EXPECT_EQ(messages,
              "vak-cli: VAKDisposition: this shear arrangement is not offered for this section: none is kept.\n");
}

namespace {

// The note of each example as PDF in each language, the record's regulation set by
// setRegulation: its summary, conclusion and project file read back with pdftotext, with
// the name of its code and nothing of the other's.
void ExpectNotesAsPdf(const std::string& setRegulation, const char* code, const char* otherCode)
{
    TempDir dir;
    struct Language { int number; const char* summary; const char* conclusion; };
    const Language languages[] = {{1, "Synth\xC3\xA8se des v\xC3\xA9rifications", "Conclusion"},
                                  {2, "Summary of the checks", "Conclusion"}};
    for (const char* example : {"rectangle.vak", "t-section.vak", "i-section.vak"}) {
        for (const Language& language : languages) {
            SCOPED_TRACE(std::string(example) + " " + std::to_string(language.number));
            // One PDF path is reused and overwritten by each run.
            const std::string pdf = dir.File("note.pdf");
            const CliRun run = Cli("note \"" + pdf + "\" " + Example(example) + setRegulation + " --lang " +
                                   std::to_string(language.number));
            // A note is written for a passing or a failing project; 2 would mean a refusal.
            ASSERT_NE(run.status, 2);
            // pdftotext with "-" writes the text to standard output.
            const CliRun text = RunShell("pdftotext \"" + pdf + "\" -");
            ASSERT_EQ(text.status, 0);
            EXPECT_NE(text.out.find(language.summary), std::string::npos);
            EXPECT_NE(text.out.find(language.conclusion), std::string::npos);
            EXPECT_NE(text.out.find(example), std::string::npos) << "the project's file";
            EXPECT_NE(text.out.find(code), std::string::npos);
            // The other regulation's name must not appear, which shows the template matched the
            // record's regulation.
            EXPECT_EQ(text.out.find(otherCode), std::string::npos);
        }
    }
}

} // namespace

// A note named *.pdf is written as PDF, its summary and conclusion there in each language.
TEST(Cli, NoteAsPdf)
{
    ExpectNotesAsPdf("", "AT & BAEL (99)", "Eurocode");
}

// The note of a project under Eurocode 2 is written with the Eurocode template.
TEST(Cli, EurocodeNoteAsPdf)
{
    ExpectNotesAsPdf(" --set Reglement=1", "Eurocode 2 (NF EN 1992-1-1/NA)", "BAEL");
}

// Without LibreOffice, the note as PDF is bad input, and the message names the package.
TEST(Cli, NoteAsPdfWithoutLibreOffice)
{
    TempDir dir;
    // PATH holds only an empty folder, so no converter can be found. The tool must stop with 2 and
    // name the package to install.
    const CliRun run = RunShell("PATH=\"" + dir.File("") + "\" \"" + std::string(VAK_CLI) + "\" note \"" +
                                dir.File("note.pdf") + "\" " + Example("rectangle.vak") + " --lang 2 2>&1");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("libreoffice-writer-nogui"), std::string::npos) << run.out;
    // No PDF, whole or partial, is left behind.
    EXPECT_FALSE(FileExists(dir.File("note.pdf")));
}

TEST(Cli, JsonOfARefusedRecordCarriesItsProblems)
{
    // A damaged file may hold numbers that are not numbers; the command line cannot set them.
    TempDir dir;
    const std::string damaged = dir.File("damaged.vak");
    // CProjectData::Save writes h as 0 and fc as infinite, values the --set parser refuses.
    CProjectData p;
    p.h = 0.0;
    p.fc = HUGE_VAL;
    ASSERT_TRUE(p.Save(damaged));
    const CliRun run = Cli("verify \"" + damaged + "\" --json --lang 2");
    // The status is 2, yet the JSON is still printed, with the problems in it.
    EXPECT_EQ(run.status, 2);
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["bVerifOk"].get<int>(), 0);
    // Problems are listed with the field of each, h first and then fc.
    ASSERT_EQ(result["InputProblems"].size(), 2u);
    EXPECT_EQ(result["InputProblems"][0]["field"], "h");
    EXPECT_EQ(result["InputProblems"][1]["field"], "fc");
    EXPECT_EQ(result["InputProblems"][1]["message"], "fc: not a finite number.");
    EXPECT_NE(result["ElsAfter"]["VerifELSMessage"].get<std::string>().find("Calculation refused"),
              std::string::npos);
}

TEST(Cli, NoNoteForARefusedRecord)
{
    TempDir dir;
    const std::string note = dir.File("note.rtf");
    // b=-1 is outside its range, so no note file may be created.
    EXPECT_EQ(Cli("note \"" + note + "\" " + Example("rectangle.vak") + " --set b=-1").status, 2);
    EXPECT_FALSE(FileExists(note));
}

namespace {

// A copy of the built tool beside a copy of its data, whose note templates are the given
// text, sealed anew with the CRC writer tool; iniText, when given, replaces its VAK.ini.
class ToolWithTemplate {
public:
    // Copies the tool, its language and help files and VAK.ini into a fresh folder, then writes
    // the four note templates. It then runs vak-crc-writer with VAK.crc first and every data file
    // after, so the copy's checks match its files.
    explicit ToolWithTemplate(const std::string& templateText, const std::string& iniText = std::string())
    {
        namespace fs = std::filesystem;
        const fs::path built = fs::path(VAK_CLI).parent_path();
        fs::copy_file(VAK_CLI, m_dir.File("vak-cli"));
        std::string seal = "\"" + (built / "vak-crc-writer").string() + "\" \"" + m_dir.File("VAK.crc") + "\"";
        for (const char* name : {"VAK_FR.txt", "VAK_EN.txt", "Aide_FR.html", "Help_EN.html"}) {
            fs::copy_file(built / name, m_dir.File(name));
            seal += " \"" + m_dir.File(name) + "\"";
        }
        // An empty iniText keeps the built VAK.ini.
        if (iniText.empty())
            fs::copy_file(built / "VAK.ini", m_dir.File("VAK.ini"));
        else
            m_dir.Write("VAK.ini", iniText);
        seal += " \"" + m_dir.File("VAK.ini") + "\"";
        for (const char* name : {"Note_FR.rtf", "Note_EN.rtf", "Note_EC2_FR.rtf", "Note_EC2_EN.rtf"})
            seal += " \"" + m_dir.Write(name, templateText) + "\"";
        // Sealed is true only when the writer exits with 0; the tests assert it before running the
        // copy.
        m_sealed = RunShell(seal).status == 0;
    }

    bool Sealed() const { return m_sealed; }
    // A file of the copy's folder.
    std::string File(const char* name) const { return m_dir.File(name); }
    // Runs the copy; standard error mixed with the output.
    CliRun Run(const std::string& arguments) const
    {
        return RunShell("\"" + m_dir.File("vak-cli") + "\" " + arguments + " 2>&1");
    }

private:
    TempDir m_dir;
    bool m_sealed = false;
};

} // namespace

// A template that produces nothing writes no note: the command fails as for bad input,
// naming the note and the template, and an earlier note of that name stays as it was.
TEST(Cli, AnEmptyNoteIsAnError)
{
    // The template's only content sits inside a condition on SectionType 9, so the rectangle's
    // note is expected to come out empty.
    const ToolWithTemplate tool("@IF SectionType=9@{\\rtf1 never}@END@\r\n");
    ASSERT_TRUE(tool.Sealed());
    TempDir dir;
    const std::string note = dir.Write("note.rtf", "earlier note");
    const std::string quoted = "\"" + note + "\"";
    struct Case { std::string arguments; std::string message; };
    const Case cases[] = {
        {"note " + quoted + " " + Example("rectangle.vak"),
         "vak-cli: la note " + note + " n'a pas pu \xC3\xAA" "tre \xC3\xA9" "crite : le mod\xC3\xA8" "le de note "
             + tool.File("Note_FR.rtf") + " ne produit rien : une note vide n'est pas \xC3\xA9" "crite\n"},
        {"note " + quoted + " " + Example("rectangle.vak") + " --lang 2",
         "vak-cli: the note " + note + " could not be written: the note template " + tool.File("Note_EN.rtf")
             + " produces nothing: an empty note is not written\n"},
        {"verify " + Example("rectangle.vak") + " --note " + quoted + " --lang 2",
         "vak-cli: the note " + note + " could not be written: the note template " + tool.File("Note_EN.rtf")
             + " produces nothing: an empty note is not written\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CliRun run = tool.Run(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        // The first and last "vak-cli:" fall at the same place, so the message is said once.
        EXPECT_EQ(run.out.find("vak-cli:"), run.out.rfind("vak-cli:")) << "one message";
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(note, bytes));
        // The earlier note keeps its bytes.
        EXPECT_EQ(bytes, "earlier note");
    }
    const std::string fresh = dir.File("fresh.rtf");
    // A note path that did not exist stays absent, both as RTF and as PDF.
    EXPECT_EQ(tool.Run("note \"" + fresh + "\" " + Example("rectangle.vak")).status, 2);
    EXPECT_FALSE(FileExists(fresh)) << "no empty file either";
    EXPECT_EQ(tool.Run("note \"" + dir.File("fresh.pdf") + "\" " + Example("rectangle.vak")).status, 2);
    EXPECT_FALSE(FileExists(dir.File("fresh.pdf"))) << "nor an empty PDF";
}

// A VAK.ini older than the Eurocode names no Eurocode 2 template: the tool starts and writes
// a BAEL note, and refuses the note of a project under Eurocode 2, saying which template is
// missing, rather than writing a BAEL note for it.
TEST(Cli, AnOlderVakIniRefusesOnlyTheEurocodeNote)
{
    // This VAK.ini lists one note template per language and none for Eurocode 2.
    const ToolWithTemplate tool("{\\rtf1 @=Projet@}", "[Keys]\r\n"
                                                      "Language1=Fran\xE7" "ais,VAK_FR.txt,Note_FR.rtf,Aide_FR.html\r\n"
                                                      "Language2=English,VAK_EN.txt,Note_EN.rtf,Help_EN.html\r\n");
    ASSERT_TRUE(tool.Sealed());
    TempDir dir;
    // The BAEL note is still written.
    EXPECT_NE(tool.Run("note \"" + dir.File("bael.rtf") + "\" " + Example("t-section.vak")).status, 2);
    EXPECT_TRUE(FileExists(dir.File("bael.rtf")));

    for (const char* note : {"eurocode.rtf", "eurocode.pdf"}) {
        SCOPED_TRACE(note);
        const CliRun run = tool.Run("note \"" + dir.File(note) + "\" " + Example("t-section.vak") +
                                    " --set Reglement=1 --lang 2");
        EXPECT_EQ(run.status, 2);
        const std::string message = "vak-cli: the note " + dir.File(note) + " could not be written: VAK.ini names "
                                    "no note template of the regulation Eurocode 2 (NF EN 1992-1-1/NA) for the "
                                    "language English: the note of this regulation is not written with the template "
                                    "of another (install the data files of this version of VAK again)\n";
        EXPECT_NE(run.out.find(message), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("vak-cli:"), run.out.rfind("vak-cli:")) << "one message";
        // Neither an RTF nor a PDF file is created.
        EXPECT_FALSE(FileExists(dir.File(note)));
    }
}

// Before the languages are loaded, the messages are English; a missing CRC list is said
// to be missing, a list that does not match the files is a corruption.
TEST(Cli, DataFilesThatCannotBeCheckedAreNamed)
{
    const ToolWithTemplate missing("{\\rtf1 @=Projet@}");
    ASSERT_TRUE(missing.Sealed());
    // Without VAK.crc, the tool stops before loading a language and gives its English message.
    std::filesystem::remove(missing.File("VAK.crc"));
    const CliRun run = missing.Run("verify " + Example("rectangle.vak"));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "vak-cli: Cannot find file " + missing.File("VAK.crc") + " !\n");

    const ToolWithTemplate changed("{\\rtf1 @=Projet@}");
    ASSERT_TRUE(changed.Sealed());
    // Appending to a template after sealing changes it, so the list no longer matches the files.
    std::ofstream(changed.File("Note_EN.rtf"), std::ios::app) << "changed";
    EXPECT_EQ(changed.Run("verify " + Example("rectangle.vak")).out, "vak-cli: crc file corruption !\n");
}

TEST(Cli, DiagramPrintsTheBoundariesAndTheLoads)
{
    // Without options, diagram writes CSV for both checks.
    const CliRun csv = Cli("diagram " + Example("i-section.vak"));
    ASSERT_EQ(csv.status, 0) << csv.out;
    std::istringstream lines(csv.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "check,curve,index,N,M,pivot_level,pivot_strain,pivot_limit,strain_top,strain_bottom,passed");
    std::map<std::string, int> rows;
    while (std::getline(lines, line)) {
        // The key is the first two fields, "check,curve", and rows are counted per key.
        const std::string key = line.substr(0, line.find(',', line.find(',') + 1));
        ++rows[key];
        // Ten commas per line give the eleven columns of the header.
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 10) << line;
    }
    for (const char* curve : {"fundamental,after", "fundamental,before", "accidental,after", "accidental,before"})
        EXPECT_GT(rows[curve], 20) << curve;
    // Each check has one load point.
    EXPECT_EQ(rows["fundamental,load"], 1);
    EXPECT_EQ(rows["accidental,load"], 1);

    // --check fundamental gives one diagram, and --json gives its JSON form.
    const CliRun json = Cli("diagram " + Example("i-section.vak") + " --check fundamental --json");
    ASSERT_EQ(json.status, 0);
    const nlohmann::json result = nlohmann::json::parse(json.out);
    ASSERT_EQ(result["diagrams"].size(), 1u);
    const nlohmann::json& diagram = result["diagrams"][0];
    EXPECT_EQ(diagram["check"], "fundamental");
    EXPECT_EQ(diagram["load"]["passed"], false) << "the I section fails";
    // Two curves, the second being the state before strengthening.
    ASSERT_EQ(diagram["curves"].size(), 2u);
    EXPECT_EQ(diagram["curves"][1]["state"], "before");
    const nlohmann::json& point = diagram["curves"][0]["points"][0];
    for (const char* key : {"N", "M", "pivot", "strainTop", "strainBottom"})
        EXPECT_TRUE(point.contains(key)) << key;
    EXPECT_EQ(point["strainTop"].get<double>(), -0.01) << "the tension end: every layer at 10 per mille";
    EXPECT_EQ(point["pivot"]["limit"], "minimum");
}

TEST(Cli, DiagramDrawsOneCheckAsSvg)
{
    TempDir dir;
    const std::string out = dir.File("diagram.svg");
    // --svg writes one check as a 1200 by 900 picture, with English texts under --lang 2.
    ASSERT_EQ(Cli("diagram " + Example("rectangle.vak") + " --check accidental --svg \"" + out + "\" --lang 2").status, 0);
    std::string svg;
    ASSERT_TRUE(ReadWholeFile(out, svg));
    EXPECT_NE(svg.find("viewBox=\"0 0 1200 900\""), std::string::npos);
    const std::string texts = TextsOf(svg);
    for (const char* text : {"Interaction diagram: Accidental ULS", "After strengthening", "Accidental ULS: passed",
                             "N (MN)", "M (MN.m)"})
        EXPECT_NE(texts.find(text), std::string::npos) << text;

    // A refused record gives no diagram; the status is 2 and the field is named.
    const CliRun refused = Cli("diagram " + Example("rectangle.vak") + " --set b=-1 --lang 2", true);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.out.find("b: outside the accepted range"), std::string::npos) << refused.out;
    // The folder given to --svg does not exist, so the command exits with 2.
    EXPECT_EQ(Cli("diagram --svg /no/such/folder/d.svg").status, 2);
}
