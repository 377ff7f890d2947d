// The inner loops of the engine allocate nothing: a moment range and a plane evaluation on
// a built model, and a Newton solve beyond the room it takes once. This executable counts
// every allocation with its own global operator new.
#include "engine/MomentRange.h"
#include "engine/NewtonSolver.h"
#include "engine/PlaneEvaluation.h"
#include "engine/ServiceCheck.h"
#include "engine/UltimateCheck.h"
#include "engine/Verification.h"
#include "project/CxFlcSolution.h"

#include "fixtures/ReferenceSections.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> g_allocations{0};

} // namespace

void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

// Allocations made while work runs.
template <typename Work>
long AllocationsOf(Work work)
{
    const long before = g_allocations.load();
    work();
    return g_allocations.load() - before;
}

struct Section {
    const char* name;
    CProjectData (*make)();
};

// The layer arrays of a solution and of the Jacobian's plane.
constexpr long kSolveRoom = 8;

const Section kSections[] = {
    {"rectangle", &Reference::Rectangle},
    {"T section", &Reference::TSection},
    {"I section", &Reference::ISection},
};

TEST(Allocation, CountingSeesAnAllocation)
{
    // A direct call, which the compiler may not leave out as it may a new expression.
    EXPECT_EQ(AllocationsOf([] { ::operator delete(::operator new(sizeof(double))); }), 1);
}

TEST(Allocation, MomentRangeAndPlaneEvaluationAllocateNothing)
{
    for (const Section& section : kSections) {
        SCOPED_TRACE(section.name);
        CProjectData project = section.make();
        Verify(project);
        const CSectionAnalyzer model = *UltimateModel(project, Combination::Fundamental, true);
        MomentRangeResult range;
        EXPECT_EQ(AllocationsOf([&] { range = MomentRange(model, project.zp, project.Elu.NElu, kRangeTolerance); }), 0);
        EXPECT_EQ(range.status, RangeStatus::Ok);

        CxFlcSolution solution;
        solution.Reset(static_cast<int>(model.Layers().size()));
        const CxLine plane = project.Elu.Sol.StrainPlane;
        EXPECT_EQ(AllocationsOf([&] {
                      EvaluatePlane(model, plane.Value(model.Bottom()), plane.Value(model.Top()), project.zp,
                                    project.Elu.NElu, project.Elu.MElu, solution);
                  }),
                  0);
    }
}

// A solve takes room for its layer arrays and for the planes of its Jacobian once (a few
// allocations); its hundreds of plane evaluations take none.
TEST(Allocation, NewtonSolvesAllocateOnlyTheirRoom)
{
    for (const Section& section : kSections) {
        SCOPED_TRACE(section.name);
        CProjectData project = section.make();
        Verify(project);
        const CSectionAnalyzer ultimate = *UltimateModel(project, Combination::Fundamental, true);
        const CSectionAnalyzer service = ServiceModel(project, project.Els, 2, true);
        CxFlcSolution solution;
        solution.Reset(static_cast<int>(ultimate.Layers().size()));
        bool solved = false;
        EXPECT_LE(AllocationsOf([&] {
                      solved = SolveElu(ultimate, project.zp, project.Elu.NElu, project.Elu.MElu, solution);
                  }),
                  kSolveRoom);
        EXPECT_TRUE(solved);
        EXPECT_LE(AllocationsOf([&] {
                      solved = SolveEls(service, project.zp, project.Els.N2Els, project.Els.M2Els, solution);
                  }),
                  kSolveRoom);
        EXPECT_TRUE(solved);
    }
}

} // namespace
