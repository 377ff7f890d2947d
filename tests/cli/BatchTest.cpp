// vak-cli batch end to end: many projects, or one project under a table of load cases,
// their rows in JSON Lines or CSV, the bad ones named, the exit status of the whole.
#include "CliRunner.h"
#include "fixtures/TempDir.h"
#include "base/FileHelpers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits the text at each newline. A final newline adds no empty element, but an empty line inside
// the text does: "a\n\nb\n" gives {"a", "", "b"}.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Parses every line as one JSON value. A line that is not JSON, an empty one included, makes
// nlohmann::json::parse throw, so the batch's JSON Lines output must hold no blank line.
std::vector<nlohmann::json> JsonLines(const std::string& text)
{
    std::vector<nlohmann::json> rows;
    for (const std::string& line : Lines(text))
        rows.push_back(nlohmann::json::parse(line));
    return rows;
}

// The fields of a CSV line whose values hold no quotes.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream stream(line);
    // std::getline with ',' yields the fields between commas but drops the empty field that
    // follows a final comma.
    for (std::string field; std::getline(stream, field, ',');)
        fields.push_back(field);
    // The empty last field is added by hand, so "4,error," gives three fields. A CSV row whose
    // error cell is empty ends in a comma and still counts every column.
    if (!line.empty() && line.back() == ',')
        fields.emplace_back();
    return fields;
}

// Wraps a path in double quotes so that a path with spaces stays one word on the shell command
// line that the runner builds.
std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// A table of the load fields added after strengthening, around the T section's own.
std::string LoadTable(int rows)
{
    // The header names three load columns, and each row follows it in that order.
    std::string table = "MG2,MQ2,VG2\n";
    for (int i = 0; i < rows; ++i)
        table += std::to_string(0.02 * (i % 9)) + "," + std::to_string(0.01 * (i % 7)) + "," + std::to_string(0.02 * (i % 5)) + "\n";
    return table;
}

// The 34 columns of the CSV header of a verification batch over project files. A batch over a
// table of cases writes "line" in place of "file", and the error message is the last column.
const char* const kVerificationColumns =
    "file,result,ELS,ELUFundamental,Shear,ELUAccidental,N2Els,M2Els,M2minEls,M2maxEls,NElu,MElu,MminElu,MmaxElu,"
    "VElu,Afsf,AfsfLaid,NEluA,MEluA,MminEluA,MmaxEluA,ElsConcreteRatio,ElsSteelRatio,ElsFabricRatio,"
    "ElsMomentRatio,EluMomentRatio,EluInterfaceRatio,EluAMomentRatio,EluAInterfaceRatio,ShearRatio,"
    "ShearFabricMaximumRatio,ShearFabricLaidRatio,GoverningRatio,error";

} // namespace

// Each case runs several projects in one batch and checks one row per operand in operand order,
// the exit status of the whole and what reaches standard error.
TEST(Batch, ProjectFilesGiveOneRowEachInTheirOrder)
{
    TempDir dir;
    const std::string errors = dir.File("errors.txt");
    // status is the expected exit status: 0 when every row passed, 1 when one failed, 2 when one
    // is an error. The third case holds a failed row and an error row and expects 2.
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::vector<const char*> results;
        int status;
    };
    const Case cases[] = {
        {"every section passes", {Example("rectangle.vak"), Example("t-section.vak")}, {"passed", "passed"}, 0},
        {"the I section fails", {Example("rectangle.vak"), Example("i-section.vak"), Example("t-section.vak")},
         {"passed", "failed", "passed"}, 1},
        {"a file that cannot be read is a row too",
         {Example("i-section.vak"), Quoted(dir.File("missing.vak")), Example("t-section.vak")},
         {"failed", "error", "passed"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each file is appended as given, already quoted, after the options.
        std::string arguments = "batch --jsonl";
        for (const std::string& file : c.files)
            arguments += " " + file;
        // The same errors file is truncated by each run's redirection, so it holds only the
        // current case's standard error.
        const CliRun run = CliWithErrorsIn(arguments, errors);
        EXPECT_EQ(run.status, c.status) << run.out;
        const std::vector<nlohmann::json> rows = JsonLines(run.out);
        ASSERT_EQ(rows.size(), c.results.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]["result"], c.results[i]) << rows[i];
            // The row names its file unquoted, while the case holds the quoted form passed to the
            // shell, so the quotes are added back before comparing. Matching index by index also
            // checks that the rows keep the order of the operands.
            EXPECT_EQ("\"" + rows[i]["file"].get<std::string>() + "\"", c.files[i]) << "in the order given";
        }
        std::string messages;
        ASSERT_TRUE(ReadWholeFile(errors, messages));
        // Standard error is empty exactly when no row is an error, so a failed check writes
        // nothing there.
        EXPECT_EQ(messages.empty(), c.status != 2) << messages;
    }
    // After the loop, the file holds the messages of the last case, the one with the missing
    // project.
    std::string messages;
    ASSERT_TRUE(ReadWholeFile(errors, messages));
    // The path appears twice: once as the name of the row's file, and once inside the reading
    // error. The text is French because no --lang is given.
    EXPECT_EQ(messages, "vak-cli: " + dir.File("missing.vak") + ": impossible de lire le fichier de projet "
                            + dir.File("missing.vak") + " : Fichier ou dossier introuvable\n")
        << "the file and its cause, in the run's language";
}

// For each example, a batch row must carry the same verdicts and figures that the verify and
// determine commands print as JSON for that project alone.
TEST(Batch, RowsHoldWhatTheSingleCommandsFind)
{
    for (const char* example : {"rectangle.vak", "t-section.vak", "i-section.vak"}) {
        SCOPED_TRACE(example);
        const nlohmann::json verified = nlohmann::json::parse(Cli("verify " + Example(example) + " --json").out);
        const nlohmann::json row = JsonLines(Cli("batch --jsonl " + Example(example)).out).at(0);
        // The row's result is "passed" exactly when verify's bVerifOk is 1.
        EXPECT_EQ(row["result"] == "passed", verified["bVerifOk"] == 1);
        const nlohmann::json& service = verified["ElsAfter"];
        const nlohmann::json& fundamental = verified["EluFundamentalAfter"];
        const nlohmann::json& accidental = verified["EluAccidentalAfter"];
        // The row holds booleans where verify's JSON holds the integer flags bOk and bShearOk, so
        // each flag is compared with 1 first.
        EXPECT_EQ(row["ELS"], service["bOk"] == 1);
        EXPECT_EQ(row["ELUFundamental"], fundamental["bOk"] == 1);
        EXPECT_EQ(row["Shear"], fundamental["bShearOk"] == 1);
        EXPECT_EQ(row["ELUAccidental"], accidental["bOk"] == 1);
        for (const char* key : {"N2Els", "M2Els", "M2minEls", "M2maxEls"})
            EXPECT_EQ(row[key], service[key]) << key;
        for (const char* key : {"NElu", "MElu", "MminElu", "MmaxElu", "VElu", "Afsf"})
            EXPECT_EQ(row[key], fundamental[key]) << key;
        // The accidental figures share their names with the fundamental ones, so the row gives
        // them an "A" suffix: the NElu of EluAccidentalAfter is the row's NEluA.
        for (const char* key : {"NElu", "MElu", "MminElu", "MmaxElu"})
            EXPECT_EQ(row[std::string(key) + "A"], accidental[key]) << key;

        const nlohmann::json determined = nlohmann::json::parse(Cli("determine " + Example(example) + " --json").out);
        const nlohmann::json area = JsonLines(Cli("batch --determine --jsonl " + Example(example)).out).at(0);
        const double largest = determined["Af_max"];
        // When determine reports a negative Af_max, the row must hold null there; otherwise it
        // holds the same number.
        EXPECT_EQ(area["Af_max"], largest < 0 ? nlohmann::json() : nlohmann::json(largest));
        // "area found" in the row matches StatusDetElu 2 in determine's JSON. Only in that state
        // is AfElu compared with the area of the first layer.
        EXPECT_EQ(area["ELUFundamental"] == "area found", determined["StatusDetElu"] == 2);
        if (determined["StatusDetElu"] == 2) {
            EXPECT_EQ(area["AfElu"], determined["SolDetElu"]["AreaLayer"][0]);
        }
    }
}

// Each table line is one case. A bad line gives an error row with its line number and a message on
// standard error, the other lines still run, and the whole batch exits with 2.
TEST(Batch, BadRowsAreNamedWithTheirLineAndTheOthersRun)
{
    TempDir dir;
    const std::string cases = dir.Write("cases.csv",
                                        "MG2,MQ2,fc\n"
                                        "0.05,0.02,30\n"  // 2: passes
                                        "0.05,abc,30\n"   // 3: unreadable
                                        "\n"
                                        "0.05,0.02\n"     // 5: a value short
                                        "0.05,0.02,-1\n"  // 6: refused by the plausibility check
                                        "2,2,30\n");      // 7: fails
    const std::string errors = dir.File("errors.txt");
    // --lang 2 makes the row errors and the messages English.
    const CliRun run = CliWithErrorsIn("batch --jsonl --lang 2 --cases " + Quoted(cases) + " " + Example("t-section.vak"), errors);
    EXPECT_EQ(run.status, 2);
    struct Row { int line; const char* result; const char* error; };
    const Row expected[] = {
        {2, "passed", nullptr},
        {3, "error", "unreadable value 'abc' for field MQ2"},
        {5, "error", "number of values: 2, of columns: 3"},
        {6, "error", "fc: outside the accepted range"},
        {7, "failed", nullptr},
    };
    const std::vector<nlohmann::json> rows = JsonLines(run.out);
    ASSERT_EQ(rows.size(), std::size(expected)) << run.out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].line);
        EXPECT_EQ(rows[i]["line"], expected[i].line);
        EXPECT_EQ(rows[i]["result"], expected[i].result);
        if (expected[i].error) {
            // rfind(prefix, 0) == 0 tests that the error starts with the expected text, because a
            // message may go on past it.
            EXPECT_EQ(rows[i]["error"].get<std::string>().rfind(expected[i].error, 0), 0u) << rows[i];
            // An error row carries no calculated figure; MElu serves as the sample.
            EXPECT_FALSE(rows[i].contains("MElu")) << "no figure for a case not calculated";
        } else {
            EXPECT_FALSE(rows[i].contains("error"));
        }
    }
    std::string messages;
    ASSERT_TRUE(ReadWholeFile(errors, messages));
    const std::vector<std::string> lines = Lines(messages);
    // There is one message line per error row, three here, each prefixed with "path:line:".
    ASSERT_EQ(lines.size(), 3u) << messages;
    EXPECT_EQ(lines[0], "vak-cli: " + cases + ":3: unreadable value 'abc' for field MQ2");
    EXPECT_EQ(lines[1], "vak-cli: " + cases + ":5: number of values: 2, of columns: 3");
    EXPECT_EQ(lines[2].rfind("vak-cli: " + cases + ":6: fc: outside the accepted range", 0), 0u) << lines[2];

    // "--cases -" reads the table from standard input, fed here by the shell's redirection. The
    // rows must match the file run byte for byte, and the messages name "stdin" in place of the
    // path.
    const CliRun piped =
        CliWithErrorsIn("batch --jsonl --lang 2 --cases - " + Example("t-section.vak") + " < " + Quoted(cases), errors);
    EXPECT_EQ(piped.status, 2);
    EXPECT_EQ(piped.out, run.out) << "the table from standard input";
    ASSERT_TRUE(ReadWholeFile(errors, messages));
    EXPECT_EQ(Lines(messages).at(0), "vak-cli: stdin:3: unreadable value 'abc' for field MQ2");
    // /dev/stdin is given as an ordinary path and must give the same rows.
    const CliRun device =
        Cli("batch --jsonl --lang 2 --cases /dev/stdin " + Example("t-section.vak") + " < " + Quoted(cases));
    EXPECT_EQ(device.out, run.out) << "standard input by its device name";
}

// A column of a derived value is told of once, and its cells replaced; a case whose shape
// no longer offers the arrangement is calculated with none, and said with its line.
TEST(Batch, DerivedColumnsAreReplacedAndSaidOnce)
{
    TempDir dir;
    // Both cases set zf, a value the program derives. The first keeps SectionType 1; the second
    // sets 0 and so changes the shape.
    const std::string cases = dir.Write("cases.csv",
                                        "zf,SectionType\n"
                                        "7,1\n"
                                        "9,0\n");
    const std::string errors = dir.File("errors.txt");
    const CliRun run = CliWithErrorsIn("batch --jsonl --lang 2 --cases " + Quoted(cases) + " " + Example("t-section.vak"), errors);
    const std::vector<nlohmann::json> rows = JsonLines(run.out);
    ASSERT_EQ(rows.size(), 2u) << run.out;
    // The same project run as a file gives the reference row.
    const CliRun file = Cli("batch --jsonl " + Example("t-section.vak"));
    nlohmann::json unchanged = JsonLines(file.out).at(0);
    // The file row and the table row differ only in their naming key, "file" against "line". Each
    // is removed so the rows can be compared whole.
    unchanged.erase("file");
    nlohmann::json first = rows[0];
    first.erase("line");
    EXPECT_EQ(first, unchanged) << "the zf of the table plays no part";
    // The second case is still calculated, without the arrangement, rather than turned into an
    // error row.
    EXPECT_NE(rows[1]["result"], "error");
    std::string messages;
    ASSERT_TRUE(ReadWholeFile(errors, messages));
    EXPECT_EQ(Lines(messages), (std::vector<std::string>{
                                   "vak-cli: zf is derived (from the shear arrangement and the section): the value set "
                                   "is replaced",
                                   "vak-cli: " + cases + ":3: VAKDisposition: this shear arrangement is not offered "
                                   "for this section: none is kept.",
                               }));
}

// Rows must come out in table order and with the same bytes whatever the thread count, for both
// commands and both formats.
TEST(Batch, TheNumberOfThreadsDoesNotChangeTheOutput)
{
    TempDir dir;
    // Sixty load rows are followed by a bad one with "x" under MQ2, so every run exits with 2.
    const std::string cases = Quoted(dir.Write("cases.csv", LoadTable(60) + "0.1,x,0\n"));
    // The empty mode is the default, CSV.
    for (const char* mode : {"", "--determine ", "--jsonl ", "--determine --jsonl "}) {
        SCOPED_TRACE(mode);
        const std::string arguments = std::string("batch ") + mode + "--cases " + cases + " " + Example("t-section.vak");
        const CliRun one = Cli(arguments + " --jobs 1");
        const CliRun four = Cli(arguments + " --jobs 4");
        EXPECT_EQ(one.status, 2) << "the last row is bad";
        EXPECT_EQ(four.status, one.status);
        // 61 rows in all: CSV adds a header line, making 62, while JSON Lines has none, leaving
        // 61.
        EXPECT_EQ(Lines(one.out).size(), std::string(mode).find("jsonl") == std::string::npos ? 62u : 61u);
        EXPECT_EQ(four.out, one.out);
    }
}

TEST(Batch, CsvAndJsonLinesHoldTheSameColumns)
{
    TempDir dir;
    const std::string cases = Quoted(dir.Write("cases.csv", "MG2,Projet\n0.05,\"Pont, travée 2\"\n0.05,x\nx,y\n"));
    const std::string project = Example("t-section.vak");
    const CliRun csv = Cli("batch --csv --cases " + cases + " " + project);
    const CliRun jsonl = Cli("batch --jsonl --cases " + cases + " " + project);
    const std::vector<std::string> lines = Lines(csv.out);
    const std::vector<nlohmann::json> rows = JsonLines(jsonl.out);
    // CSV holds a header plus three rows; JSON Lines holds the three rows.
    ASSERT_EQ(lines.size(), 4u) << csv.out;
    ASSERT_EQ(rows.size(), 3u) << jsonl.out;
    std::string header = kVerificationColumns;
    // "file" is four characters long and is replaced by "line" for a table batch.
    header.replace(0, 4, "line");
    EXPECT_EQ(lines[0], header);
    // 34 column names, with error last.
    const std::vector<std::string> columns = Fields(header);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // The plain split is enough here: no output cell holds a quoted comma, since Projet is not
        // a column of the output.
        const std::vector<std::string> values = Fields(lines[i + 1]);
        ASSERT_EQ(values.size(), columns.size()) << lines[i + 1];
        // k + 1 < size leaves out the last column, the error, whose text is checked on its own
        // below.
        for (std::size_t k = 0; k + 1 < columns.size(); ++k) {
            const nlohmann::json& value = rows[i].contains(columns[k]) ? rows[i][columns[k]] : nlohmann::json();
            // A key missing from the JSON row is an empty CSV cell. A string is written bare, and
            // anything else as its JSON text: true stays "true" and 0.5 stays "0.5".
            const std::string expected = value.is_null() ? "" : value.is_string() ? value.get<std::string>() : value.dump();
            EXPECT_EQ(values[k], expected) << columns[k];
        }
    }
    EXPECT_EQ(lines[3], "4,error" + std::string(columns.size() - 2, ',') + "valeur illisible 'x' pour le champ MG2")
        << "in the language of the run";
    EXPECT_EQ(rows[2].size(), 3u) << "an error row holds its line, its result and the error: " << rows[2];

    const CliRun files = Cli("batch " + project);
    // Without --jsonl the batch writes CSV, headed with "file" for project files.
    EXPECT_EQ(Lines(files.out).at(0), kVerificationColumns) << "CSV unless --jsonl";
    const CliRun determined = Cli("batch --determine " + project);
    // A determine batch has its own ten columns.
    EXPECT_EQ(Lines(determined.out).at(0), "file,result,ELS,AfEls,ELUFundamental,AfElu,ELUAccidental,AfEluA,Af_max,error");
}

// Batches that run exit with 0 or 1. Each mistake found before the first case exits with 2, gives
// a message and prints no header.
TEST(Batch, ExitStatusAndWhatStopsABatchBeforeItStarts)
{
    TempDir dir;
    // Both MG2 values pass on the T section; in the failing table, 3 makes the second case fail
    // and the status 1.
    const std::string passing = Quoted(dir.Write("passing.csv", "MG2\n0\n0.05\n"));
    const std::string failing = Quoted(dir.Write("failing.csv", "MG2\n0\n3\n"));
    const std::string misspelt = Quoted(dir.Write("misspelt.csv", "Mg2\n0\n"));
    // A header followed by an empty line holds no case.
    const std::string headerOnly = Quoted(dir.Write("header-only.csv", "MG2,MQ2\n\n"));
    const std::string project = Example("t-section.vak");
    // rows says whether a header is expected in the output; only the batches that start write one.
    struct Case { std::string arguments; int status; std::string message; bool rows; };
    // The refusals are: a bad --set, an unknown field, a misspelt column, a missing table or
    // project, an output folder that does not exist, --jobs outside 1 to 256, an empty table, a
    // folder as the table, and two projects with --cases. The output message is matched only up to
    // ": " because the system's reason follows it.
    const Case cases[] = {
        {"batch --cases " + passing + " " + project, 0, "", true},
        {"batch --cases " + failing + " " + project, 1, "", true},
        {"batch --cases " + failing + " " + project + " --set MG2=x", 2, "valeur illisible 'x' pour le champ MG2", false},
        {"batch " + project + " --set width=1", 2, "champ inconnu width", false},
        {"batch --cases " + misspelt + " " + project, 2, ":1: colonne inconnue 'Mg2'", false},
        {"batch --cases " + Quoted(dir.File("none.csv")) + " " + project, 2,
         "impossible de lire la table des cas de charge " + dir.File("none.csv") + " : Fichier ou dossier introuvable",
         false},
        {"batch --cases " + passing + " " + Quoted(dir.File("none.vak")), 2,
         "impossible de lire le fichier de projet " + dir.File("none.vak") + " : Fichier ou dossier introuvable", false},
        {"batch " + project + " --output " + Quoted(dir.File("no/such/folder/out.csv")), 2,
         "impossible d'écrire les résultats " + dir.File("no/such/folder/out.csv") + " : ", false},
        {"batch --jobs 0 " + project, 2, "--jobs needs a number of threads from 1 to 256, not 0", false},
        {"batch --jobs 50000 " + project, 2, "--jobs needs a number of threads from 1 to 256, not 50000", false},
        {"batch --cases " + headerOnly + " " + project, 2, "aucun cas dans la table (arrêt après 0 lignes)", false},
        {"batch --cases " + Quoted(dir.Path().string()) + " " + project, 2, "C'est un dossier, non un fichier", false},
        {"batch --cases " + passing + " " + project + " " + project, 2, "batch --cases takes one project file", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        // Standard error is mixed into the output, so the message and any header are searched in
        // the same text.
        const CliRun run = Cli(c.arguments, true);
        EXPECT_EQ(run.status, c.status) << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        // ",result," appears only in a header line.
        EXPECT_EQ(run.out.find(",result,") != std::string::npos, c.rows) << "a header, and rows: " << run.out;
    }
}

// --set applies to every project of the batch, and --output takes the rows away from standard
// output.
TEST(Batch, SettingsHoldForEveryCaseAndOutputGoesToAFile)
{
    TempDir dir;
    const std::string out = dir.File("rows.jsonl");
    // MQ2 = 3 is set once and holds for both projects.
    const CliRun run = Cli("batch --jsonl --output " + Quoted(out) + " --set MQ2=3 " + Example("rectangle.vak") + " "
                           + Example("t-section.vak"));
    // Both sections fail and none is an error, so the status is 1.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "") << "the rows go to the file alone";
    std::string text;
    ASSERT_TRUE(ReadWholeFile(out, text));
    const std::vector<nlohmann::json> rows = JsonLines(text);
    ASSERT_EQ(rows.size(), 2u);
    for (const nlohmann::json& row : rows)
        EXPECT_EQ(row["result"], "failed") << "MQ2 = 3 MN.m breaks both sections: " << row;
}

// --output is created before the first case runs and replaces the old file only when the
// batch completes: a bad path costs no work, and a batch that stops keeps the old file and
// says how far it went. Nothing else is left in the folder.
TEST(Batch, OutputIsReplacedOnlyByACompleteBatch)
{
    TempDir dir;
    const std::string project = Example("t-section.vak");
    // Three load rows and a bad fourth row: a complete batch writes a header and four rows.
    const std::string cases = Quoted(dir.Write("cases.csv", LoadTable(3) + "0.1,x,0\n"));
    const std::string missing = Quoted(dir.File("no/such/folder/out.csv"));
    // The output folder does not exist, so the batch must stop before reading any case; the
    // message of the bad row must be absent from the output.
    const CliRun refused = Cli("batch --lang 2 --cases " + cases + " " + project + " --output " + missing, true);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.out.find("cannot write the results"), std::string::npos) << refused.out;
    EXPECT_EQ(refused.out.find("unreadable value"), std::string::npos) << "no case ran: " << refused.out;

    // This earlier output must survive both of the failed batches below.
    const std::string out = dir.Write("out.csv", "old results\n");
    // 2000 rows give more output than the file size limit below allows.
    const std::string big = Quoted(dir.Write("big.csv", LoadTable(2000)));
    // A disk that fills up: the file size limit stops the writes as a full disk would.
    const CliRun full = RunShell("trap '' XFSZ; ulimit -f 16; \"" + std::string(VAK_CLI) + "\" batch --lang 2 --cases " + big
                                 + " " + project + " --output " + Quoted(out) + " 2>&1");
    // ulimit -f 16 caps the size of files the shell's children write. Ignoring SIGXFSZ with trap,
    // a disposition kept across exec, makes a write past the cap fail with an error instead of
    // killing the process. The tool can then report the failure and exit with 2.
    EXPECT_EQ(full.status, 2);
    // The message names the output file, followed by the system's reason after ": ".
    EXPECT_NE(full.out.find("cannot write the results " + out + ": "), std::string::npos) << full.out;
    // The message also says how many rows were done and that the earlier file is untouched.
    EXPECT_NE(full.out.find("rows; " + out + " is left as it was)"), std::string::npos) << full.out;

    // Interrupted while it waits for more of the table: the rows it had are not put in place.
    const CliRun interrupted = RunShell("(cat " + cases + "; sleep 3) | timeout --preserve-status -s INT 1 \"" + std::string(VAK_CLI)
                                        + "\" batch --lang 2 --cases - " + project + " --output " + Quoted(out) + " 2>&1");
    // The pipe stays open for 3 s after the table, so the tool is still waiting for more input
    // when timeout sends SIGINT after 1 s. --preserve-status passes on the tool's own status, 2,
    // in place of timeout's 124. By then all four rows of the table had been read.
    EXPECT_EQ(interrupted.status, 2);
    EXPECT_NE(interrupted.out.find("interrupted (stopped after 4 rows; " + out + " is left as it was)"),
              std::string::npos)
        << interrupted.out;

    std::string text;
    ASSERT_TRUE(ReadWholeFile(out, text));
    // Neither the failed write nor the interruption changed the old file.
    EXPECT_EQ(text, "old results\n");
    // ls prints names sorted, one per line because its output is a pipe. Only the three files the
    // test wrote may be there.
    const CliRun listed = RunShell("ls " + Quoted(dir.Path().string()));
    EXPECT_EQ(listed.out, "big.csv\ncases.csv\nout.csv\n") << "no temporary file is left";

    const CliRun complete = Cli("batch --cases " + cases + " " + project + " --output " + Quoted(out));
    // A bad row does not make a batch incomplete: the file is replaced and holds the header and
    // four rows.
    EXPECT_EQ(complete.status, 2) << "its last case is bad, and the batch is complete";
    ASSERT_TRUE(ReadWholeFile(out, text));
    EXPECT_EQ(Lines(text).size(), 5u) << text;
}
