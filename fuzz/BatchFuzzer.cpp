// vak-cli batch as a whole: a table of load cases and the batch's options, through to
// its rows. The first byte chooses the options (JSON Lines or CSV, determination, rows to
// a file, one to four threads); the rest, cut at NUL bytes, is the table and then --set
// values for every case. The batch gives one row per case of the table in its order, the
// same rows on one thread as on several, a status of 0, 1 or 2, and --output holds its
// rows when the batch completed and its old bytes otherwise.
#include "FuzzSupport.h"

#include "BatchCommand.h"
#include "CliArguments.h"
#include "LoadCaseReader.h"
#include "base/FileHelpers.h"
#include "shell/LanguageLoader.h"
#include "shell/Languages.h"

#include <sstream>

namespace {

constexpr const char* kOldRows = "rows of an earlier batch\n";

bool LanguagesLoaded()
{
    static const bool loaded = LoadLanguages(VAK_PROGRAM_DIR "/", AppLanguages()).ok;
    return loaded;
}

struct BatchRun {
    int status = -1;
    std::string rows;
};

BatchRun Run(CliArguments arguments, unsigned jobs)
{
    arguments.jobs = jobs;
    if (!arguments.output.empty())
        fuzz::WriteScratch("rows.out", kOldRows);
    std::ostringstream out;
    std::ostringstream errors;
    BatchRun run;
    run.status = RunBatch(arguments, out, errors);
    run.rows = out.str();
    if (!arguments.output.empty())
        fuzz::Check(run.rows.empty(), "rows written to a file do not go to standard output");
    if (!arguments.output.empty())
        fuzz::Check(ReadWholeFile(arguments.output, run.rows), "the output file stays readable");
    return run;
}

std::size_t LineCount(const std::string& text)
{
    std::size_t count = 0;
    for (char c : text)
        count += c == '\n';
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Check(LanguagesLoaded(), "the program's built data loads");
    if (size < 1)
        return 0;
    const std::uint8_t options = data[0];
    const std::vector<std::string> parts = fuzz::SplitAtNul(fuzz::Bytes(data + 1, size - 1));
    CliArguments arguments;
    arguments.command = "batch";
    arguments.jsonl = options & 1;
    arguments.determine = options & 2;
    if (options & 4)
        arguments.output = fuzz::ScratchFolder() + "rows.out";
    arguments.casesPath = fuzz::WriteScratch("cases.csv", parts[0]);
    arguments.inputs = {VAK_FUZZ_EXAMPLE};
    arguments.assignments.assign(parts.begin() + 1, parts.end());

    const BatchRun one = Run(arguments, 1);
    fuzz::Check(one.status >= 0 && one.status <= 2, "the status is 0, 1 or 2");
    const BatchRun several = Run(arguments, 2 + ((options >> 3) & 1));
    fuzz::Check(several.status == one.status && several.rows == one.rows, "the threads do not change the rows");

    const LoadCaseTable table = ReadLoadCaseTable(parts[0]);
    const bool wrote = arguments.output.empty() ? !one.rows.empty() : one.rows != kOldRows;
    if (table.headerProblem.empty() && !table.cases.empty() && wrote) {
        const std::size_t header = arguments.jsonl ? 0 : 1;
        fuzz::Check(LineCount(one.rows) == table.cases.size() + header, "one row per case");
    } else {
        fuzz::Check(one.status == 2, "a batch that writes nothing is bad input");
        fuzz::Check(!wrote, "a table without a case writes nothing");
    }
    return 0;
}
