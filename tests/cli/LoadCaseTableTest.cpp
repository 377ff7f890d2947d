// Reading a table of load cases in CSV: the header, the cases and the lines that cannot
// be cases.
#include "BuiltLanguages.h"
#include "LoadCaseReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Each case gives a table's text with the line numbers and the assignments of the cases it must
// yield. The header of every case can be used, and no case read from these texts has a problem.
TEST(LoadCaseTable, ReadsOneCaseALine)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<int> lines;                            // of the cases
        std::vector<std::vector<std::string>> assignments; // of the cases
    };
    const Case cases[] = {
        {"plain", "MG2,MQ2\n0.1,0.2\n0.3,0.4\n", {2, 3}, {{"MG2=0.1", "MQ2=0.2"}, {"MG2=0.3", "MQ2=0.4"}}},
        {"CR LF ends, no end on the last line", "MG2,MQ2\r\n0.1,0.2\r\n0.3,0.4", {2, 3},
         {{"MG2=0.1", "MQ2=0.2"}, {"MG2=0.3", "MQ2=0.4"}}},
        {"a byte order mark, blanks around fields and names", "\xEF\xBB\xBF MG2 ,\tMQ2\n 0.1 , 0.2 \n", {2},
         {{"MG2=0.1", "MQ2=0.2"}}},
        {"blank lines are skipped and keep their numbers", "\nMG2\n\n  \n0.5\n", {5}, {{"MG2=0.5"}}},
        {"quoted values keep commas, doubled quotes and blanks", "Projet,MG2\n\"Pont, \"\"travée\"\" 3 \",1\n", {2},
         {{"Projet=Pont, \"travée\" 3 ", "MG2=1"}}},
        {"an empty value is passed on, for the field to judge", "MG2,Projet\n,\n", {2}, {{"MG2=", "Projet="}}},
        {"a header alone", "MG2,MQ2\n", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the text is passed, so the table's problems and its cases come from this one call.
        const LoadCaseTable table = ReadLoadCaseTable(c.text);
        EXPECT_EQ(table.headerProblem, "");
        // The assertion ends the case before the loop below could index past the cases that were
        // read.
        ASSERT_EQ(table.cases.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(table.cases[i].line, c.lines[i]);
            EXPECT_EQ(table.cases[i].assignments, c.assignments[i]);
            EXPECT_EQ(table.cases[i].problem, "");
        }
    }
}

TEST(LoadCaseTable, LinesThatCannotBeCasesAreKeptWithTheirProblem)
{
    // The problems are compared as English text, so language 2's texts must be loaded before any
    // line is read. The assertion stops the test if they are not.
    const BuiltLanguages english(2);
    ASSERT_TRUE(english.Loaded());
    const std::string tooLong(LoadCaseReader::kMaxLineLength + 1, '1');
    const LoadCaseTable table =
        ReadLoadCaseTable("MG2,MQ2\n0.1,0.2\n0.3\n0.1,0.2,0.3\n\"0.1,0.2\n0.5,0.6\n" + tooLong + "\r\n0.7,0.8");
    ASSERT_EQ(table.headerProblem, "");
    struct Expected { int line; const char* problem; };
    const Expected expected[] = {
        {2, ""},
        {3, "number of values: 1, of columns: 2"},
        {4, "number of values: 3, of columns: 2"},
        {5, "a quoted value is not closed"},
        {6, ""},
        {7, "the line is longer than 1048576 bytes"},
        {8, ""},
    };
    ASSERT_EQ(table.cases.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].line);
        EXPECT_EQ(table.cases[i].line, expected[i].line);
        EXPECT_EQ(table.cases[i].problem, expected[i].problem);
        // A problem and the assignments exclude each other: a line with a problem sets no value,
        // and a line without one has assignments.
        EXPECT_EQ(table.cases[i].assignments.empty(), *expected[i].problem != '\0') << "no value of a bad line is set";
    }
}

TEST(LoadCaseTable, AHeaderThatCannotBeUsedStopsTheTable)
{
    const BuiltLanguages english(2);
    ASSERT_TRUE(english.Loaded());
    struct Case { const char* name; std::string text; int line; const char* problem; };
    const Case cases[] = {
        {"a misspelt field", "MG2,Mq2\n1,2\n", 1,
         "unknown column 'Mq2': a column names a field of the project record; did you mean MQ2?"},
        {"not a field at all", "\ncase,MG2\n1,2\n", 2, "unknown column 'case': a column names a field of the project record"},
        {"an empty name", "MG2,,MQ2\n1,2,3\n", 1, "unknown column '': a column names a field of the project record"},
        {"a field twice", "MG2,MQ2,MG2\n1,2,3\n", 1, "column MG2 appears twice"},
        {"an open quote", "\"MG2,MQ2\n1,2\n", 1, "a quoted name is not closed"},
        {"nothing", "\n  \n", 0, "the table has no header line naming its columns"},
        {"a line too long", "\n" + std::string(3 * LoadCaseReader::kMaxLineLength, 'M'), 2,
         "the line is longer than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadCaseTable table = ReadLoadCaseTable(c.text);
        EXPECT_EQ(table.headerLine, c.line);
        EXPECT_EQ(table.headerProblem, c.problem);
        // A header that cannot be used stops the reading, so not even the well-formed rows after
        // it become cases.
        EXPECT_TRUE(table.cases.empty());
    }
}
