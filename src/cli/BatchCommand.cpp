// vak-cli batch: many cases at once, each on its own copy of the project record.
#include "BatchCommand.h"

#include "BatchReport.h"
#include "CliArguments.h"
#include "CliCommands.h"
#include "CliMessage.h"
#include "DerivedOverrides.h"
#include "DeterminationSummary.h"
#include "FieldOverride.h"
#include "LoadCaseReader.h"
#include "ParallelInOrder.h"
#include "ProgressBar.h"
#include "base/AtomicFileWriter.h"
#include "base/Cp1252.h"
#include "base/FileHelpers.h"
#include "engine/Determination.h"
#include "engine/InputCheck.h"
#include "engine/Verification.h"
#include "project/CProjectData.h"
#include "shell/ProjectLoadText.h"
#include "shell/SystemErrorText.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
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
    std::optional<ReinforcementSystem> system; // of --system, which a case puts into a project file it reads
    std::vector<std::string> setForAll;   // the --set values, which a case applies to a project file it reads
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
    std::size_t Cases() const { return passed + failed + errors; }
};

std::string Where(const std::string& path, int line)
{
    return line > 0 ? path + ":" + std::to_string(line) : path;
}

// Set by an interruption (Ctrl+C, or a stop asked by the system): the batch reads no
// further case, writes the rows of those it has, and leaves --output as it was. Another
// one some seconds later stops the process at once, for a batch that waits on a table
// that does not come; one sent to the process and to its group at once (as timeout does)
// arrives twice in the same moment and counts once.
volatile std::sig_atomic_t g_interrupted = 0;
volatile std::sig_atomic_t g_interruptedAt = 0;   // seconds of the monotonic clock
constexpr int kSecondsBeforeAStopAtOnce = 2;

int MonotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now); // safe in a signal handler
    return static_cast<int>(now.tv_sec);
}

extern "C" void NoteInterruption(int signal)
{
    const int now = MonotonicSeconds();
    if (g_interrupted && now - g_interruptedAt >= kSecondsBeforeAStopAtOnce) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    if (!g_interrupted)
        g_interruptedAt = now;
    g_interrupted = 1;
}

// The handlers of an interruption while the batch runs; the previous ones come back after.
// A signal the batch was started to ignore (a job in the background of a script) stays
// ignored.
class InterruptionWatch {
public:
    InterruptionWatch()
    {
        g_interrupted = 0;
        m_interrupt = Watch(SIGINT);
        m_terminate = Watch(SIGTERM);
    }
    ~InterruptionWatch()
    {
        std::signal(SIGINT, m_interrupt);
        std::signal(SIGTERM, m_terminate);
    }
    InterruptionWatch(const InterruptionWatch&) = delete;
    InterruptionWatch& operator=(const InterruptionWatch&) = delete;

private:
    using Handler = void (*)(int);

    static Handler Watch(int signal)
    {
        const Handler previous = std::signal(signal, NoteInterruption);
        if (previous == SIG_IGN)
            std::signal(signal, SIG_IGN);
        return previous;
    }

    Handler m_interrupt;
    Handler m_terminate;
};

// The cases of a batch, read one at a time: the project files named, or the lines of a
// table of load cases ("-" or a path: standard input, a file, a pipe).
class CaseSource {
public:
    // False, with the reason on err, when the table cannot be opened or its header used.
    bool Open(const CliArguments& a, std::ostream& err)
    {
        if (a.casesPath.empty()) {
            m_files = a.inputs;
            return true;
        }
        m_name = a.casesPath == "-" ? "stdin" : a.casesPath;
        std::istream* input = &std::cin;
        if (a.casesPath != "-") {
            std::error_code error;
            if (std::filesystem::is_directory(a.casesPath, error))
                return Refuse(err, std::make_error_code(std::errc::is_a_directory));
            errno = 0;
            m_file.open(a.casesPath, std::ios::binary);
            if (!m_file)
                return Refuse(err, {errno != 0 ? errno : EIO, std::generic_category()});
            input = &m_file;
        }
        m_reader.emplace(*input);
        if (!m_reader->HeaderProblem().empty()) {
            err << "vak-cli: " << Where(m_name, m_reader->HeaderLine()) << ": " << m_reader->HeaderProblem() << "\n";
            return false;
        }
        return true;
    }

    bool IsTable() const { return m_reader.has_value(); }

    // The next case; false at the end, after a read error, or once interrupted.
    bool Next(BatchCase& c)
    {
        if (g_interrupted)
            return false;
        if (!m_reader) {
            if (m_nextFile == m_files.size())
                return false;
            const std::string& path = m_files[m_nextFile++];
            c = {json::object({{"file", path}}), path, path, {}, {}};
            return true;
        }
        LoadCase loadCase;
        if (!m_reader->Next(loadCase))
            return false;
        c = {json::object({{"line", loadCase.line}}), Where(m_name, loadCase.line), {},
             std::move(loadCase.assignments), std::move(loadCase.problem)};
        return true;
    }

    // Why the table ended before its end, if it did.
    std::string Failure() const
    {
        return m_reader && m_reader->ReadFailed() ? CliText(kCliTableCutShort, {m_name}) : "";
    }

private:
    bool Refuse(std::ostream& err, const std::error_code& cause) const
    {
        PrintCliMessage(err, kCliTableUnreadable, {m_name, CliCause(SystemErrorText(cause))});
        return false;
    }

    std::vector<std::string> m_files;
    std::size_t m_nextFile = 0;
    std::string m_name;
    std::ifstream m_file;
    std::optional<LoadCaseReader> m_reader;
};

// The batch's project (of a table), its system and the --set values of every case; false,
// with the reason on err, when the batch cannot start.
bool StartBatch(const CliArguments& a, const std::optional<ReinforcementSystem>& system, Batch& batch,
                std::ostream& err)
{
    batch.calculation = a.determine ? BatchCalculation::Determination : BatchCalculation::Verification;
    batch.csv = !a.jsonl;
    const bool table = !a.casesPath.empty();
    batch.columns = BatchColumns(table ? "line" : "file", batch.calculation);
    if (table) {
        const std::string& project = a.inputs.front();
        const ProjectLoadResult loaded = batch.project.Load(project);
        if (!loaded) {
            PrintCliMessage(err, kCliProjectUnreadable, {project, CliCause(ProjectLoadCause(loaded))});
            return false;
        }
    }
    batch.system = system;
    if (system)
        ApplySystem(batch.project, *system);
    batch.setForAll = a.assignments;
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
    if (!c.file.empty()) {
        if (const ProjectLoadResult loaded = project.Load(c.file); !loaded)
            return CliText(kCliProjectUnreadable, {c.file, CliCause(ProjectLoadCause(loaded))});
        if (batch.system)
            ApplySystem(project, *batch.system);
    }
    std::string error;
    const std::vector<std::string>& assignments = c.file.empty() ? c.assignments : batch.setForAll;
    for (const std::string& assignment : assignments)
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
    return a.jobs > 0 ? a.jobs : std::clamp(std::thread::hardware_concurrency(), 1u, kMaxJobs);
}

// Cases read ahead per thread: enough to keep every thread busy while the rows before
// them are written, few enough that memory does not grow with the table.
constexpr std::size_t kCasesInFlightPerThread = 4;

// Where the rows go: standard output as they come, or --output, written beside its target
// and put in its place only when the batch is complete. The CSV header goes with the
// first row.
class RowWriter {
public:
    RowWriter(const CliArguments& a, const Batch& batch, std::ostream& out)
        : m_path(a.output), m_header(batch.csv ? CsvLine(batch.columns) : ""), m_out(out)
    {
    }

    // Before any case runs: an output that cannot be written is known at once.
    std::error_code Open() { return m_path.empty() ? std::error_code() : m_file.Open(m_path); }

    // False once a row could not be written.
    bool Write(const std::string& row)
    {
        if (m_rows == 0 && !Put(m_header))
            return false;
        if (!Put(row))
            return false;
        ++m_rows;
        return true;
    }

    std::error_code Finish()
    {
        if (m_path.empty())
            return m_out.flush() ? std::error_code() : std::make_error_code(std::errc::io_error);
        if (m_error)
            return m_error;
        return m_file.Commit();
    }

    void Abandon() { m_file.Abandon(); }
    std::size_t Rows() const { return m_rows; }
    std::error_code Error() const { return m_error; }
    const std::string& Path() const { return m_path; }

private:
    bool Put(const std::string& text)
    {
        if (m_path.empty())
            m_out << text;
        else if (!m_error)
            m_error = m_file.Write(text);
        return !m_error;
    }

    std::string m_path;
    std::string m_header;
    std::ostream& m_out;
    AtomicFileWriter m_file;
    std::error_code m_error;
    std::size_t m_rows = 0;
};

// Cases in a file counted ahead, for a progress bar that knows its end; none when the
// table comes from a pipe (the bar counts up then).
std::size_t CountCases(const CliArguments& a)
{
    if (!a.progress)
        return 0;
    if (a.casesPath.empty())
        return a.inputs.size();
    if (a.casesPath == "-" || !FileExists(a.casesPath))
        return 0;
    std::ifstream input(a.casesPath, std::ios::binary);
    LoadCaseReader reader(input);
    std::size_t count = 0;
    for (LoadCase loadCase; reader.Next(loadCase);)
        ++count;
    return count;
}

// Runs every case and writes its row, in input order, as soon as the rows before it are
// written; stops reading cases once a row cannot be written.
Tally RunCases(const CliArguments& a, const Batch& batch, CaseSource& source, RowWriter& rows, std::ostream& err)
{
    ProgressBar bar(a.progress ? &err : nullptr, CountCases(a));
    Tally tally;
    std::set<std::string> told; // a column of a derived value is told of once, not for every case
    const auto emit = [&](const BatchCase& c, CaseResult result) {
        if (!result.problems.empty() || !result.replaced.empty() || !result.changed.empty())
            bar.Clear();
        for (const std::string& note : result.replaced)
            if (told.insert(note).second)
                err << "vak-cli: " << note << "\n";
        for (const std::vector<std::string>* messages : {&result.changed, &result.problems})
            for (const std::string& message : *messages)
                err << "vak-cli: " << c.where << ": " << message << "\n";
        tally.Count(result.outcome);
        bar.Show(tally.Cases());
        return rows.Write(result.row);
    };
    const unsigned threads = Threads(a);
    RunInOrder<BatchCase>(
        threads, threads * kCasesInFlightPerThread, [&](BatchCase& c) { return source.Next(c); },
        [&](const BatchCase& c) { return RunCase(batch, c); }, emit);
    bar.Clear();
    if (a.progress)
        err << CliText(kCliBatchTally, {std::to_string(tally.Cases()), std::to_string(tally.passed),
                                        std::to_string(tally.failed), std::to_string(tally.errors)})
            << "\n";
    return tally;
}

// Why a batch that ran did not complete, or an empty text: a row that could not be
// written, a table that could not be read to its end, an interruption, or no case at all.
std::string Incompletion(const CaseSource& source, const RowWriter& rows, const Tally& tally)
{
    if (rows.Error())
        return CliText(kCliResultsNotWritten, {rows.Path(), CliCause(SystemErrorText(rows.Error()))});
    if (!source.Failure().empty())
        return source.Failure();
    if (g_interrupted)
        return CliText(kCliInterrupted);
    if (tally.Cases() == 0)
        return CliText(kCliNoCase);
    return {};
}

// Why a batch did not complete, how far it went, and that its output file did not change.
std::string Stopped(const std::string& why, const RowWriter& rows)
{
    const std::string count = std::to_string(rows.Rows());
    return rows.Path().empty() ? CliText(kCliStopped, {why, count}) : CliText(kCliStoppedKeeping, {why, count, rows.Path()});
}

} // namespace

int RunBatch(const CliArguments& a, std::ostream& out, std::ostream& err, const std::optional<ReinforcementSystem>& system)
{
    Batch batch;
    CaseSource source;
    if (!StartBatch(a, system, batch, err) || !source.Open(a, err))
        return kExitError;
    RowWriter rows(a, batch, out);
    if (const std::error_code error = rows.Open()) {
        PrintCliMessage(err, kCliResultsNotWritten, {a.output, CliCause(SystemErrorText(error))});
        return kExitError;
    }
    const InterruptionWatch watch;
    const Tally tally = RunCases(a, batch, source, rows, err);
    const std::string incomplete = Incompletion(source, rows, tally);
    if (!incomplete.empty()) {
        rows.Abandon();
        err << "vak-cli: " << Stopped(incomplete, rows) << "\n";
        return kExitError;
    }
    if (const std::error_code error = rows.Finish()) {
        const std::string why = CliText(kCliResultsNotWritten, {rows.Path(), CliCause(SystemErrorText(error))});
        err << "vak-cli: " << Stopped(why, rows) << "\n";
        return kExitError;
    }
    return tally.errors > 0 ? kExitError : tally.failed > 0 ? kExitFailed : kExitPassed;
}
