// vak-cli batch: many cases at once, each on its own copy of the project record.
#include "BatchCommand.h"

#include "BatchReport.h"
#include "CliArguments.h"
#include "CliCommands.h"
#include "DerivedOverrides.h"
#include "DeterminationSummary.h"
#include "FieldOverride.h"
#include "LoadCaseTable.h"
#include "ParallelInOrder.h"
#include "ProgressBar.h"
#include "base/Cp1252.h"
#include "base/FileHelpers.h"
#include "engine/Determination.h"
#include "engine/InputCheck.h"
#include "engine/Verification.h"
#include "project/CProjectData.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

using json = nlohmann::ordered_json;

namespace {

// One case: where it comes from, the project file it reads (none: the batch's project),
// the values it sets and a problem already known.
struct BatchCase {
    json origin;                          // the first column of its row
    std::string where;                    // "FILE.vak" or "CASES.csv:LINE", for messages
    std::string file;
    std::vector<std::string> assignments; // NAME=VALUE
    std::string problem;
};

// What the cases share; only read while they run.
struct Batch {
    BatchCalculation calculation = BatchCalculation::Verification;
    bool csv = true;
    std::vector<std::string> columns;
    CProjectData project;                 // the project of a load case table, its --set values set
    std::vector<std::string> setForAll;   // those --set values, which a table's cases do not repeat
    std::vector<BatchCase> cases;
};

enum class Outcome { Passed, Failed, Error };

struct CaseResult {
    std::string row;                      // as written out
    Outcome outcome = Outcome::Error;
    std::vector<std::string> problems;    // why it could not be calculated
    std::vector<std::string> replaced;    // derived values the case set, replaced
    std::vector<std::string> changed;     // inputs the derivation changed
};

struct Tally {
    std::size_t passed = 0, failed = 0, errors = 0;

    void Count(Outcome outcome)
    {
        ++(outcome == Outcome::Passed ? passed : outcome == Outcome::Failed ? failed : errors);
    }
};

std::string Where(const std::string& path, int line)
{
    return line > 0 ? path + ":" + std::to_string(line) : path;
}

// "-" reads the table from standard input, as a part of a larger one handed out by a
// tool that spreads a batch over several machines.
bool ReadTableText(const std::string& path, std::string& text)
{
    if (path != "-")
        return ReadWholeFile(path, text);
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return !std::cin.bad();
}

bool ReadTable(const CliArguments& a, Batch& batch, std::ostream& err)
{
    const std::string& project = a.inputs.front();
    if (!batch.project.Load(project)) {
        err << "vak-cli: cannot read the project file " << project << "\n";
        return false;
    }
    const std::string name = a.casesPath == "-" ? "stdin" : a.casesPath;
    std::string text;
    if (!ReadTableText(a.casesPath, text)) {
        err << "vak-cli: cannot read the load case table " << name << "\n";
        return false;
    }
    LoadCaseTable table = ReadLoadCaseTable(text);
    if (!table.headerProblem.empty()) {
        err << "vak-cli: " << Where(name, table.headerLine) << ": " << table.headerProblem << "\n";
        return false;
    }
    for (LoadCase& c : table.cases)
        batch.cases.push_back({json::object({{"line", c.line}}), Where(name, c.line), {}, std::move(c.assignments),
                               std::move(c.problem)});
    return true;
}

// The cases and what they share; false, with the reason on err, when the batch cannot start.
bool StartBatch(const CliArguments& a, Batch& batch, std::ostream& err)
{
    batch.calculation = a.determine ? BatchCalculation::Determination : BatchCalculation::Verification;
    batch.csv = !a.jsonl;
    const bool table = !a.casesPath.empty();
    batch.columns = BatchColumns(table ? "line" : "file", batch.calculation);
    if (table && !ReadTable(a, batch, err))
        return false;
    if (table)
        batch.setForAll = a.assignments;
    else
        for (const std::string& path : a.inputs)
            batch.cases.push_back({json::object({{"file", path}}), path, path, a.assignments, {}});
    // The --set values hold for every case: a wrong one stops the batch before it starts
    // rather than failing each case.
    for (const std::string& assignment : a.assignments) {
        std::string error;
        if (!ApplyOverride(batch.project, assignment, error)) {
            err << "vak-cli: " << error << "\n";
            return false;
        }
    }
    return true;
}

// The case's own record, its values set and its derived values derived; an empty text, or
// why it cannot be calculated. What the derivation replaced or changed goes to result.
std::string PrepareCase(const Batch& batch, const BatchCase& c, CProjectData& project, CaseResult& result)
{
    if (!c.problem.empty())
        return c.problem;
    if (!c.file.empty() && !project.Load(c.file))
        return "cannot read the project file";
    std::string error;
    for (const std::string& assignment : c.assignments)
        if (!ApplyOverride(project, assignment, error))
            return error;
    std::vector<std::string> named = batch.setForAll;
    named.insert(named.end(), c.assignments.begin(), c.assignments.end());
    DerivationOutcome derived = DeriveAfterOverrides(project, named, false);
    result.replaced = std::move(derived.replaced);
    result.changed = std::move(derived.changed);
    return derived.refusal;
}

// What the plausibility check finds, in the current language.
std::vector<std::string> InputProblems(const CProjectData& project, BatchCalculation calculation)
{
    const CheckUse use =
        calculation == BatchCalculation::Determination ? CheckUse::Determination : CheckUse::Verification;
    std::vector<std::string> problems;
    for (const InputProblem& problem : FindInputProblems(project, use))
        problems.push_back(Cp1252ToUtf8(DescribeInputProblem(problem)));
    return problems;
}

bool Calculate(CProjectData& project, BatchCalculation calculation)
{
    if (calculation == BatchCalculation::Determination) {
        Determine(project);
        return EveryStateDetermined(project);
    }
    Verify(project);
    return project.bVerifOk != 0;
}

std::string Render(const Batch& batch, const json& row)
{
    return batch.csv ? CsvLine(row, batch.columns) : JsonLine(row);
}

std::string Joined(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : "; ") + text;
    return joined;
}

CaseResult RunCase(const Batch& batch, const BatchCase& c)
{
    CProjectData project = c.file.empty() ? batch.project : CProjectData();
    CaseResult result;
    const std::string problem = PrepareCase(batch, c, project, result);
    result.problems = problem.empty() ? InputProblems(project, batch.calculation) : std::vector<std::string>{problem};
    json row = c.origin;
    if (!result.problems.empty()) {
        AddError(row, Joined(result.problems));
    } else {
        const bool passed = Calculate(project, batch.calculation);
        AddResults(row, project, batch.calculation, passed);
        result.outcome = passed ? Outcome::Passed : Outcome::Failed;
    }
    result.row = Render(batch, row);
    return result;
}

unsigned Threads(const CliArguments& a)
{
    return a.jobs > 0 ? a.jobs : std::max(1u, std::thread::hardware_concurrency());
}

// Runs every case and writes its row, in input order, as soon as the rows before it are written.
Tally RunCases(const CliArguments& a, const Batch& batch, std::ostream& rows, std::ostream& err)
{
    ProgressBar bar(a.progress ? &err : nullptr, batch.cases.size());
    Tally tally;
    std::set<std::string> told; // a column of a derived value is told of once, not for every case
    const auto emit = [&](std::size_t i, CaseResult result) {
        if (!result.problems.empty() || !result.replaced.empty() || !result.changed.empty())
            bar.Clear();
        for (const std::string& note : result.replaced)
            if (told.insert(note).second)
                err << "vak-cli: " << note << "\n";
        for (const std::vector<std::string>* messages : {&result.changed, &result.problems})
            for (const std::string& message : *messages)
                err << "vak-cli: " << batch.cases[i].where << ": " << message << "\n";
        rows << result.row;
        tally.Count(result.outcome);
        bar.Show(i + 1);
    };
    RunInOrder(batch.cases.size(), Threads(a), [&](std::size_t i) { return RunCase(batch, batch.cases[i]); }, emit);
    bar.Clear();
    if (a.progress)
        err << batch.cases.size() << " cases: " << tally.passed << " passed, " << tally.failed << " failed, "
            << tally.errors << " not calculated\n";
    return tally;
}

} // namespace

int RunBatch(const CliArguments& a, std::ostream& out, std::ostream& err)
{
    Batch batch;
    if (!StartBatch(a, batch, err))
        return kExitError;
    std::ostringstream file;
    std::ostream& rows = a.output.empty() ? out : file;
    if (batch.csv)
        rows << CsvLine(batch.columns);
    const Tally tally = RunCases(a, batch, rows, err);
    if (!a.output.empty()) {
        const FileWriteResult written = WriteFileAtomically(a.output, file.str());
        if (!written) {
            err << "vak-cli: cannot write the results " << a.output << ": " << WriteFailureReason(written) << "\n";
            return kExitError;
        }
    }
    return tally.errors > 0 ? kExitError : tally.failed > 0 ? kExitFailed : kExitPassed;
}
