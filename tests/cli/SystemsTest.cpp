// vak-cli and the strengthening systems: the library listed, a system of it put into a
// project with --system, the system's fields set like any other, and a laminate project.
#include "BuiltLanguages.h"
#include "CliArguments.h"
#include "CliRunner.h"
#include "SystemsCommand.h"
#include "base/Cp1252.h"
#include "base/FileHelpers.h"
#include "fixtures/ScopedLocale.h"
#include "fixtures/ScopedVariable.h"
#include "fixtures/TempDir.h"
#include "project/CProjectData.h"
#include "project/ReinforcementLibrary.h"
#include "shell/Languages.h"
#include "shell/LibraryLoadText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Single quotes keep the shell from splitting or expanding the text, so paths and names with
// blanks or accents reach vak-cli as one argument.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// A user's data folder for the runs of a test: XDG_DATA_HOME points at it.
class DataHome {
public:
    // The folder holds no library file.
    DataHome() = default;
    // The folder holds a library of these systems.
    explicit DataHome(const std::vector<ReinforcementSystem>& systems)
    {
        // Each Add is expected to succeed; a failure is reported with the system's name.
        ReinforcementLibrary library;
        for (const ReinforcementSystem& system : systems)
            EXPECT_TRUE(library.Add(system)) << system.name;
        // The library file lives in VAK under the data folder, so that folder must exist before
        // Save.
        std::filesystem::create_directories(m_dir.Path() / "VAK");
        EXPECT_TRUE(library.Save(LibraryFile()));
    }
    std::string LibraryFile() const { return m_dir.File("VAK/systemes.ini"); }
    const TempDir& Dir() const { return m_dir; }

    // vak-cli with this data folder; standard error is mixed with the output when asked.
    CliRun Run(const std::string& arguments, bool withErrors = false) const
    {
        // Sending standard error to /dev/null leaves only the program's output in out, which the
        // JSON tests parse.
        return Shell(arguments + (withErrors ? " 2>&1" : " 2>/dev/null"));
    }
    // The same, keeping standard error alone in place of the output.
    CliRun Errors(const std::string& arguments) const { return Shell(arguments + " 2>&1 >/dev/null"); }

private:
    CliRun Shell(const std::string& arguments) const
    {
        // The assignment before the command sets XDG_DATA_HOME for this one run only. VAK_CLI is
        // the program's path, put in double quotes.
        return RunShell("XDG_DATA_HOME=" + Quoted(m_dir.Path().string()) + " \"" + VAK_CLI + "\" " + arguments);
    }

    // The temporary folder belongs to this object, and its path is what every run is given as its
    // data folder.
    TempDir m_dir;
};

// A carbon fabric of higher modulus than the built-in one, its approval's reference with a
// character of Windows-1252 beyond ASCII.
ReinforcementSystem HighModulusFabric()
{
    ReinforcementSystem s;
    s.name = "Tissu HM";
    s.kind = kFabricPlies;
    s.modulus = 230000.0;
    s.thickness = 0.00017;
    s.ruptureStrain = 0.008;
    s.ultimateFactor = 1.3;
    s.serviceStressLimit = 500.0;
    s.interfaceStressLimit = 1.5;
    s.anchorageLength = 0.15;
    // The approval holds a byte of Windows-1252 beyond ASCII. The listing test expects it
    // converted to UTF-8.
    s.approval = "ATEx n\xB0 2791";
    return s;
}

// A pultruded laminate, its name accented.
ReinforcementSystem Laminate()
{
    // Starting from the fabric keeps its factor, stress limits and anchorage, so only the name,
    // kind, modulus, thickness, strain and approval differ.
    ReinforcementSystem s = HighModulusFabric();
    // Names are kept in Windows-1252 as in the library, and the commands give them in UTF-8, as
    // Cp1252ToUtf8 does below.
    s.name = "Lamell\xE9 1.2";
    s.kind = kLaminateStrips;
    s.modulus = 165000.0;
    s.thickness = 0.0012;
    s.ruptureStrain = 0.012;
    s.approval = "AT 3/20-1004";
    return s;
}

// The number is written as nlohmann::json writes a double, so a value passed with --set matches
// the text the JSON output gives, with a point as the decimal separator.
std::string Number(double value) { return nlohmann::json(value).dump(); }

// The --set options that give a project every value of the system, field by field.
std::string SetEveryField(const ReinforcementSystem& s)
{
    // Texts go to the command line in UTF-8, and the kind goes as the integer of its enumerator.
    const std::pair<const char*, std::string> fields[] = {
        {"SystemeNom", Cp1252ToUtf8(s.name)},
        {"TypeRenfort", std::to_string(static_cast<int>(s.kind))},
        {"SystemeEf", Number(s.modulus)},
        {"SystemeEpaisseur", Number(s.thickness)},
        {"EpsFk", Number(s.ruptureStrain)},
        {"SystemeCoefAf", Number(s.ultimateFactor)},
        {"SystemeSigmaElsMax", Number(s.serviceStressLimit)},
        {"SystemeTauMax", Number(s.interfaceStressLimit)},
        {"SystemeAncrage", Number(s.anchorageLength)},
        {"SystemeReference", Cp1252ToUtf8(s.approval)}};
    std::string options;
    // Each field becomes its own quoted --set option, so the blanks and slashes of the name and
    // the approval stay inside one argument.
    for (const auto& [field, value] : fields)
        options += " --set " + Quoted(std::string(field) + "=" + value);
    return options;
}

// The system's values under the field names of the JSON output.
void ExpectSystemJson(const nlohmann::json& json, const ReinforcementSystem& s)
{
    // Strings are compared in UTF-8 and numbers for exact equality, so the output must carry each
    // double without loss.
    EXPECT_EQ(json["SystemeNom"], Cp1252ToUtf8(s.name));
    EXPECT_EQ(json["TypeRenfort"], static_cast<int>(s.kind));
    EXPECT_EQ(json["SystemeEf"], s.modulus);
    EXPECT_EQ(json["SystemeEpaisseur"], s.thickness);
    EXPECT_EQ(json["SystemeEpsFk"], s.ruptureStrain);
    EXPECT_EQ(json["SystemeCoefAf"], s.ultimateFactor);
    EXPECT_EQ(json["SystemeSigmaElsMax"], s.serviceStressLimit);
    EXPECT_EQ(json["SystemeTauMax"], s.interfaceStressLimit);
    EXPECT_EQ(json["SystemeAncrage"], s.anchorageLength);
    EXPECT_EQ(json["SystemeReference"], Cp1252ToUtf8(s.approval));
}

// The laminate fields of the rectangle: two strips of 50 mm, laid flat, no shear arrangement.
const char* const kLaminateLayout = " --set nAfi1=2 --set bAfi1=0.05 --set VAKDisposition=0 --set nAfi2=0";

} // namespace

TEST(Systems, ListTheBuiltInSystemThenTheUsers)
{
    const DataHome home({HighModulusFabric(), Laminate()});
    // Standard error is dropped, so the output must be the JSON list alone.
    const CliRun json = home.Run("systems --json");
    ASSERT_EQ(json.status, 0) << json.out;
    const nlohmann::json list = nlohmann::json::parse(json.out);
    // The built-in system plus the two in the library.
    ASSERT_EQ(list.size(), 3u);
    const ReinforcementSystem expected[] = {BuiltInSystem(), HighModulusFabric(), Laminate()};
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSystemJson(list[i], expected[i]);
        // The flag is true only for the first entry, the built-in system, which comes before the
        // library's systems in the library's order.
        EXPECT_EQ(list[i]["builtIn"], i == 0);
        // An unexpected extra key in an entry fails the test.
        EXPECT_EQ(list[i].size(), 11u) << "ten fields and the flag";
    }

    const CliRun text = home.Run("systems --lang 2");
    ASSERT_EQ(text.status, 0);
    // rfind from position 0 returns 0 only when the output starts with this text, so the built-in
    // system is listed first. Names are padded to a fixed column before each value.
    EXPECT_EQ(text.out.rfind("VAK (built in)\n  TypeRenfort         0 (fabric in plies)\n"
                             "  SystemeEf           105000 MPa\n  SystemeEpaisseur    0.00043 m\n",
                             0),
              0u)
        << text.out;
    // The laminate's block may appear anywhere after a line break. Its accented name and every
    // field with its unit are shown in UTF-8.
    EXPECT_NE(text.out.find("\nLamell\xC3\xA9 1.2\n  TypeRenfort         1 (laminate strips)\n"
                            "  SystemeEf           165000 MPa\n  SystemeEpaisseur    0.0012 m\n"
                            "  SystemeEpsFk        0.012\n  SystemeCoefAf       1.3\n"
                            "  SystemeSigmaElsMax  500 MPa\n  SystemeTauMax       1.5 MPa\n"
                            "  SystemeAncrage      0.15 m\n  SystemeReference    AT 3/20-1004\n"),
              std::string::npos)
        << text.out;
    // Without --lang the kind is named in the language the run starts in, which is not the text
    // that --lang 2 gives.
    EXPECT_NE(home.Run("systems").out.find("Tissu HM\n  TypeRenfort         0 (tissu en plis)\n"), std::string::npos)
        << "in the run's language";
    // The approval's Windows-1252 byte comes out as a two-byte UTF-8 sequence.
    EXPECT_NE(home.Run("systems").out.find("SystemeReference    ATEx n\xC2\xB0 2791\n"), std::string::npos)
        << "UTF-8 for the terminal";
}

// The listing of the library in process, under a locale whose decimal separator is a comma.
TEST(Systems, NumbersOfTheListHaveAPointWhateverTheLocale)
{
    const DataHome home({Laminate()});
    // ListSystems runs inside this process, so the data folder is given by setting the variable
    // here for the scope of the test.
    const ScopedVariable dataHome("XDG_DATA_HOME", home.Dir().Path().string());
    const BuiltLanguages english(2);
    ASSERT_TRUE(english.Loaded());
    // Under this locale the decimal separator is a comma, and the list must still write 0.0012
    // with a point.
    const ScopedLocale french(kFrenchLocale);
    ASSERT_TRUE(french.Active());
    CliArguments arguments;
    arguments.command = "systems";
    // Both calls share one error stream, so an error written by either of them fails the check
    // below.
    std::ostringstream text, json, errors;
    EXPECT_EQ(ListSystems(arguments, text, errors), 0);
    // The same arguments with only the JSON flag turned on.
    arguments.json = true;
    EXPECT_EQ(ListSystems(arguments, json, errors), 0);
    EXPECT_EQ(errors.str(), "");
    EXPECT_NE(text.str().find("  SystemeEpaisseur    0.0012 m\n  SystemeEpsFk        0.012\n"), std::string::npos)
        << text.str();
    EXPECT_NE(json.str().find("\"SystemeEpaisseur\": 0.0012,"), std::string::npos) << json.str();
}

// Without a library file the list holds the built-in system; without any data folder it
// does too, and says why.
TEST(Systems, WithoutUserSystemsTheBuiltInOneIsListed)
{
    const DataHome empty;
    // Standard error is mixed in, so the output parses as JSON only if a missing library file
    // prints no warning.
    const CliRun run = empty.Run("systems --json", true);
    EXPECT_EQ(run.status, 0);
    const nlohmann::json list = nlohmann::json::parse(run.out);
    ASSERT_EQ(list.size(), 1u);
    ExpectSystemJson(list[0], BuiltInSystem());

    // env -u removes XDG_DATA_HOME and HOME= leaves HOME empty, so no data folder can be found.
    // The merged warning must come first, right before the '[' that opens the JSON list.
    const CliRun homeless = RunShell("env -u XDG_DATA_HOME HOME= \"" VAK_CLI "\" systems --json --lang 2 2>&1");
    EXPECT_EQ(homeless.status, 0);
    EXPECT_EQ(homeless.out.rfind("vak-cli: the user's data folder is unknown (neither XDG_DATA_HOME nor HOME gives "
                                 "it): only the built-in system is available\n[",
                                 0),
              0u)
        << homeless.out;
}

// A library file that cannot be used stops the commands that read it, with the program's
// own message, and is left as it was.
TEST(Systems, ALibraryFileThatCannotBeUsedExitsWithTwo)
{
    const DataHome home({Laminate()});
    // The value of Ef is not a number, so the library refuses the file. It is written raw, with CR
    // LF line ends.
    const std::string bytes = "[Lamelle]\r\nType=1\r\nEf=beaucoup\r\n";
    ASSERT_TRUE(WriteFileAtomically(home.LibraryFile(), bytes));
    ReinforcementLibrary library;
    // The expected message is built from the library's own refusal, so the test follows whatever
    // wording LibraryLoadText gives.
    const LibraryLoadResult refused = library.Load(home.LibraryFile());
    ASSERT_FALSE(refused);
    const BuiltLanguages english(2);
    ASSERT_TRUE(english.Loaded());
    const std::string message = "vak-cli: " + Cp1252ToUtf8(LibraryLoadText(refused, home.LibraryFile())) + "\n";
    // Listing, verify with --system and batch with --system are the three commands here that read
    // the library.
    const std::string commands[] = {"systems --lang 2", "verify --lang 2 " + Example("rectangle.vak") + " --system VAK",
                                    "batch --lang 2 --jsonl " + Example("rectangle.vak") + " --system VAK"};
    for (const std::string& arguments : commands) {
        SCOPED_TRACE(arguments);
        // Errors keeps only standard error, so the comparison covers the message alone, and the
        // output is thrown away.
        const CliRun run = home.Errors(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, message);
    }
    std::string after;
    ASSERT_TRUE(ReadWholeFile(home.LibraryFile(), after));
    // The bytes read back are those written, so the refusal does not rewrite or repair the file.
    EXPECT_EQ(after, bytes);
}

// --system gives every command the same project as the system's fields set one by one.
TEST(Systems, TheSystemOptionSetsEveryFieldOfTheSystem)
{
    const DataHome home({HighModulusFabric(), Laminate()});
    const std::string svg = home.Dir().File("section.svg");
    const std::string svgBySet = home.Dir().File("section-set.svg");
    const std::string loads = home.Dir().Write("loads.csv", "MG2,MQ2\n0.02,0.01\n0.05,0.03\n");
    struct Case {
        const char* name;
        ReinforcementSystem system;
        std::string command; // the project and the options of the run
        std::string layout;  // fields set after the system
    };
    const Case cases[] = {
        {"verify a fabric", HighModulusFabric(), "verify --json " + Example("t-section.vak"), ""},
        {"determine a fabric", HighModulusFabric(), "determine --json " + Example("rectangle.vak"), ""},
        {"verify a laminate", Laminate(), "verify --json " + Example("rectangle.vak"), kLaminateLayout},
        {"diagram of a laminate", Laminate(), "diagram --csv " + Example("rectangle.vak"), kLaminateLayout},
        {"batch of a fabric", HighModulusFabric(),
         "batch --jsonl " + Example("rectangle.vak") + " " + Example("t-section.vak"), ""},
        {"batch of a load case table", HighModulusFabric(),
         "batch --determine --csv --cases " + Quoted(loads) + " " + Example("t-section.vak"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = Quoted(Cp1252ToUtf8(c.system.name));
        // The run with --system and the run with every field set by hand both receive the same
        // layout options after the system.
        const CliRun chosen = home.Run(c.command + " --system " + name + c.layout);
        const CliRun set = home.Run(c.command + SetEveryField(c.system) + c.layout);
        // Status 2 is excluded because two refusals could give equal outputs without the system
        // being applied.
        EXPECT_NE(chosen.status, 2) << chosen.out;
        EXPECT_EQ(chosen.status, set.status);
        EXPECT_EQ(chosen.out, set.out);
        // A third run without the system must differ, so the equality above cannot come from the
        // system having no effect.
        EXPECT_NE(chosen.out, home.Run(c.command + c.layout).out) << "the system changes the results";
    }
    // draw writes an SVG file instead of printing, so the two drawings are read back and compared
    // byte for byte, in both modes.
    for (const char* mode : {"section", "fabric"}) {
        SCOPED_TRACE(mode);
        const std::string draw = std::string(" --mode ") + mode + " " + Example("t-section.vak");
        EXPECT_EQ(home.Run("draw " + Quoted(svg) + draw + " --system 'Tissu HM'").status, 0);
        EXPECT_EQ(home.Run("draw " + Quoted(svgBySet) + draw + SetEveryField(HighModulusFabric())).status, 0);
        std::string drawn, drawnBySet;
        ASSERT_TRUE(ReadWholeFile(svg, drawn) && ReadWholeFile(svgBySet, drawnBySet));
        EXPECT_EQ(drawn, drawnBySet);
    }
}

TEST(Systems, TheValuesSetChangeTheChosenSystem)
{
    const DataHome home({HighModulusFabric()});
    // --set appears before --system on the command line, and the value it sets still wins over the
    // system's modulus.
    const CliRun run =
        home.Run("verify --json " + Example("t-section.vak") + " --set SystemeEf=200000 --system 'Tissu HM'");
    ASSERT_NE(run.status, 2) << run.out;
    ReinforcementSystem expected = HighModulusFabric();
    expected.modulus = 200000.0;
    ExpectSystemJson(nlohmann::json::parse(run.out)["System"], expected);
    // With the library present, runs of verify and determine that name no system keep the built-in
    // one.
    ExpectSystemJson(nlohmann::json::parse(home.Run("verify --json " + Example("t-section.vak")).out)["System"],
                     BuiltInSystem());
    ExpectSystemJson(nlohmann::json::parse(home.Run("determine --json " + Example("t-section.vak")).out)["System"],
                     BuiltInSystem());
}

TEST(Systems, AnUnknownNameExitsWithTwoAndNamesTheSystemsKnown)
{
    const DataHome home({HighModulusFabric(), Laminate()});
    const std::string out = home.Dir().File("out");
    const std::string commands[] = {"verify", "determine", "diagram", "save " + Quoted(out + ".vak"),
                                    "note " + Quoted(out + ".rtf"), "draw " + Quoted(out + ".svg"), "batch --jsonl"};
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        // A prefix, a different case and the name without its accent each fail, so a name must
        // match exactly. The message lists the built-in system first, then the library's.
        for (const char* name : {"Tissu", "tissu hm", "Lamelle 1.2"}) {
            // Passing true mixes standard error into out, where the message is expected.
            const CliRun run = home.Run(command + " --lang 2 " + Example("rectangle.vak") + " --system '" + name + "'", true);
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, std::string("vak-cli: there is no strengthening system named ") + name
                                   + "; the systems known are: VAK, Tissu HM, Lamell\xC3\xA9 1.2\n");
        }
    }
    // None of the three output files exists after the refusals, so no command writes before the
    // name is checked.
    EXPECT_FALSE(std::filesystem::exists(out + ".vak") || std::filesystem::exists(out + ".rtf")
                 || std::filesystem::exists(out + ".svg"))
        << "nothing written";
}

// A saved project carries its system: it opens with the same results where the library
// does not hold that system.
TEST(Systems, ASavedProjectKeepsItsSystemWithoutTheLibrary)
{
    const DataHome home({Laminate()});
    const std::string saved = home.Dir().File("laminate.vak");
    const std::string project = Example("rectangle.vak") + " --system 'Lamell\xC3\xA9 1.2'" + kLaminateLayout;
    // save writes the project with the laminate's fields and the layout.
    ASSERT_EQ(home.Run("save " + Quoted(saved) + " " + project).status, 0);
    CProjectData reread;
    ASSERT_TRUE(reread.Load(saved));
    // The system read back from the saved file equals the laminate, field by field.
    EXPECT_EQ(SystemOf(reread), Laminate());

    // This second data folder has no library, so the reopened project can only take its system
    // from the file.
    const DataHome elsewhere;
    const CliRun reopened = elsewhere.Run("verify --json " + Quoted(saved));
    const CliRun original = home.Run("verify --json " + project);
    ASSERT_NE(original.status, 2) << original.out;
    EXPECT_EQ(reopened.status, original.status);
    EXPECT_EQ(reopened.out, original.out) << "the same verdicts and figures, bit for bit";
    ExpectSystemJson(nlohmann::json::parse(reopened.out)["System"], Laminate());
}

// The system's fields are columns of a load case table like any field: a row gives what
// the same values set on the command line give.
TEST(Systems, BatchColumnsSetTheSystem)
{
    // No library here: the system comes only from the table's columns. Row one gives the
    // laminate's values with its layout, row two a fabric with three plies.
    const DataHome home;
    const std::string cases = home.Dir().Write("cases.csv",
                                               "TypeRenfort,SystemeEf,SystemeEpaisseur,SystemeEpsFk,nAfi1,bAfi1,"
                                               "VAKDisposition,nAfi2\n"
                                               "1,165000,0.0012,0.012,2,0.05,0,0\n"
                                               "0,230000,0.00017,0.008,3,0.3,0,0\n");
    const CliRun table = home.Run("batch --jsonl --cases " + Quoted(cases) + " " + Example("rectangle.vak"));
    std::vector<nlohmann::json> rows;
    std::istringstream lines(table.out);
    // Each line of the JSON Lines output is one case's object.
    for (std::string line; std::getline(lines, line);)
        rows.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(rows.size(), 2u) << table.out;
    const char* const sets[] = {
        " --set TypeRenfort=1 --set SystemeEf=165000 --set SystemeEpaisseur=0.0012 --set SystemeEpsFk=0.012"
        " --set nAfi1=2 --set bAfi1=0.05 --set VAKDisposition=0 --set nAfi2=0",
        " --set TypeRenfort=0 --set SystemeEf=230000 --set SystemeEpaisseur=0.00017 --set SystemeEpsFk=0.008"
        " --set nAfi1=3 --set bAfi1=0.3 --set VAKDisposition=0 --set nAfi2=0"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(sets[i]);
        nlohmann::json row = nlohmann::json::parse(home.Run("batch --jsonl " + Example("rectangle.vak") + sets[i]).out);
        // The single run names its file and the table row names its line, and these are the only
        // keys removed before the two objects are compared.
        row.erase("file");
        rows[i].erase("line");
        EXPECT_EQ(rows[i], row);
        const CliRun verified = home.Run("verify --json " + Example("rectangle.vak") + sets[i]);
        const nlohmann::json verification = nlohmann::json::parse(verified.out);
        // The row's result follows verify's exit status: 0 gives "passed", anything else "failed".
        EXPECT_EQ(rows[i]["result"], verified.status == 0 ? "passed" : "failed");
        EXPECT_EQ(rows[i]["MmaxElu"], verification["EluFundamentalAfter"]["MmaxElu"]);
        // The modulus reported by verify is the value the row set.
        EXPECT_EQ(verification["System"]["SystemeEf"], i == 0 ? 165000.0 : 230000.0);
    }
    EXPECT_NE(rows[0]["MmaxElu"], rows[1]["MmaxElu"]) << "the columns reach the calculation";
}

// Laminate strips through the command line: laid flat they are verified; a wrapping shear
// arrangement of laminates is refused.
TEST(Systems, ALaminateProjectIsVerifiedAndItsWrappingRefused)
{
    // The laminate's values are set field by field, with no library, then the flat layout of
    // kLaminateLayout.
    const std::string laminate = "verify --json " + Example("rectangle.vak")
                                 + " --set TypeRenfort=1 --set SystemeEf=165000 --set SystemeEpaisseur=0.0012"
                                   " --set EpsFk=0.012"
                                 + kLaminateLayout;
    const DataHome home;
    const CliRun verified = home.Run(laminate);
    // 0 or 1 is a verdict, pass or fail. 2 would mean the input was refused.
    ASSERT_TRUE(verified.status == 0 || verified.status == 1) << verified.out;
    const nlohmann::json result = nlohmann::json::parse(verified.out);
    EXPECT_EQ(result["System"]["TypeRenfort"], 1);
    // No input problem is reported for strips laid flat.
    EXPECT_FALSE(result.contains("InputProblems"));
    // Two strips of 50 mm by 1.2 mm side by side: one layer 0.1 m wide, 120 mm2.
    EXPECT_DOUBLE_EQ(result["FabricLayers"][0]["width"].get<double>(), 0.1);
    // The area is the layer's width times the strip's thickness.
    EXPECT_DOUBLE_EQ(result["FabricLayers"][0]["area"].get<double>(), 0.1 * 0.0012);
    EXPECT_TRUE(result["GoverningRatio"].is_number());

    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        const BuiltLanguages languages(language);
        ASSERT_TRUE(languages.Loaded());
        // The last --set replaces the layout's VAKDisposition=0 with 1, the wrapping arrangement,
        // which must be refused.
        const CliRun wrapped = home.Errors(laminate + " --lang " + std::to_string(language) + " --set VAKDisposition=1");
        EXPECT_EQ(wrapped.status, 2);
        // The refusal is the loaded language's text 487, converted to UTF-8, for both languages 1
        // and 2.
        EXPECT_EQ(wrapped.out, "vak-cli: " + Cp1252ToUtf8(GetText(487)) + "\n");
    }
}
