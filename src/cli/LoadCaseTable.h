// A table of load cases in CSV: a header line of project record fields, then one case a
// line, each value set on its own copy of the project as --set NAME=VALUE would set it.
#pragma once

#include <string>
#include <vector>

struct LoadCase {
    int line = 0;                         // its line in the file, from 1
    std::vector<std::string> assignments; // NAME=VALUE, one per column, in column order
    std::string problem;                  // why the line cannot be a case; empty when it can
};

struct LoadCaseTable {
    std::vector<LoadCase> cases;          // one per line after the header that is not blank
    int headerLine = 0;
    std::string headerProblem;            // why the header cannot be used; no case is read then
};

// Reads CSV text, UTF-8 with or without its byte order mark, lines ending with LF or CR LF.
// Fields are separated by commas; a field in double quotes may hold commas, and "" stands
// for a quote inside it; blanks around a field are dropped. The header names each column
// after a field of the project record, once (a misspelt name would silently drop a load).
// A line with another number of fields than the header, or an open quote, is a case with
// its problem: the others are read on.
LoadCaseTable ReadLoadCaseTable(const std::string& text);
