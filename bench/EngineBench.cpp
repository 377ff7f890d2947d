// Time of a whole verification run and of a whole determination on the three
// reference sections.
#include "engine/Determination.h"
#include "engine/Verification.h"
#include "project/CProjectData.h"

#include "fixtures/ReferenceSections.h"

#include <benchmark/benchmark.h>

namespace {

void VerifySection(benchmark::State& state, CProjectData (*make)())
{
    const CProjectData reference = make();
    for (auto _ : state) {
        CProjectData project = reference;
        Verify(project);
        benchmark::DoNotOptimize(project.bVerifOk);
    }
}

void DetermineSection(benchmark::State& state, CProjectData (*make)())
{
    const CProjectData reference = make();
    for (auto _ : state) {
        CProjectData project = reference;
        Determine(project);
        benchmark::DoNotOptimize(project.Determination.Af_max);
    }
}

} // namespace

BENCHMARK_CAPTURE(VerifySection, Rectangle, &Reference::Rectangle)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(VerifySection, TSection, &Reference::TSection)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(VerifySection, ISection, &Reference::ISection)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DetermineSection, Rectangle, &Reference::Rectangle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DetermineSection, TSection, &Reference::TSection)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DetermineSection, ISection, &Reference::ISection)->Unit(benchmark::kMillisecond);
