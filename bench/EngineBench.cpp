// Time of a whole verification run on the three reference sections.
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

} // namespace

BENCHMARK_CAPTURE(VerifySection, Rectangle, &Reference::Rectangle)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(VerifySection, TSection, &Reference::TSection)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(VerifySection, ISection, &Reference::ISection)->Unit(benchmark::kMicrosecond);
