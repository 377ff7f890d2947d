// The interaction diagram: its points lie on the boundary planes they carry, it passes
// through the moment range that the ultimate check computes at its load, its chords keep
// to the true boundary, and it holds the curves and the load of a verified record.
#include "engine/InteractionDiagram.h"
#include "project/CxFlcSolution.h"
#include "engine/MomentRange.h"
#include "engine/NewtonSolver.h"
#include "engine/PlaneEvaluation.h"
#include "engine/UltimateCheck.h"
#include "engine/Verification.h"
#include "project/CProjectData.h"

#include "fixtures/ReferenceSections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The solver stops within 1e-4 MN and 1e-4 MN.m of its targets.
constexpr double kSolverTolerance = 1e-4;
// A re-solved point is moved inside the boundary by this fraction of its level's range.
constexpr double kInside = 1e-3;

struct Section {
    const char* name;
    CProjectData (*make)();
};

const Section kSections[] = {
    {"rectangle", &Reference::Rectangle}, {"T section", &Reference::TSection}, {"I section", &Reference::ISection}};

CProjectData Verified(CProjectData (*make)())
{
    CProjectData p = make();
    Verify(p);
    return p;
}

const EluResult& RecordOf(const CProjectData& p, Combination combination, bool strengthened)
{
    if (combination == Combination::Fundamental)
        return strengthened ? p.Elu : p.EluBefore;
    return strengthened ? p.EluA : p.EluABefore;
}

// Index of the compression end: the point of largest N.
std::size_t CompressionEnd(const std::vector<DiagramPoint>& points)
{
    return static_cast<std::size_t>(std::max_element(points.begin(), points.end(), [](const auto& a, const auto& b) {
                                        return a.N < b.N;
                                    }) - points.begin());
}

// The points of one branch, by increasing N: the largest moments, or the smallest.
std::vector<DiagramPoint> Branch(const std::vector<DiagramPoint>& points, bool largest)
{
    const std::size_t end = CompressionEnd(points);
    std::vector<DiagramPoint> branch(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(end) + 1);
    if (!largest) {
        branch = {points.front()};
        branch.insert(branch.end(), points.rbegin(), points.rend() - static_cast<std::ptrdiff_t>(end));
    }
    return branch;
}

// The largest change of the fibre strains that moves (N, M) by (dN, dM) at the plane of a
// point, by the tangent stiffness of the section there (forward differences).
double StrainChangeFor(const CSectionAnalyzer& model, double zp, const DiagramPoint& point, double dN, double dM)
{
    const double step = 1e-7;
    CxFlcSolution s;
    const CxMatrix r = EvaluatePlane(model, point.strainBottom, point.strainTop, zp, 0, 0, s);
    const CxMatrix rb = EvaluatePlane(model, point.strainBottom + step, point.strainTop, zp, 0, 0, s);
    const CxMatrix rt = EvaluatePlane(model, point.strainBottom, point.strainTop + step, zp, 0, 0, s);
    const double nb = (rb(0, 0) - r(0, 0)) / step, nt = (rt(0, 0) - r(0, 0)) / step;
    const double mb = (rb(1, 0) - r(1, 0)) / step, mt = (rt(1, 0) - r(1, 0)) / step;
    const double determinant = std::abs(nb * mt - nt * mb);
    const double bottom = (std::abs(mt) * dN + std::abs(nt) * dM) / determinant;
    const double top = (std::abs(mb) * dN + std::abs(nb) * dM) / determinant;
    return std::max(bottom, top);
}

} // namespace

TEST(InteractionDiagram, EachPointIsCarriedByItsPlane)
{
    for (const Section& section : kSections) {
        const CProjectData p = Verified(section.make);
        for (const InteractionCurve& curve : ComputeInteractionDiagram(p, Combination::Fundamental).curves) {
            SCOPED_TRACE(std::string(section.name) + (curve.strengthened ? ", after" : ", before"));
            const CSectionAnalyzer model = *UltimateModel(p, Combination::Fundamental, curve.strengthened);
            ASSERT_GT(curve.points.size(), 20u);
            for (const DiagramPoint& point : curve.points) {
                CxFlcSolution s;
                EvaluatePlane(model, point.strainBottom, point.strainTop, p.zp, 0, 0, s);
                // The moment range brackets N to 1e-6 MN.
                EXPECT_NEAR(s.N, point.N, 1e-5);
                EXPECT_NEAR(s.M, point.M, 1e-9 + 1e-9 * std::abs(point.M));
                CxLine plane;
                plane.ThroughPoints(0.0, point.strainBottom, p.h, point.strainTop);
                EXPECT_NEAR(plane.Value(point.pivot.level), point.pivot.strain, 1e-9) << "the plane reaches its pivot";
            }
        }
    }
}

// Re-solved by Newton's method slightly inside the boundary, a point lands near its own
// plane: within the change of strains that the offset and the solver's tolerance make
// through the section's tangent stiffness, taken three times for the curvature of the laws.
TEST(InteractionDiagram, ResolvedPointsLandNearTheirPlanes)
{
    const CProjectData p = Verified(&Reference::ISection);
    for (const InteractionCurve& curve : ComputeInteractionDiagram(p, Combination::Fundamental).curves) {
        SCOPED_TRACE(curve.strengthened ? "after" : "before");
        const CSectionAnalyzer model = *UltimateModel(p, Combination::Fundamental, curve.strengthened);
        const std::vector<DiagramPoint> largest = Branch(curve.points, true);
        const std::vector<DiagramPoint> smallest = Branch(curve.points, false);
        ASSERT_EQ(largest.size(), smallest.size());
        for (std::size_t i = 1; i + 1 < largest.size(); ++i) {
            ASSERT_EQ(largest[i].N, smallest[i].N) << "both branches at each level";
            const double range = largest[i].M - smallest[i].M;
            for (const auto& [point, inward] : {std::pair{largest[i], -range}, std::pair{smallest[i], range}}) {
                SCOPED_TRACE("N = " + std::to_string(point.N) + ", M = " + std::to_string(point.M));
                const double dM = kInside * inward;
                CxFlcSolution s;
                ASSERT_TRUE(SolveElu(model, p.zp, point.N, point.M + dM, s));
                const double allowed =
                    3.0 * StrainChangeFor(model, p.zp, point, kSolverTolerance, std::abs(dM) + kSolverTolerance);
                EXPECT_NEAR(s.EpsTop, point.strainTop, allowed);
                EXPECT_NEAR(s.EpsBottom, point.strainBottom, allowed);
            }
        }
    }
}

TEST(InteractionDiagram, CurvesPassThroughTheRangeOfTheCheck)
{
    for (const Section& section : kSections) {
        const CProjectData p = Verified(section.make);
        for (Combination combination : {Combination::Fundamental, Combination::Accidental}) {
            const InteractionDiagram diagram = ComputeInteractionDiagram(p, combination);
            for (const InteractionCurve& curve : diagram.curves) {
                SCOPED_TRACE(std::string(section.name) + (curve.strengthened ? ", after" : ", before"));
                const EluResult& record = RecordOf(p, combination, curve.strengthened);
                ASSERT_EQ(record.bRangeDone, 1);
                std::vector<double> moments;
                for (const DiagramPoint& point : curve.points)
                    if (point.N == record.NElu)
                        moments.push_back(point.M);
                ASSERT_EQ(moments.size(), 2u);
                // The same moment range call as the check's: the same numbers.
                EXPECT_EQ(std::min(moments[0], moments[1]), record.MminElu);
                EXPECT_EQ(std::max(moments[0], moments[1]), record.MmaxElu);
            }
        }
    }
}

// Between its points the polyline keeps within the tolerance of the boundary: at levels
// of N that are not points, the true moment range lies that near the chords.
TEST(InteractionDiagram, ChordsKeepToTheBoundary)
{
    const CProjectData p = Verified(&Reference::ISection);
    for (const InteractionCurve& curve : ComputeInteractionDiagram(p, Combination::Fundamental).curves) {
        SCOPED_TRACE(curve.strengthened ? "after" : "before");
        const CSectionAnalyzer model = *UltimateModel(p, Combination::Fundamental, curve.strengthened);
        const double lowestN = curve.points.front().N;
        const double highestN = curve.points[CompressionEnd(curve.points)].N;
        double lowestM = 0.0, highestM = 0.0;
        for (const DiagramPoint& point : curve.points) {
            lowestM = std::min(lowestM, point.M);
            highestM = std::max(highestM, point.M);
        }
        const auto distance = [&](const std::vector<DiagramPoint>& branch, double N, double M) {
            double nearest = INFINITY;
            for (std::size_t i = 0; i + 1 < branch.size(); ++i) {
                const double ax = branch[i].N / (highestN - lowestN), ay = branch[i].M / (highestM - lowestM);
                const double bx = branch[i + 1].N / (highestN - lowestN), by = branch[i + 1].M / (highestM - lowestM);
                const double px = N / (highestN - lowestN), py = M / (highestM - lowestM);
                const double t = std::clamp(((px - ax) * (bx - ax) + (py - ay) * (by - ay))
                                                / ((bx - ax) * (bx - ax) + (by - ay) * (by - ay)),
                                            0.0, 1.0);
                nearest = std::min(nearest, std::hypot(px - ax - t * (bx - ax), py - ay - t * (by - ay)));
            }
            return nearest;
        };
        const std::vector<DiagramPoint> largest = Branch(curve.points, true);
        const std::vector<DiagramPoint> smallest = Branch(curve.points, false);
        const int samples = 97; // not a divisor of the seed intervals
        for (int k = 1; k < samples; ++k) {
            const double N = lowestN + (highestN - lowestN) * k / samples;
            const MomentRangeResult range = MomentRange(model, p.zp, N, kRangeTolerance);
            ASSERT_EQ(range.status, RangeStatus::Ok);
            EXPECT_LT(distance(largest, N, range.Mmax), kDiagramTolerance) << "N = " << N;
            EXPECT_LT(distance(smallest, N, range.Mmin), kDiagramTolerance) << "N = " << N;
        }
        EXPECT_LE(curve.points.size(), 2u * kMaxDiagramLevels + 2u);
    }
}

TEST(InteractionDiagram, CurvesAndLoadOfAVerifiedRecord)
{
    struct Case {
        const char* name;
        CProjectData (*make)();
        Combination combination;
        std::size_t curves;
        bool passed;
    };
    const Case cases[] = {
        {"rectangle, fundamental: one state", &Reference::Rectangle, Combination::Fundamental, 1, true},
        {"I section, fundamental: both states", &Reference::ISection, Combination::Fundamental, 2, false},
        {"I section, accidental", &Reference::ISection, Combination::Accidental, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CProjectData p = Verified(c.make);
        const InteractionDiagram diagram = ComputeInteractionDiagram(p, c.combination);
        EXPECT_EQ(diagram.combination, c.combination);
        ASSERT_EQ(diagram.curves.size(), c.curves);
        const EluResult& record = RecordOf(p, c.combination, true);
        EXPECT_EQ(diagram.load.N, record.NElu);
        EXPECT_EQ(diagram.load.M, record.MElu);
        EXPECT_EQ(diagram.load.passed, c.passed);
        for (std::size_t i = 0; i < diagram.curves.size(); ++i) {
            const InteractionCurve& curve = diagram.curves[i];
            EXPECT_EQ(curve.strengthened, i == 0) << "after strengthening first";
            EXPECT_EQ(curve.passed, RecordOf(p, c.combination, curve.strengthened).bOk == 1);
        }
    }
}

TEST(InteractionDiagram, TheFabricWidensTheRange)
{
    const CProjectData p = Verified(&Reference::ISection);
    const InteractionDiagram diagram = ComputeInteractionDiagram(p, Combination::Fundamental);
    ASSERT_EQ(diagram.curves.size(), 2u);
    EXPECT_LT(diagram.curves[0].points.front().N, diagram.curves[1].points.front().N)
        << "the fabric adds tension capacity";
    EXPECT_FALSE(diagram.curves[1].passed) << "the section fails in bending before strengthening";
    EXPECT_GT(diagram.load.M, p.EluBefore.MmaxElu);
    EXPECT_LT(diagram.load.M, p.Elu.MmaxElu);
}

TEST(InteractionDiagram, EndsAreTheUniformPlanes)
{
    const CProjectData p = Verified(&Reference::Rectangle);
    const InteractionDiagram diagram = ComputeInteractionDiagram(p, Combination::Fundamental);
    ASSERT_EQ(diagram.curves.size(), 1u);
    const InteractionCurve& curve = diagram.curves[0];
    const DiagramPoint& tension = curve.points.front();
    const DiagramPoint& compression = curve.points[CompressionEnd(curve.points)];
    // Every steel and fabric layer stretched to 10 per mille.
    EXPECT_EQ(tension.strainTop, -0.01);
    EXPECT_EQ(tension.strainBottom, -0.01);
    EXPECT_TRUE(tension.pivot.minimum);
    EXPECT_NEAR(tension.N, -(12.57e-4 + 3.14e-4) * 500.0 / 1.15 - 3 * 0.30 * 0.00043 / 1.25 * 1050.0, 1e-9);
    // Compressed to 2 per mille, the limit at 3/7 of the height from the top.
    EXPECT_EQ(compression.strainTop, 0.002);
    EXPECT_EQ(compression.strainBottom, 0.002);
    EXPECT_FALSE(compression.pivot.minimum);
    EXPECT_NEAR(compression.pivot.level, 0.80 * 4.0 / 7.0, 1e-12);
}

TEST(InteractionDiagram, RefusedRecordHasNoCurve)
{
    CProjectData p = Reference::Rectangle();
    p.b = -1.0;
    Verify(p);
    EXPECT_TRUE(ComputeInteractionDiagram(p, Combination::Fundamental).curves.empty());
}

TEST(InteractionDiagram, ModelWithoutBoundaryGivesNoPoint)
{
    CProjectData p = Reference::Rectangle();
    p.SectionType = 7;
    CSectionAnalyzer model;
    model.BuildFromRecord(p, LimitState::Fundamental, ModelPurpose::Verification);
    EXPECT_TRUE(InteractionBoundary(model, 0.4, {0.0}).empty());
}
