// Reading a table of load cases in CSV.
#include "LoadCaseReader.h"

#include "CliMessage.h"
#include "project/ProjectFields.h"
#include "shell/StringHelpers.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <istream>
#include <sstream>
#include <utility>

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
    return like.empty() ? CliText(kCliUnknownColumn, {name}) : CliText(kCliUnknownColumnLike, {name, like});
}

// The problem of a header, or an empty text when every column names a field once.
std::string ProblemOfHeader(const std::vector<std::string>& names)
{
    for (auto name = names.begin(); name != names.end(); ++name) {
        if (!FindProjectField(*name))
            return UnknownColumn(*name);
        if (std::find(names.begin(), name, *name) != name)
            return CliText(kCliColumnTwice, {*name});
    }
    return {};
}

LoadCase ReadCase(int line, const std::string& text, const std::vector<std::string>& names)
{
    LoadCase loadCase;
    loadCase.line = line;
    std::vector<std::string> values;
    if (!SplitFields(text, values))
        loadCase.problem = CliText(kCliOpenQuotedValue);
    else if (values.size() != names.size())
        loadCase.problem = CliText(kCliValuesForColumns, {std::to_string(values.size()), std::to_string(names.size())});
    else
        for (std::size_t i = 0; i < names.size(); ++i)
            loadCase.assignments.push_back(names[i] + "=" + values[i]);
    return loadCase;
}

std::string TooLong()
{
    return CliText(kCliLineTooLong, {std::to_string(LoadCaseReader::kMaxLineLength)});
}

} // namespace

LoadCaseReader::LoadCaseReader(std::istream& input) : m_input(input)
{
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    for (char expected : byteOrderMark) {
        if (m_input.peek() != static_cast<unsigned char>(expected))
            break;
        m_input.get();
    }
    ReadHeader();
}

// The next line without its end, at most kMaxLineLength bytes of it kept; false at the
// end of the input or when it fails (the file stream reports a read error by throwing).
// The rest of a line too long is skipped to read on, unless skipping is not wanted: a
// header without an end (a device of endless bytes) is refused without reading it all.
bool LoadCaseReader::NextLine(std::string& line, bool& tooLong, bool skipTooLong)
{
    line.clear();
    tooLong = false;
    try {
        std::streambuf& buffer = *m_input.rdbuf();
        int c = buffer.sbumpc();
        if (c == std::char_traits<char>::eof())
            return false;
        for (; c != std::char_traits<char>::eof() && c != '\n'; c = buffer.sbumpc()) {
            if (line.size() <= kMaxLineLength)
                line += static_cast<char>(c);
            else if (skipTooLong)
                tooLong = true;
            else
                break;
        }
    } catch (const std::exception&) {
        m_failed = true;
        return false;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    tooLong = tooLong || line.size() > kMaxLineLength;
    ++m_line;
    return true;
}

void LoadCaseReader::ReadHeader()
{
    std::string content;
    bool tooLong = false;
    while (NextLine(content, tooLong, false)) {
        if (!tooLong && Trim(content).empty())
            continue;
        m_headerLine = m_line;
        m_headerProblem = tooLong                         ? TooLong()
                          : SplitFields(content, m_names) ? ProblemOfHeader(m_names)
                                                          : CliText(kCliOpenQuotedName);
        return;
    }
    m_headerProblem = CliText(kCliNoHeader);
}

bool LoadCaseReader::Next(LoadCase& loadCase)
{
    if (!m_headerProblem.empty())
        return false;
    std::string content;
    bool tooLong = false;
    while (NextLine(content, tooLong, true)) {
        if (tooLong) {
            loadCase = LoadCase{m_line, {}, TooLong()};
            return true;
        }
        if (!Trim(content).empty()) {
            loadCase = ReadCase(m_line, content, m_names);
            return true;
        }
    }
    return false;
}

LoadCaseTable ReadLoadCaseTable(const std::string& text)
{
    std::istringstream input(text);
    LoadCaseReader reader(input);
    LoadCaseTable table;
    table.headerLine = reader.HeaderLine();
    table.headerProblem = reader.HeaderProblem();
    for (LoadCase loadCase; reader.Next(loadCase);)
        table.cases.push_back(std::move(loadCase));
    return table;
}
