// Throughput of vak-cli batch: 10,000 load cases on the T example, from the table of
// cases to the rows, on one thread and on every core; and the peak memory of a table of
// two million cases written to a file, which stays that of a few cases in flight.
#include "BatchCommand.h"
#include "CliArguments.h"
#include "shell/LanguageLoader.h"
#include "shell/Languages.h"

#include "fixtures/TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>

#include <sys/resource.h>

namespace {

constexpr int kCases = 10000;
constexpr int kLargeTableCases = 2000000;

// The loads added after strengthening, spread so that some cases pass and some fail.
void WriteCaseTable(std::ostream& table, int cases)
{
    table << "MG2,MQ2,VG2,VQ2\n";
    for (int i = 0; i < cases; ++i)
        table << 0.02 * (i % 10) << "," << 0.01 * (i % 13) << "," << 0.01 * (i % 7) << "," << 0.01 * (i % 11) << "\n";
}

bool LanguagesLoaded(benchmark::State& state)
{
    if (LoadLanguages(VAK_PROGRAM_DIR "/", AppLanguages()).ok)
        return true;
    state.SkipWithError("the program's data is not built");
    return false;
}

CliArguments BatchArguments(const std::string& casesPath, unsigned jobs)
{
    CliArguments arguments;
    arguments.command = "batch";
    arguments.casesPath = casesPath;
    arguments.inputs = {VAK_EXAMPLES "/t-section.vak"};
    arguments.jobs = jobs;
    return arguments;
}

double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void BatchOfLoadCases(benchmark::State& state)
{
    if (!LanguagesLoaded(state))
        return;
    TempDir dir;
    std::ostringstream table;
    WriteCaseTable(table, kCases);
    CliArguments arguments = BatchArguments(dir.Write("cases.csv", table.str()), static_cast<unsigned>(state.range(0)));
    for (auto _ : state) {
        std::ostringstream rows;
        std::ostringstream errors;
        benchmark::DoNotOptimize(RunBatch(arguments, rows, errors));
    }
    const double cases = static_cast<double>(state.iterations()) * kCases;
    state.SetItemsProcessed(static_cast<std::int64_t>(cases));
    state.counters["cases_per_s_per_thread"] = benchmark::Counter(cases / arguments.jobs, benchmark::Counter::kIsRate);
}

// Two million cases, from a file to a file, on every core: the peak resident size of the
// whole process (its table written as it goes, never held) is the batch's memory.
void BatchOfTwoMillionCases(benchmark::State& state)
{
    if (!LanguagesLoaded(state))
        return;
    TempDir dir;
    {
        std::ofstream table(dir.File("cases.csv"), std::ios::binary);
        WriteCaseTable(table, kLargeTableCases);
    }
    CliArguments arguments = BatchArguments(dir.File("cases.csv"), std::max(1u, std::thread::hardware_concurrency()));
    arguments.output = dir.File("rows.csv");
    for (auto _ : state) {
        std::ostringstream errors;
        benchmark::DoNotOptimize(RunBatch(arguments, std::cout, errors));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kLargeTableCases);
    state.counters["peak_resident_MB"] = PeakResidentMegabytes();
}

// One thread, then one per core.
void Threads(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1);
    if (std::thread::hardware_concurrency() > 1)
        benchmark->Arg(std::thread::hardware_concurrency());
}

} // namespace

BENCHMARK(BatchOfLoadCases)->Apply(Threads)->ArgName("jobs")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BatchOfTwoMillionCases)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
