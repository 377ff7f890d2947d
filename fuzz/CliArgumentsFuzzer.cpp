// vak-cli's command line: the input's words, cut at NUL bytes, are parsed, and the --set
// assignments of a line that parses are applied to a record.
#include "FuzzSupport.h"

#include "CliArguments.h"
#include "FieldOverride.h"
#include "project/CProjectData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CliArguments arguments;
    std::string error;
    if (!ParseArguments(fuzz::SplitAtNul(fuzz::Bytes(data, size)), arguments, error)) {
        fuzz::Check(!error.empty(), "a refused command line says why");
        return 0;
    }
    CProjectData project;
    for (const std::string& assignment : arguments.assignments)
        if (!ApplyOverride(project, assignment, error))
            fuzz::Check(!error.empty(), "a refused assignment says why");
    return 0;
}
