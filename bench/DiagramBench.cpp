// Time of the whole interaction diagram of the I reference section: both combinations,
// each before and after strengthening.
#include "engine/InteractionDiagram.h"
#include "engine/Verification.h"
#include "project/CProjectData.h"

#include "fixtures/ReferenceSections.h"

#include <benchmark/benchmark.h>

namespace {

void DiagramOfISection(benchmark::State& state)
{
    CProjectData project = Reference::ISection();
    Verify(project);
    for (auto _ : state) {
        for (Combination combination : {Combination::Fundamental, Combination::Accidental}) {
            const InteractionDiagram diagram = ComputeInteractionDiagram(project, combination);
            benchmark::DoNotOptimize(diagram.curves.data());
        }
    }
}

} // namespace

BENCHMARK(DiagramOfISection)->Unit(benchmark::kMillisecond);
