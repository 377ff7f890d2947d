// Validation of the interaction diagram against the hand formulas of a reinforced-concrete
// textbook (any course on the ultimate limit state in bending with axial force, e.g. the
// BAEL or Eurocode 2 design charts), for a rectangle with two symmetric steel layers:
// - the parabola-rectangle stress block integrated exactly over a compressed depth x whose
//   top fibre is at strain εc: σ = fbu (2η - η²), η = ε / 0.002, then fbu beyond 0.002;
//   resultant b x / εc ∫σ dε at x / εc ∫εσ dε / ∫σ dε above the neutral axis (the
//   0.8 x block is only an approximation of it);
// - elastic-perfectly plastic steel, σ = Es ε within ±fe / γs;
// - the four points of the diagram: full tension (every layer at -10 per mille), pure
//   bending (tension steel at -10 per mille, "pivot A", neutral axis found by bisection),
//   the balanced plane (concrete at εbu = 3.5 per mille and tension steel at its yield
//   strain fe / (γs Es)), and full compression (uniform 2 per mille).
// The model uses the plain steel law of the determination, which is the textbook's; the
// engine integrates the concrete exactly over strain planes and shares no line with this.
#include "engine/CSectionAnalyzer.h"
#include "engine/InteractionDiagram.h"
#include "engine/SectionGeometry.h"
#include "project/CProjectData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWidth = 0.30;
constexpr double kHeight = 0.50;
constexpr double kCover = 0.05;     // of both layers, from their faces
constexpr double kArea = 6.0e-4;    // of each layer
constexpr double kMiddle = kHeight / 2; // the moments are taken about it
constexpr double kFbu = 0.85 * 30.0 / 1.5;
constexpr double kFsu = 500.0 / 1.15;
constexpr double kEs = 200000.0;
constexpr double kYield = kFsu / kEs;
constexpr double kParabolaEnd = 0.002;
constexpr double kCrushing = 0.0035;
constexpr double kRupture = 0.01;
// Stated tolerance, relative: the moment range brackets N to 1e-6 MN.
constexpr double kRelative = 1e-4;

CSectionAnalyzer Model()
{
    CProjectData p;
    p.SectionType = kRectangle;
    p.b = kWidth;
    p.h = kHeight;
    p.fc = 30.0;
    p.fe = 500.0;
    p.DureeChargement = 2;
    p.As1 = kArea;
    p.zAs1 = kCover;
    p.As2 = kArea;
    p.zAs2 = kHeight - kCover;
    BuildSteelLayers(p);
    CSectionAnalyzer model;
    model.BuildFromRecord(p, LimitState::Fundamental, ModelPurpose::Determination);
    return model;
}

double SteelStress(double strain) { return std::clamp(kEs * strain, -kFsu, kFsu); }

// N and M about mid-height of a plane compressing the top over a depth x, the top fibre
// at εc and the strain linear down to zero at the neutral axis.
struct Carried {
    double N;
    double M;
};

Carried CarriedByPlane(double topStrain, double depth)
{
    // ∫σ dε and ∫εσ dε from 0 to εc.
    const double e = topStrain;
    const double e2 = kParabolaEnd;
    double i0 = 0.0;
    double i1 = 0.0;
    if (e <= e2) {
        i0 = kFbu * (e * e / e2 - e * e * e / (3 * e2 * e2));
        i1 = kFbu * (2 * e * e * e / (3 * e2) - e * e * e * e / (4 * e2 * e2));
    } else {
        i0 = kFbu * (e - e2 / 3);
        i1 = kFbu * (e * e / 2 - e2 * e2 / 12);
    }
    const double concrete = kWidth * depth / e * i0;
    const double aboveAxis = depth / e * i1 / i0;
    const double concreteLevel = kHeight - depth + aboveAxis;
    const auto strainAt = [&](double level) { return e * (level - (kHeight - depth)) / depth; };
    const double upper = kArea * SteelStress(strainAt(kHeight - kCover));
    const double lower = kArea * SteelStress(strainAt(kCover));
    return {concrete + upper + lower, concrete * (concreteLevel - kMiddle) + upper * (kHeight - kCover - kMiddle)
                                          + lower * (kCover - kMiddle)};
}

// Pivot A: the lower steel at -10 per mille, the depth such that N = 0.
Carried PureBending()
{
    const double d = kHeight - kCover;
    const auto topStrain = [d](double depth) { return kRupture * depth / (d - depth); };
    double low = 1e-6;
    double high = d * kCrushing / (kCrushing + kRupture);
    for (int i = 0; i < 200; ++i) {
        const double depth = (low + high) / 2;
        (CarriedByPlane(topStrain(depth), depth).N < 0.0 ? low : high) = depth;
    }
    return CarriedByPlane(topStrain(low), low);
}

Carried Balanced()
{
    const double d = kHeight - kCover;
    return CarriedByPlane(kCrushing, d * kCrushing / (kCrushing + kYield));
}

const DiagramPoint* PointAt(const std::vector<DiagramPoint>& points, double N, bool largest)
{
    const DiagramPoint* found = nullptr;
    for (const DiagramPoint& point : points)
        if (point.N == N && (!found || (largest ? point.M > found->M : point.M < found->M)))
            found = &point;
    return found;
}

} // namespace

TEST(InteractionClosedForm, BendingPointsOfASymmetricRectangle)
{
    const Carried bending = PureBending();
    const Carried balanced = Balanced();
    ASSERT_GT(balanced.N, 0.0) << "the balanced plane lies above pure bending";
    const std::vector<DiagramPoint> points = InteractionBoundary(Model(), kMiddle, {0.0, balanced.N});

    const DiagramPoint* top = PointAt(points, 0.0, true);
    const DiagramPoint* bottom = PointAt(points, 0.0, false);
    ASSERT_TRUE(top && bottom);
    EXPECT_NEAR(top->M, bending.M, kRelative * bending.M);
    EXPECT_NEAR(bottom->M, -bending.M, kRelative * bending.M) << "the same by symmetry";
    EXPECT_EQ(top->pivot.level, kCover) << "pivots about the lower steel";
    EXPECT_EQ(top->pivot.strain, -kRupture);

    const DiagramPoint* atBalance = PointAt(points, balanced.N, true);
    ASSERT_TRUE(atBalance);
    EXPECT_NEAR(atBalance->M, balanced.M, kRelative * balanced.M);
    EXPECT_NEAR(atBalance->strainTop, kCrushing, kRelative * kCrushing);
    const double lowerSteelStrain =
        atBalance->strainBottom + (atBalance->strainTop - atBalance->strainBottom) * kCover / kHeight;
    EXPECT_NEAR(lowerSteelStrain, -kYield, kRelative * kYield);
    EXPECT_EQ(atBalance->pivot.level, kHeight) << "pivots about the crushed top fibre";
}

TEST(InteractionClosedForm, EndsOfASymmetricRectangle)
{
    const std::vector<DiagramPoint> points = InteractionBoundary(Model(), kMiddle, {});
    ASSERT_FALSE(points.empty());
    const DiagramPoint& tension = points.front();
    const auto compression = std::max_element(points.begin(), points.end(), [](const auto& a, const auto& b) {
        return a.N < b.N;
    });
    const double fullTension = -2 * kArea * kFsu;
    const double fullCompression = kWidth * kHeight * kFbu + 2 * kArea * SteelStress(kParabolaEnd);
    EXPECT_NEAR(tension.N, fullTension, kRelative * std::abs(fullTension));
    EXPECT_NEAR(tension.M, 0.0, kRelative * std::abs(fullTension) * kHeight);
    EXPECT_NEAR(compression->N, fullCompression, kRelative * fullCompression);
    EXPECT_NEAR(compression->M, 0.0, kRelative * fullCompression * kHeight);
}
