// A table of load cases in CSV: a header line of project record fields, then one case a
// line, each value set on its own copy of the project as --set NAME=VALUE would set it.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

struct LoadCase {
    int line = 0;                         // its line in the file, from 1
    std::vector<std::string> assignments; // NAME=VALUE, one per column, in column order
    std::string problem;                  // why the line cannot be a case; empty when it can
};

// Reads the table as it comes, one case at a time, so that a table of any length takes
// the memory of a line. Text is UTF-8 with or without its byte order mark, lines end
// with LF or CR LF. Fields are separated by commas; a field in double quotes may hold
// commas, and "" stands for a quote inside it; blanks around a field are dropped. The
// header names each column after a field of the project record, once (a misspelt name
// would silently drop a load). A line with another number of fields than the header, an
// open quote or more than kMaxLineLength bytes is a case with its problem: the others are
// read on. The problems are texts of the run's language, which must be loaded.
class LoadCaseReader {
public:
    static constexpr std::size_t kMaxLineLength = 1 << 20;

    // Reads up to the header line.
    explicit LoadCaseReader(std::istream& input);

    int HeaderLine() const { return m_headerLine; }
    // Why the header cannot be used; no case is read then.
    const std::string& HeaderProblem() const { return m_headerProblem; }
    // The next line that is not blank, as a case; false at the end of the table.
    bool Next(LoadCase& loadCase);
    // True when the input failed before its end (a read error, not the end of the text).
    bool ReadFailed() const { return m_failed; }

private:
    bool NextLine(std::string& line, bool& tooLong, bool skipTooLong);
    void ReadHeader();

    std::istream& m_input;
    std::vector<std::string> m_names;
    std::string m_headerProblem;
    int m_headerLine = 0;
    int m_line = 0;
    bool m_failed = false;
};

struct LoadCaseTable {
    std::vector<LoadCase> cases;          // one per line after the header that is not blank
    int headerLine = 0;
    std::string headerProblem;            // why the header cannot be used; no case is read then
};

// The whole table of a text, as the reader reads it.
LoadCaseTable ReadLoadCaseTable(const std::string& text);
