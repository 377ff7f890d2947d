// Parsing the command line of vak-cli.
#include "CliArguments.h"

#include <charconv>
#include <utility>

namespace {

bool CommandTakesOutput(const std::string& command)
{
    return command == "save" || command == "note" || command == "draw";
}

bool IsKnownCommand(const std::string& command)
{
    return command == "verify" || command == "determine" || command == "diagram" || CommandTakesOutput(command);
}

bool ReadCheck(const std::string& text, std::optional<Combination>& check)
{
    if (text == "fundamental")
        check = Combination::Fundamental;
    else if (text == "accidental")
        check = Combination::Accidental;
    return check.has_value();
}

// The options of the diagram command alone: --check, --csv and --svg.
bool IsDiagramOption(const std::string& option)
{
    return option == "--check" || option == "--csv" || option == "--svg";
}

bool ParseDiagramOption(const std::string& option, const std::string& value, CliArguments& a, std::string& error)
{
    if (a.command != "diagram")
        error = option + " belongs to the diagram command";
    else if (option == "--csv")
        a.csv = true;
    else if (option == "--svg")
        a.svgPath = value;
    else if (!ReadCheck(value, a.check))
        error = "--check needs fundamental or accidental, not " + value;
    return error.empty();
}

bool ReadDrawMode(const std::string& text, DrawMode& mode)
{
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

bool ReadLanguage(const std::string& text, int& language)
{
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(text.data(), last, language);
    return result.ec == std::errc() && result.ptr == last && language >= 1;
}

// One option and, when it takes one, its value; i moves past what was used.
bool ParseOption(const std::vector<std::string>& words, std::size_t& i, CliArguments& a, std::string& error)
{
    const std::string& option = words[i];
    if (option == "--json") {
        a.json = true;
        return true;
    }
    if (option == "--csv")
        return ParseDiagramOption(option, "", a, error);
    if (option != "--set" && option != "--lang" && option != "--note" && option != "--mode"
        && !IsDiagramOption(option)) {
        error = "unknown option " + option;
        return false;
    }
    if (i + 1 >= words.size()) {
        error = option + " needs a value";
        return false;
    }
    const std::string& value = words[++i];
    if (IsDiagramOption(option))
        return ParseDiagramOption(option, value, a, error);
    if (option == "--set")
        a.assignments.push_back(value);
    else if (option == "--note" && a.command == "verify")
        a.notePath = value;
    else if (option == "--lang" && !ReadLanguage(value, a.language))
        error = "--lang needs a language number from 1, not " + value;
    else if (option == "--note")
        error = "--note belongs to the verify command";
    else if (option == "--mode" && a.command != "draw")
        error = "--mode belongs to the draw command";
    else if (option == "--mode" && !ReadDrawMode(value, a.drawMode))
        error = "--mode needs section, determination or fabric, not " + value;
    return error.empty();
}

// OUT first for save, note and draw, then at most one project file.
bool ParsePositional(const std::string& word, CliArguments& a, std::string& error)
{
    if (CommandTakesOutput(a.command) && a.output.empty())
        a.output = word;
    else if (a.input.empty())
        a.input = word;
    else
        error = "unexpected argument " + word;
    return error.empty();
}

} // namespace

bool ParseArguments(const std::vector<std::string>& words, CliArguments& a, std::string& error)
{
    if (words.empty() || !IsKnownCommand(words[0])) {
        error = words.empty() ? "no command given" : "unknown command " + words[0];
        return false;
    }
    a.command = words[0];
    for (std::size_t i = 1; i < words.size(); ++i) {
        const bool option = words[i].size() > 2 && words[i].compare(0, 2, "--") == 0;
        if (!(option ? ParseOption(words, i, a, error) : ParsePositional(words[i], a, error)))
            return false;
    }
    if (CommandTakesOutput(a.command) && a.output.empty()) {
        error = a.command + " needs an output file";
        return false;
    }
    if (a.command == "diagram" && int(a.csv) + int(a.json) + int(!a.svgPath.empty()) > 1) {
        error = "diagram writes one of --csv, --json and --svg";
        return false;
    }
    return true;
}

std::string UsageText()
{
    return "usage:\n"
           "  vak-cli verify [FILE.vak] [--set NAME=VALUE]... [--lang N] [--json] [--note OUT.rtf]\n"
           "  vak-cli determine [FILE.vak] [--set NAME=VALUE]... [--json]\n"
           "  vak-cli save OUT.vak [FILE.vak] [--set NAME=VALUE]...\n"
           "  vak-cli note OUT.rtf [FILE.vak] [--set NAME=VALUE]... [--lang N]\n"
           "  vak-cli draw OUT.svg [FILE.vak] [--set NAME=VALUE]... [--lang N]\n"
           "                       [--mode section|determination|fabric]\n"
           "  vak-cli diagram [FILE.vak] [--check fundamental|accidental] [--csv|--json|--svg OUT.svg]\n"
           "                  [--set NAME=VALUE]... [--lang N]\n"
           "diagram prints the N-M interaction boundaries of the ultimate checks (both, or the one\n"
           "of --check), after and before strengthening, and the factored loads: CSV by default,\n"
           "or JSON; --svg draws the picture of one check (fundamental unless --check says).\n"
           "NAME is a field of the project record, VALUE in internal units (m, m2, MN, MN.m, MPa,\n"
           "rad); enumerations and counts take integers, booleans 0 or 1.\n"
           "Exit status: 0 verify and note: every check passed; determine: every state found an\n"
           "area or needs none; save, draw and diagram: the file or the points were written.\n"
           "1 a check failed, or a state has no solution. 2 bad input (a record the calculation\n"
           "refuses included) or a file error.\n";
}
