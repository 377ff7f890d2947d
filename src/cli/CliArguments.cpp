// Parsing the command line of vak-cli.
#include "CliArguments.h"

#include <charconv>
#include <utility>

namespace {

// save, note and draw take their OUT file as the first positional word. ParsePositional stores it
// in a.output, and ParseArguments fails when it is still empty at the end.
bool CommandTakesOutput(const std::string& command)
{
    return command == "save" || command == "note" || command == "draw";
}

// The first word must be one of these eight commands, or parsing stops before any option is read.
bool IsKnownCommand(const std::string& command)
{
    return command == "verify" || command == "determine" || command == "diagram" || command == "batch"
           || command == "systems" || CommandTakesOutput(command);
}

// Any other text leaves check as it was. The result is whether check then holds a value.
bool ReadCheck(const std::string& text, std::optional<Combination>& check)
{
    if (text == "fundamental")
        check = Combination::Fundamental;
    else if (text == "accidental")
        check = Combination::Accidental;
    return check.has_value();
}

// A whole number from 1.
template <typename Number>
bool ReadPositive(const std::string& text, Number& value)
{
    // The whole word must be consumed. For example, "12x" stops at 'x' and fails, "0" fails the
    // check against 1, and a value too large for Number gives result_out_of_range. For the
    // unsigned jobs, a leading '-' is not read at all.
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(text.data(), last, value);
    return result.ec == std::errc() && result.ptr == last && value >= 1;
}

// The options that take no value.
bool IsFlag(const std::string& option)
{
    // A flag reads no following word, so ParseOption gives it an empty value. --determine and
    // --jsonl are also batch options, and IsBatchOption routes them later.
    return option == "--json" || option == "--csv" || option == "--determine" || option == "--jsonl";
}

// The options of the diagram command alone: --check and --svg.
bool IsDiagramOption(const std::string& option)
{
    // Both take a value. ParseDiagramOption rejects them on any command but diagram.
    return option == "--check" || option == "--svg";
}

// The options of the batch command alone.
bool IsBatchOption(const std::string& option)
{
    // --jobs is the only one of these that ParseBatchOption checks by value, in its last branch.
    return option == "--determine" || option == "--jsonl" || option == "--jobs" || option == "--cases"
           || option == "--output";
}

bool IsKnownOption(const std::string& option)
{
    // The option set that ParseOption accepts. Whether an option fits the command is decided
    // later, branch by branch.
    return IsFlag(option) || IsDiagramOption(option) || IsBatchOption(option) || option == "--set"
           || option == "--system" || option == "--lang" || option == "--note" || option == "--mode";
}

// The systems command takes no project: only its output form and the language.
bool BelongsToSystems(const std::string& option) { return option == "--json" || option == "--lang"; }

// A table instead of JSON, from the diagram and the batch commands.
bool ParseCsv(CliArguments& a, std::string& error)
{
    // csv is set even when the command is wrong. The false result still stops parsing.
    if (a.command != "diagram" && a.command != "batch")
        error = "--csv belongs to the diagram and batch commands";
    a.csv = true;
    return error.empty();
}

bool ParseDiagramOption(const std::string& option, const std::string& value, CliArguments& a, std::string& error)
{
    // An option that reaches the last branch is --check.
    if (a.command != "diagram")
        error = option + " belongs to the diagram command";
    else if (option == "--svg")
        a.svgPath = value;
    else if (!ReadCheck(value, a.check))
        error = "--check needs fundamental or accidental, not " + value;
    return error.empty();
}

bool ReadDrawMode(const std::string& text, DrawMode& mode)
{
    // mode changes only on one of these three names. Otherwise it keeps DrawMode::Section, or an
    // earlier --mode.
    const std::pair<const char*, DrawMode> names[] = {
        {"section", DrawMode::Section}, {"determination", DrawMode::Determination}, {"fabric", DrawMode::Fabric}};
    for (const auto& [name, value] : names) {
        if (text == name) {
            mode = value;
            return true;
        }
    }
    return false;
}

bool ParseBatchOption(const std::string& option, const std::string& value, CliArguments& a, std::string& error)
{
    // The option that falls through to the last branch is --jobs. For example, "--jobs 300" reads
    // as 300 but exceeds kMaxJobs (256) and is refused, and "--jobs 0" fails ReadPositive.
    if (a.command != "batch")
        error = option + " belongs to the batch command";
    else if (option == "--determine")
        a.determine = true;
    else if (option == "--jsonl")
        a.jsonl = true;
    else if (option == "--cases")
        a.casesPath = value;
    else if (option == "--output")
        a.output = value;
    else if (!ReadPositive(value, a.jobs) || a.jobs > kMaxJobs)
        error = "--jobs needs a number of threads from 1 to " + std::to_string(kMaxJobs) + ", not " + value;
    return error.empty();
}

// One option and, when it takes one, its value; i moves past what was used.
bool ParseOption(const std::vector<std::string>& words, std::size_t& i, CliArguments& a, std::string& error)
{
    const std::string& option = words[i];
    // The checks run in this order: known option, fitting the systems command, then a value
    // present. So "--set" as the last word reports "needs a value".
    if (!IsKnownOption(option)) {
        error = "unknown option " + option;
        return false;
    }
    if (a.command == "systems" && !BelongsToSystems(option)) {
        error = option + " does not belong to the systems command";
        return false;
    }
    if (!IsFlag(option) && i + 1 >= words.size()) {
        error = option + " needs a value";
        return false;
    }
    // The next word is taken as the value whatever it looks like. For example, "--output --json"
    // sets output to "--json". i is advanced past it so the caller's loop skips it.
    const std::string value = IsFlag(option) ? std::string() : words[++i];
    if (option == "--json")
        a.json = true;
    else if (option == "--csv")
        return ParseCsv(a, error);
    else if (IsDiagramOption(option))
        return ParseDiagramOption(option, value, a, error);
    else if (IsBatchOption(option))
        return ParseBatchOption(option, value, a, error);
    else if (option == "--set")
        a.assignments.push_back(value);
    else if (option == "--system" && (value.empty() || !a.systemName.empty()))
        error = value.empty() ? "--system needs the name of a strengthening system" : "--system is given twice";
    else if (option == "--system")
        a.systemName = value;
    else if (option == "--note" && a.command == "verify")
        a.notePath = value;
    else if (option == "--lang" && !ReadPositive(value, a.language))
        error = "--lang needs a language number from 1, not " + value;
    else if (option == "--note")
        error = "--note belongs to the verify command";
    else if (option == "--mode" && a.command != "draw")
        error = "--mode belongs to the draw command";
    else if (option == "--mode" && !ReadDrawMode(value, a.drawMode))
        error = "--mode needs section, determination or fabric, not " + value;
    return error.empty();
}

// OUT first for save, note and draw, then at most one project file; batch takes many.
bool ParsePositional(const std::string& word, CliArguments& a, std::string& error)
{
    // batch collects every positional word. Other commands fill output first, when they take one,
    // then input, and refuse a third word.
    if (a.command == "systems")
        error = "the systems command takes no file: " + word;
    else if (a.command == "batch")
        a.inputs.push_back(word);
    else if (CommandTakesOutput(a.command) && a.output.empty())
        a.output = word;
    else if (a.input.empty())
        a.input = word;
    else
        error = "unexpected argument " + word;
    return error.empty();
}

// What batch needs: project files, or one project and its table of load cases, and one
// output form.
bool CheckBatch(const CliArguments& a, std::string& error)
{
    // The checks run in order, so only the first problem is reported. --csv alone, --jsonl alone,
    // or neither is accepted.
    if (a.inputs.empty())
        error = "batch needs project files, or --cases CASES.csv and one project file";
    else if (!a.casesPath.empty() && a.inputs.size() > 1)
        error = "batch --cases takes one project file";
    else if (a.json)
        error = "batch writes --csv or --jsonl, not --json";
    else if (a.csv && a.jsonl)
        error = "batch writes one of --csv and --jsonl";
    return error.empty();
}

} // namespace

bool ParseArguments(const std::vector<std::string>& words, CliArguments& a, std::string& error)
{
    // A missing or unknown first word ends parsing before any option is looked at.
    if (words.empty() || !IsKnownCommand(words[0])) {
        error = words.empty() ? "no command given" : "unknown command " + words[0];
        return false;
    }
    a.command = words[0];
    for (std::size_t i = 1; i < words.size(); ++i) {
        // An option needs more than two characters and a leading "--". "--", "-" and "-x" are
        // therefore positional words, and "-" reaches batch as a file name.
        const bool option = words[i].size() > 2 && words[i].compare(0, 2, "--") == 0;
        if (!(option ? ParseOption(words, i, a, error) : ParsePositional(words[i], a, error)))
            return false;
    }
    // For example, "vak-cli note" with no file fails here.
    if (CommandTakesOutput(a.command) && a.output.empty()) {
        error = a.command + " needs an output file";
        return false;
    }
    // Each output form counts as one. For example, "diagram --csv --svg d.svg" counts 2 and is
    // refused.
    if (a.command == "diagram" && int(a.csv) + int(a.json) + int(!a.svgPath.empty()) > 1) {
        error = "diagram writes one of --csv, --json and --svg";
        return false;
    }
    // Only batch has the extra checks, which need every word read.
    return a.command != "batch" || CheckBatch(a, error);
}

std::string UsageText()
{
    return "usage:\n"
           "  vak-cli verify [FILE.vak] [--system NAME] [--set NAME=VALUE]... [--lang N] [--json]\n"
           "                [--note OUT.rtf]\n"
           "  vak-cli determine [FILE.vak] [--system NAME] [--set NAME=VALUE]... [--json]\n"
           "  vak-cli save OUT.vak [FILE.vak] [--system NAME] [--set NAME=VALUE]...\n"
           "  vak-cli note OUT.rtf [FILE.vak] [--system NAME] [--set NAME=VALUE]... [--lang N]\n"
           "  vak-cli draw OUT.svg [FILE.vak] [--system NAME] [--set NAME=VALUE]... [--lang N]\n"
           "                       [--mode section|determination|fabric]\n"
           "  vak-cli diagram [FILE.vak] [--check fundamental|accidental] [--csv|--json|--svg OUT.svg]\n"
           "                  [--system NAME] [--set NAME=VALUE]... [--lang N]\n"
           "  vak-cli batch [--determine] [--jobs N] [--csv|--jsonl] [--output OUT] [--system NAME]\n"
           "                [--set NAME=VALUE]... [--lang N] (--cases CASES.csv FILE.vak | FILE.vak...)\n"
           "  vak-cli systems [--json] [--lang N]\n"
           "systems lists the strengthening systems: the built-in one, then the user's, from\n"
           "$XDG_DATA_HOME/VAK/systemes.ini (by default ~/.local/share/VAK/systemes.ini), each\n"
           "value under the name of its project field. --system NAME puts the system of that name\n"
           "into the project before the --set values, which may still change one of its values.\n"
           "diagram prints the N-M interaction boundaries of the ultimate checks (both, or the one\n"
           "of --check), after and before strengthening, and the factored loads: CSV by default,\n"
           "or JSON; --svg draws the picture of one check (fundamental unless --check says).\n"
           "batch verifies (or determines) each project file, or the project under each line of\n"
           "CASES.csv ('-': standard input), whose header names the fields each line sets. It\n"
           "writes one row a case, in input order, with its verdicts and governing figures: CSV\n"
           "by default, or JSON Lines. It runs N cases at once (1 to 256, one per core by\n"
           "default) and goes on past a case that cannot be calculated: standard error names its\n"
           "file or line. OUT replaces its old file only when every case has run.\n"
           "NAME is a field of the project record, VALUE in internal units (m, m2, MN, MN.m, MPa,\n"
           "rad); enumerations and counts take integers, booleans 0 or 1.\n"
           "Exit status: 0 verify and note: every check passed; determine: every state found an\n"
           "area or needs none; save, draw and diagram: the file or the points were written;\n"
           "batch: every case passed; systems: the list was printed. 1 a check failed, or a state\n"
           "has no solution (in a case of batch). 2 bad input (a record the calculation refuses\n"
           "included, in any case of batch, and a name --system does not know) or a file error\n"
           "(a file of systems that cannot be used included).\n";
}
