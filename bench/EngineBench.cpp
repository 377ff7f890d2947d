// Time of a whole verification run and of a whole determination on the three
// reference sections, under BAEL and under Eurocode 2.
#include "engine/Determination.h"
#include "engine/Verification.h"
#include "project/CProjectData.h"

#include "fixtures/ReferenceSections.h"

#include <benchmark/benchmark.h>

namespace {

// The record is built and given its design code once, outside the timed loop; each iteration
// copies it, so every Verify starts from the same unverified record and not from one an earlier
// iteration solved, and the copy is part of the measured time.
void VerifySection(benchmark::State& state, CProjectData (*make)(), DesignCodeChoice code)
{
    CProjectData reference = make();
    // The code captured for this benchmark replaces whatever code the reference builder set.
    reference.Reglement = code;
    for (auto _ : state) {
        CProjectData project = reference;
        Verify(project);
        benchmark::DoNotOptimize(project.bVerifOk);
    }
}

// The same copy-per-iteration pattern as VerifySection, timing Determine and reading
// Determination.Af_max so the call's result is kept.
void DetermineSection(benchmark::State& state, CProjectData (*make)(), DesignCodeChoice code)
{
    CProjectData reference = make();
    reference.Reglement = code;
    for (auto _ : state) {
        CProjectData project = reference;
        Determine(project);
        benchmark::DoNotOptimize(project.Determination.Af_max);
    }
}

} // namespace

// Each capture registers the function under the name of the benchmark and the capture, with the
// builder and the code passed after the state; every section runs under kBael99, then under
// kEurocode2.
BENCHMARK_CAPTURE(VerifySection, Rectangle, &Reference::Rectangle, kBael99)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(VerifySection, TSection, &Reference::TSection, kBael99)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(VerifySection, ISection, &Reference::ISection, kBael99)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(VerifySection, RectangleEurocode2, &Reference::Rectangle, kEurocode2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(VerifySection, TSectionEurocode2, &Reference::TSection, kEurocode2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(VerifySection, ISectionEurocode2, &Reference::ISection, kEurocode2)->Unit(benchmark::kMicrosecond);
// Determinations are reported in milliseconds and verifications in microseconds.
BENCHMARK_CAPTURE(DetermineSection, Rectangle, &Reference::Rectangle, kBael99)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DetermineSection, TSection, &Reference::TSection, kBael99)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DetermineSection, ISection, &Reference::ISection, kBael99)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DetermineSection, RectangleEurocode2, &Reference::Rectangle, kEurocode2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DetermineSection, TSectionEurocode2, &Reference::TSection, kEurocode2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DetermineSection, ISectionEurocode2, &Reference::ISection, kEurocode2)->Unit(benchmark::kMillisecond);
