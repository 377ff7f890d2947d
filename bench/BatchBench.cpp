// Throughput of vak-cli batch: 10,000 load cases on the T example, from the table of
// cases to the rows, on one thread and on every core.
#include "BatchCommand.h"
#include "CliArguments.h"
#include "shell/LanguageLoader.h"
#include "shell/Languages.h"

#include "fixtures/TempDir.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <thread>

namespace {

constexpr int kCases = 10000;

// The loads added after strengthening, spread so that some cases pass and some fail.
std::string CaseTable()
{
    std::string table = "MG2,MQ2,VG2,VQ2\n";
    for (int i = 0; i < kCases; ++i)
        table += std::to_string(0.02 * (i % 10)) + "," + std::to_string(0.01 * (i % 13)) + ","
                 + std::to_string(0.01 * (i % 7)) + "," + std::to_string(0.01 * (i % 11)) + "\n";
    return table;
}

void BatchOfLoadCases(benchmark::State& state)
{
    if (!LoadLanguages(VAK_PROGRAM_DIR "/", AppLanguages()).ok) {
        state.SkipWithError("the program's data is not built");
        return;
    }
    TempDir dir;
    CliArguments arguments;
    arguments.command = "batch";
    arguments.casesPath = dir.Write("cases.csv", CaseTable());
    arguments.inputs = {VAK_EXAMPLES "/t-section.vak"};
    arguments.jobs = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        std::ostringstream rows;
        std::ostringstream errors;
        benchmark::DoNotOptimize(RunBatch(arguments, rows, errors));
    }
    const double cases = static_cast<double>(state.iterations()) * kCases;
    state.SetItemsProcessed(static_cast<std::int64_t>(cases));
    state.counters["cases_per_s_per_thread"] = benchmark::Counter(cases / arguments.jobs, benchmark::Counter::kIsRate);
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
