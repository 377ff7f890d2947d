// Reading a table of load cases in CSV.
#include "LoadCaseTable.h"

#include "project/ProjectFields.h"
#include "shell/StringHelpers.h"

#include <algorithm>
#include <cctype>

namespace {

// The quoted field that starts at `at` (on its opening quote); at moves past the closing
// quote. False when the line ends inside the quotes.
bool ReadQuoted(const std::string& line, std::size_t& at, std::string& field)
{
    for (++at; at < line.size(); ++at) {
        if (line[at] != '"')
            field += line[at];
        else if (at + 1 < line.size() && line[at + 1] == '"')
            field += line[++at];
        else {
            ++at;
            return true;
        }
    }
    return false;
}

// The fields of one line; false for a quote left open.
bool SplitFields(const std::string& line, std::vector<std::string>& fields)
{
    fields.clear();
    std::size_t at = 0;
    while (true) {
        std::string field;
        while (at < line.size() && static_cast<unsigned char>(line[at]) <= ' ') // what Trim drops
            ++at;
        if (at < line.size() && line[at] == '"' && !ReadQuoted(line, at, field))
            return false;
        const std::size_t comma = line.find(',', at);
        fields.push_back(field + Trim(std::string_view(line).substr(at, comma - at)));
        if (comma == std::string::npos)
            return true;
        at = comma + 1;
    }
}

bool SameLetters(const std::string& a, const std::string& b)
{
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The field a name misspells by its case alone ("Mq2" for MQ2), if any.
std::string FieldLike(const std::string& name)
{
    for (const ProjectField& field : ProjectFields())
        if (SameLetters(name, field.name))
            return field.name;
    return {};
}

std::string UnknownColumn(const std::string& name)
{
    const std::string like = FieldLike(name);
    return "unknown column '" + name + "': a column names a field of the project record"
           + (like.empty() ? "" : "; did you mean " + like + "?");
}

// The problem of a header, or an empty text when every column names a field once.
std::string HeaderProblem(const std::vector<std::string>& names)
{
    for (auto name = names.begin(); name != names.end(); ++name) {
        if (!FindProjectField(*name))
            return UnknownColumn(*name);
        if (std::find(names.begin(), name, *name) != name)
            return "column " + *name + " appears twice";
    }
    return {};
}

std::string Counted(std::size_t count, const std::string& thing)
{
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

LoadCase ReadCase(int line, const std::string& text, const std::vector<std::string>& names)
{
    LoadCase loadCase;
    loadCase.line = line;
    std::vector<std::string> values;
    if (!SplitFields(text, values))
        loadCase.problem = "a quoted value is not closed";
    else if (values.size() != names.size())
        loadCase.problem = Counted(values.size(), "value") + " for " + Counted(names.size(), "column");
    else
        for (std::size_t i = 0; i < names.size(); ++i)
            loadCase.assignments.push_back(names[i] + "=" + values[i]);
    return loadCase;
}

} // namespace

LoadCaseTable ReadLoadCaseTable(const std::string& text)
{
    LoadCaseTable table;
    std::vector<std::string> names;
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    const std::vector<std::string> lines = SplitLines(text.compare(0, 3, byteOrderMark) == 0 ? text.substr(3) : text);
    for (int line = 1; line <= static_cast<int>(lines.size()); ++line) {
        const std::string& content = lines[static_cast<std::size_t>(line - 1)];
        if (Trim(content).empty())
            continue;
        if (table.headerLine != 0) {
            table.cases.push_back(ReadCase(line, content, names));
            continue;
        }
        table.headerLine = line;
        table.headerProblem = SplitFields(content, names) ? HeaderProblem(names) : "a quoted name is not closed";
        if (!table.headerProblem.empty())
            return table;
    }
    if (table.headerLine == 0)
        table.headerProblem = "the table has no header line naming its columns";
    return table;
}
