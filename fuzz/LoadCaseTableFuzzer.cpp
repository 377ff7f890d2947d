// The CSV table of load cases of vak-cli batch: every line becomes a case or a case with
// its problem, and the assignments of a good case are applied to a record.
#include "FuzzSupport.h"

#include "FieldOverride.h"
#include "LoadCaseReader.h"
#include "project/CProjectData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const LoadCaseTable table = ReadLoadCaseTable(fuzz::Bytes(data, size));
    fuzz::Check(table.headerProblem.empty() || table.cases.empty(), "a refused header reads no case");
    int previousLine = table.headerLine;
    for (const LoadCase& loadCase : table.cases) {
        fuzz::Check(loadCase.line > previousLine, "cases come in line order");
        previousLine = loadCase.line;
        if (!loadCase.problem.empty())
            continue;
        CProjectData project;
        std::string error;
        for (const std::string& assignment : loadCase.assignments)
            if (!ApplyOverride(project, assignment, error))
                fuzz::Check(!error.empty(), "a refused value says why");
    }
    return 0;
}
