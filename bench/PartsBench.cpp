// Time of the parts of a verification on the models of the three reference sections: one
// strain-plane evaluation, one moment range, one ultimate and one service Newton solve.
#include "engine/CSectionAnalyzer.h"
#include "engine/MomentRange.h"
#include "engine/NewtonSolver.h"
#include "engine/PlaneEvaluation.h"
#include "engine/ServiceCheck.h"
#include "engine/UltimateCheck.h"
#include "engine/Verification.h"
#include "project/CProjectData.h"
#include "project/CxFlcSolution.h"

#include "fixtures/ReferenceSections.h"

#include <benchmark/benchmark.h>

namespace {

// The verified record, whose solved loads the parts are timed on.
CProjectData Verified(CProjectData (*make)())
{
    // Verify fills the ultimate solution (Elu.Sol) and the loads that the part benchmarks read
    // back. Each benchmark therefore sees the record as a full run left it.
    CProjectData project = make();
    Verify(project);
    return project;
}

// The model is built once from the verified record and copied into a const local, so only the
// evaluation itself is timed.
void PlaneEvaluation(benchmark::State& state, CProjectData (*make)())
{
    const CProjectData project = Verified(make);
    const CSectionAnalyzer model = *UltimateModel(project, Combination::Fundamental, true);
    // The solved strain plane is fixed, so its values at the model's bottom and top are the same
    // two strains on every call, and each iteration evaluates the same plane against NElu and MElu
    // at zp.
    const CxLine plane = project.Elu.Sol.StrainPlane;
    // Declared outside the loop: its construction is not timed, and EvaluatePlane writes into the
    // same object on every call.
    CxFlcSolution solution;
    for (auto _ : state) {
        const CxMatrix residual = EvaluatePlane(model, plane.Value(model.Bottom()), plane.Value(model.Top()),
                                                project.zp, project.Elu.NElu, project.Elu.MElu, solution);
        benchmark::DoNotOptimize(residual(0, 0));
    }
}

// Times one moment range of the ultimate model under the solved axial load NElu at zp, to the
// tolerance kRangeTolerance.
void MomentRangeOfModel(benchmark::State& state, CProjectData (*make)())
{
    const CProjectData project = Verified(make);
    const CSectionAnalyzer model = *UltimateModel(project, Combination::Fundamental, true);
    for (auto _ : state) {
        const MomentRangeResult range = MomentRange(model, project.zp, project.Elu.NElu, kRangeTolerance);
        benchmark::DoNotOptimize(range.Mmax);
    }
}

// One full ultimate solve of NElu and MElu per iteration, writing into a solution object that all
// iterations share.
void UltimateSolve(benchmark::State& state, CProjectData (*make)())
{
    const CProjectData project = Verified(make);
    const CSectionAnalyzer model = *UltimateModel(project, Combination::Fundamental, true);
    CxFlcSolution solution;
    for (auto _ : state) {
        const bool solved = SolveElu(model, project.zp, project.Elu.NElu, project.Elu.MElu, solution);
        benchmark::DoNotOptimize(solved);
    }
}

void ServiceSolve(benchmark::State& state, CProjectData (*make)())
{
    const CProjectData project = Verified(make);
    // The service model comes from the record's Els data, and its solve uses the N2Els and M2Els
    // loads of the same record.
    const CSectionAnalyzer model = ServiceModel(project, project.Els, 2, true);
    CxFlcSolution solution;
    for (auto _ : state) {
        const bool solved = SolveEls(model, project.zp, project.Els.N2Els, project.Els.M2Els, solution);
        benchmark::DoNotOptimize(solved);
    }
}

} // namespace

// Registers one part on the three reference sections, all reported in the given unit; the last
// line has no semicolon, so each use supplies it.
#define VAK_PART_BENCHMARK(function, unit)                                                        \
    BENCHMARK_CAPTURE(function, Rectangle, &Reference::Rectangle)->Unit(benchmark::unit);         \
    BENCHMARK_CAPTURE(function, TSection, &Reference::TSection)->Unit(benchmark::unit);           \
    BENCHMARK_CAPTURE(function, ISection, &Reference::ISection)->Unit(benchmark::unit)

// A plane evaluation is reported in nanoseconds, the other parts in microseconds.
VAK_PART_BENCHMARK(PlaneEvaluation, kNanosecond);
VAK_PART_BENCHMARK(MomentRangeOfModel, kMicrosecond);
VAK_PART_BENCHMARK(UltimateSolve, kMicrosecond);
VAK_PART_BENCHMARK(ServiceSolve, kMicrosecond);
