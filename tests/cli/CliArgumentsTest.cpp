// The command line of vak-cli and the --set overrides.
#include "BuiltLanguages.h"
#include "CliArguments.h"
#include "FieldOverride.h"
#include "project/CProjectData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// Each command's operands land in their own fields; options may sit between the operands.
TEST(CliArguments, CommandsAndTheirOperands)
{
    CliArguments a;
    std::string error;
    // For note, the first operand is the output and the second the project. --set may be repeated
    // and keeps its assignments in order.
    ASSERT_TRUE(ParseArguments({"note", "out.rtf", "in.vak", "--set", "b=0.4", "--lang", "2", "--set", "h=1"}, a, error))
        << error;
    EXPECT_EQ(a.command, "note");
    EXPECT_EQ(a.output, "out.rtf");
    EXPECT_EQ(a.input, "in.vak");
    EXPECT_EQ(a.assignments, (std::vector<std::string>{"b=0.4", "h=1"}));
    EXPECT_EQ(a.language, 2);

    CliArguments v;
    // --note takes the next word as its path. With no operand, verify has no input.
    ASSERT_TRUE(ParseArguments({"verify", "--json", "--note", "n.rtf"}, v, error));
    EXPECT_TRUE(v.json);
    EXPECT_EQ(v.notePath, "n.rtf");
    EXPECT_TRUE(v.input.empty()) << "no file: a new project";

    CliArguments d;
    // Options may come between operands: the output is still the first operand and the project the
    // second.
    ASSERT_TRUE(ParseArguments({"draw", "out.svg", "--mode", "fabric", "in.vak"}, d, error)) << error;
    EXPECT_EQ(d.output, "out.svg");
    EXPECT_EQ(d.input, "in.vak");
    EXPECT_EQ(d.drawMode, DrawMode::Fabric);
    CliArguments plain;
    ASSERT_TRUE(ParseArguments({"draw", "out.svg"}, plain, error));
    // Without --mode, draw draws the section.
    EXPECT_EQ(plain.drawMode, DrawMode::Section);

    CliArguments diagram;
    ASSERT_TRUE(ParseArguments({"diagram", "in.vak", "--check", "accidental", "--svg", "out.svg"}, diagram, error))
        << error;
    // diagram takes one operand, the project.
    EXPECT_EQ(diagram.input, "in.vak") << "no output operand: the file is the project";
    EXPECT_EQ(diagram.check, Combination::Accidental);
    EXPECT_EQ(diagram.svgPath, "out.svg");
    CliArguments both;
    ASSERT_TRUE(ParseArguments({"diagram", "--csv"}, both, error));
    EXPECT_TRUE(both.csv);
    // With no --check, the field keeps a value that converts to false.
    EXPECT_FALSE(both.check) << "both checks";

    CliArguments files;
    // batch collects every operand into inputs, in order, even with options between them.
    ASSERT_TRUE(ParseArguments({"batch", "a.vak", "--jsonl", "b.vak", "--jobs", "3", "--set", "fc=30"}, files, error))
        << error;
    EXPECT_EQ(files.inputs, (std::vector<std::string>{"a.vak", "b.vak"}));
    EXPECT_TRUE(files.jsonl);
    EXPECT_EQ(files.jobs, 3u);
    EXPECT_FALSE(files.determine);
    EXPECT_EQ(files.assignments, (std::vector<std::string>{"fc=30"}));
    CliArguments table;
    // --cases and --output each take the next word as their path.
    ASSERT_TRUE(ParseArguments({"batch", "--determine", "--cases", "c.csv", "p.vak", "--output", "o.csv"}, table, error))
        << error;
    EXPECT_EQ(table.casesPath, "c.csv");
    EXPECT_EQ(table.inputs, (std::vector<std::string>{"p.vak"}));
    EXPECT_EQ(table.output, "o.csv");
    EXPECT_TRUE(table.determine);
    EXPECT_EQ(table.jobs, 0u) << "one thread per core";
}

// --system takes the next word as the system's name for the commands that load a project, and for
// save.
TEST(CliArguments, SystemsAndTheSystemOfAProject)
{
    std::string error;
    for (const char* command : {"verify", "determine", "diagram"}) {
        SCOPED_TRACE(command);
        CliArguments a;
        // The name holds a space but is passed as one word.
        ASSERT_TRUE(ParseArguments({command, "in.vak", "--system", "Lamelle 1.2", "--set", "nAfi1=2"}, a, error))
            << error;
        EXPECT_EQ(a.systemName, "Lamelle 1.2");
        EXPECT_EQ(a.input, "in.vak");
    }
    CliArguments save;
    ASSERT_TRUE(ParseArguments({"save", "out.vak", "--system", "VAK"}, save, error)) << error;
    EXPECT_EQ(save.systemName, "VAK");
    EXPECT_EQ(save.output, "out.vak");
    CliArguments batch;
    ASSERT_TRUE(ParseArguments({"batch", "a.vak", "--system", "L", "b.vak"}, batch, error)) << error;
    // --system consumes its value, so "L" does not land among the batch's project files.
    EXPECT_EQ(batch.inputs, (std::vector<std::string>{"a.vak", "b.vak"})) << "the name is no project file";
    CliArguments list;
    ASSERT_TRUE(ParseArguments({"systems", "--json", "--lang", "2"}, list, error)) << error;
    EXPECT_EQ(list.command, "systems");
    EXPECT_TRUE(list.json);
    EXPECT_EQ(list.language, 2);
    CliArguments none;
    ASSERT_TRUE(ParseArguments({"verify"}, none, error));
    EXPECT_TRUE(none.systemName.empty()) << "the project keeps its own system";
}

// Each wrong command line makes ParseArguments return false, with exactly the text given.
TEST(CliArguments, MistakesAreNamed)
{
    struct Case { std::vector<std::string> words; const char* error; };
    // The cases cover an unknown command or option, a missing value or operand, an option of
    // another command, values out of range, and options that cannot go together. --jobs accepts 1
    // to 256, so 0, 257, 50000 and "two" all give the same message, quoting the word as it was
    // given.
    const Case cases[] = {
        {{}, "no command given"},
        {{"check"}, "unknown command check"},
        {{"save"}, "save needs an output file"},
        {{"verify", "--fast"}, "unknown option --fast"},
        {{"verify", "--set"}, "--set needs a value"},
        {{"verify", "--lang", "0"}, "--lang needs a language number from 1, not 0"},
        {{"verify", "a.vak", "b.vak"}, "unexpected argument b.vak"},
        {{"determine", "--note", "n.rtf"}, "--note belongs to the verify command"},
        {{"draw"}, "draw needs an output file"},
        {{"draw", "o.svg", "--mode", "side"}, "--mode needs section, determination or fabric, not side"},
        {{"verify", "--mode", "fabric"}, "--mode belongs to the draw command"},
        {{"diagram", "--check", "service"}, "--check needs fundamental or accidental, not service"},
        {{"verify", "--check", "fundamental"}, "--check belongs to the diagram command"},
        {{"verify", "--csv"}, "--csv belongs to the diagram and batch commands"},
        {{"verify", "--jobs", "2"}, "--jobs belongs to the batch command"},
        {{"diagram", "--cases", "c.csv"}, "--cases belongs to the batch command"},
        {{"batch"}, "batch needs project files, or --cases CASES.csv and one project file"},
        {{"batch", "--cases", "c.csv"}, "batch needs project files, or --cases CASES.csv and one project file"},
        {{"batch", "--cases", "c.csv", "a.vak", "b.vak"}, "batch --cases takes one project file"},
        {{"batch", "a.vak", "--jobs", "0"}, "--jobs needs a number of threads from 1 to 256, not 0"},
        {{"batch", "a.vak", "--jobs", "257"}, "--jobs needs a number of threads from 1 to 256, not 257"},
        {{"batch", "a.vak", "--jobs", "50000"}, "--jobs needs a number of threads from 1 to 256, not 50000"},
        {{"batch", "a.vak", "--jobs", "two"}, "--jobs needs a number of threads from 1 to 256, not two"},
        {{"batch", "a.vak", "--jobs"}, "--jobs needs a value"},
        {{"batch", "a.vak", "--json"}, "batch writes --csv or --jsonl, not --json"},
        {{"batch", "a.vak", "--csv", "--jsonl"}, "batch writes one of --csv and --jsonl"},
        {{"draw", "o.svg", "--svg", "d.svg"}, "--svg belongs to the diagram command"},
        {{"diagram", "--svg"}, "--svg needs a value"},
        {{"diagram", "--csv", "--json"}, "diagram writes one of --csv, --json and --svg"},
        {{"verify", "--system"}, "--system needs a value"},
        {{"verify", "--system", ""}, "--system needs the name of a strengthening system"},
        {{"verify", "--system", "A", "--system", "B"}, "--system is given twice"},
        {{"systems", "a.vak"}, "the systems command takes no file: a.vak"},
        {{"systems", "--system", "A"}, "--system does not belong to the systems command"},
        {{"systems", "--set", "b=0.4"}, "--set does not belong to the systems command"},
        {{"systems", "--csv"}, "--csv does not belong to the systems command"},
    };
    for (const Case& c : cases) {
        CliArguments a;
        std::string error;
        EXPECT_FALSE(ParseArguments(c.words, a, error));
        EXPECT_EQ(error, c.error);
    }
}

// Each assignment names a field of CProjectData and a value read in that field's own kind: a
// decimal, a choice, a count, a boolean written as 1 or false, or a text.
TEST(FieldOverride, SetsFieldsOfEveryKind)
{
    CProjectData p;
    std::string error;
    for (const char* assignment : {"h=1.25", "SectionType=2", "Fissuration=1", "nAfi1=3", "LargeurNette=1",
                                   "EffortsAuCDG=false", "Projet=Pont \xC3\xA0 poutres", "MG1=-0.5e-1"})
        EXPECT_TRUE(ApplyOverride(p, assignment, error)) << assignment << ": " << error;
    EXPECT_EQ(p.h, 1.25);
    EXPECT_EQ(p.SectionType, 2);
    EXPECT_EQ(p.Fissuration, 1);
    EXPECT_EQ(p.nAfi1, 3);
    EXPECT_TRUE(p.LargeurNette);
    EXPECT_FALSE(p.EffortsAuCDG);
    EXPECT_EQ(p.Projet, "Pont \xE0 poutres") << "texts are kept in Windows-1252";
    // -0.5e-1 is read in scientific notation and gives the same double as the literal -0.05.
    EXPECT_EQ(p.MG1, -0.05);
}


namespace {

// One assignment and the exact error it must give.
struct Refusal { const char* assignment; const char* error; };

// Each assignment is refused with its error in the language given (1 French, 2 English),
// as UTF-8, and the record keeps its values.
void ExpectRefusals(int language, const std::vector<Refusal>& refusals)
{
    // BuiltLanguages loads the built tool's language files for this scope and clears them when the
    // scope ends, so the override messages come in the chosen language.
    const BuiltLanguages languages(language);
    // The expected texts hold only with the languages loaded.
    ASSERT_TRUE(languages.Loaded());
    for (const Refusal& c : refusals) {
        CProjectData p;
        std::string error;
        EXPECT_FALSE(ApplyOverride(p, c.assignment, error)) << c.assignment;
        EXPECT_EQ(error, c.error);
        // A fresh record is checked after each refusal: h must still be 1.0 and Fissuration 0.
        EXPECT_EQ(p.h, 1.0);
        EXPECT_EQ(p.Fissuration, 0);
    }
}

} // namespace

TEST(FieldOverride, RefusesWhatItCannotUse)
{
    // Field names match with their case. A value must fit the field's kind and range: a decimal
    // needs a point, must be finite and must fit a double. So "1,5", "nan" and "1e400" are
    // refused, as are 256 for Fissuration, -1 for a count, 1.5 for a choice and "yes" for a
    // boolean.
    ExpectRefusals(2, {
        {"h", "--set needs NAME=VALUE, not h"},
        {"height=1", "unknown field height"},
        {"H=1", "unknown field H"},
        {"h=", "unreadable value '' for field h"},
        {"h=1,5", "unreadable value '1,5' for field h"},
        {"h=nan", "unreadable value 'nan' for field h"},
        {"h=1e400", "unreadable value '1e400' for field h"},
        {"Fissuration=256", "unreadable value '256' for field Fissuration"},
        {"nAfi1=-1", "unreadable value '-1' for field nAfi1"},
        {"SectionType=1.5", "unreadable value '1.5' for field SectionType"},
        {"LargeurNette=yes", "unreadable value 'yes' for field LargeurNette"},
    });
}

// The refusals in the language of the run: French by default.
TEST(FieldOverride, RefusalsAreInTheLanguageOfTheRun)
{
    // The same refusals in French, plus a sixteen-character Affaire beyond its limit of 15.
    ExpectRefusals(1, {
        {"h", "--set attend NOM=VALEUR, pas h"},
        {"height=1", "champ inconnu height"},
        {"h=1,5", "valeur illisible '1,5' pour le champ h"},
        {"Affaire=1234567890123456", "Affaire : 15 caract\xC3\xA8res au plus"},
    });
}
