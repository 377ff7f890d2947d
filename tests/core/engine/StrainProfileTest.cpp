// The strain and stress profile of a solved plane: fibre strains, zero-strain level,
// limits, the concrete stress block and the layer forces, which balance the plane's N.
#include "engine/StrainProfile.h"
#include "engine/CSectionAnalyzer.h"
#include "project/CxFlcSolution.h"
#include "engine/MaterialLaws.h"
#include "engine/PlaneEvaluation.h"
#include "engine/SectionGeometry.h"
#include "engine/Verification.h"
#include "project/CProjectData.h"

#include "fixtures/ReferenceSections.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Verify is run on a fresh reference record, so its solved planes are filled before any profile is
// taken from it.
CProjectData Verified(CProjectData (*make)())
{
    CProjectData p = make();
    Verify(p);
    return p;
}

// The last limit at a level: the layers' limits follow the concrete's.
const ProfileLimit* LimitAt(const StrainProfile& profile, double level)
{
    // Keeps the last match, not the first: where a layer sits at the concrete's level, the layer's
    // limit is returned. The comparison is an exact ==, so the level passed must be the very value
    // stored, such as p.h or p.zAs1.
    const ProfileLimit* found = nullptr;
    for (const ProfileLimit& limit : profile.limits)
        if (limit.level == level)
            found = &limit;
    return found;
}

// ∫ σ b dz over the samples by the trapezoidal rule.
double BlockForce(const std::vector<StressBlockPoint>& block)
{
    double force = 0.0;
    // Each pair of neighbouring samples adds its height times the mean of σ·b at its two ends.
    // Fewer than two samples give zero, and two samples at one level, as at a flange face, add
    // nothing.
    for (std::size_t i = 0; i + 1 < block.size(); ++i)
        force += (block[i + 1].level - block[i].level) * (block[i].stress * block[i].width
                                                           + block[i + 1].stress * block[i + 1].width) / 2;
    return force;
}

double LayerSum(const StrainProfile& profile)
{
    // The concrete resultant plus every layer's force; for a solved plane this sum must equal its
    // N.
    double sum = profile.concreteForce;
    for (const LayerForce& layer : profile.layers)
        sum += layer.force;
    return sum;
}

// A solution of the plane through the fibre strains, as a solver leaves it.
CxFlcSolution SolutionOf(const CSectionAnalyzer& model, double bottom, double top)
{
    CxFlcSolution s;
    // The solution is sized to the model's layer count before EvaluatePlane writes into it, and
    // FillSolution is called after it, the order in which a solver leaves a solution.
    s.Reset(static_cast<int>(model.Layers().size()));
    // bottom and top are the strains at the bottom and top fibres; the other three arguments stay
    // at zero here.
    EvaluatePlane(model, bottom, top, 0.0, 0.0, 0.0, s);
    FillSolution(model, s);
    return s;
}

} // namespace

TEST(StrainProfile, UltimatePlaneOfAVerifiedRecord)
{
    const CProjectData p = Verified(&Reference::Rectangle);
    // The true flag selects the strengthened record p.Elu.Sol, which the expectations below
    // compare against.
    const std::optional<StrainProfile> profile = UltimateProfile(p, Combination::Fundamental, true);
    ASSERT_TRUE(profile);
    const CxFlcSolution& s = p.Elu.Sol;
    // For this reference the profile spans from level 0 at the bottom to p.h at the top.
    EXPECT_EQ(profile->bottom, 0.0);
    EXPECT_EQ(profile->top, p.h);
    EXPECT_DOUBLE_EQ(profile->strainTop, s.EpsTop);
    EXPECT_DOUBLE_EQ(profile->strainBottom, s.EpsBottom);
    ASSERT_TRUE(profile->zeroLevel);
    EXPECT_DOUBLE_EQ(*profile->zeroLevel, s.zNeutral);

    // The layers come in the engine's order, the two steel layers and then the fabric, each named.
    ASSERT_EQ(profile->layers.size(), 3u);
    const char* names[] = {"As1", "As2", "Afi1"};
    for (std::size_t j = 0; j < 3; ++j) {
        SCOPED_TRACE(names[j]);
        EXPECT_EQ(profile->layers[j].name, names[j]);
        EXPECT_EQ(profile->layers[j].stress, s.SigLayer[j]);
        // Force is the stress times AreaLayer, the area the solution holds, so any factor on the
        // fabric's area is already inside it.
        EXPECT_EQ(profile->layers[j].force, s.SigLayer[j] * s.AreaLayer[j]) << "with the effective area";
    }
    EXPECT_NEAR(LayerSum(*profile), s.N, 1e-12) << "the forces balance the plane's N";

    // Positive strain is compression here: the top fibre has the concrete crushing strain as its
    // maximum and no minimum.
    const ProfileLimit* topFibre = LimitAt(*profile, p.h);
    ASSERT_TRUE(topFibre);
    EXPECT_EQ(topFibre->maximum, Material::kConcreteCrushingStrain);
    EXPECT_FALSE(topFibre->minimum) << "the concrete has no tension limit";
    const ProfileLimit* fabric = LimitAt(*profile, 0.0);
    ASSERT_TRUE(fabric);
    // Tension is negative: the fabric and the steel both stop at -0.01, and only the steel also
    // has a compression limit.
    EXPECT_EQ(fabric->minimum, -0.01);
    EXPECT_FALSE(fabric->maximum) << "the fabric takes no compression worth limiting";
    const ProfileLimit* steel = LimitAt(*profile, p.zAs1);
    ASSERT_TRUE(steel);
    EXPECT_EQ(steel->minimum, -0.01);
    EXPECT_EQ(steel->maximum, 0.01);
}

TEST(StrainProfile, StressBlockFollowsTheLawOverTheCompressedHeight)
{
    const CProjectData p = Verified(&Reference::Rectangle);
    const std::optional<StrainProfile> profile = UltimateProfile(p, Combination::Fundamental, true);
    ASSERT_TRUE(profile && !profile->stressBlock.empty());
    const std::vector<StressBlockPoint>& block = profile->stressBlock;
    // The block starts at the zero-strain level with zero stress and ends at the top fibre with
    // the solution's Sigbc.
    EXPECT_NEAR(block.front().level, p.Elu.Sol.zNeutral, 1e-12);
    EXPECT_EQ(block.front().stress, 0.0);
    EXPECT_EQ(block.back().level, p.h);
    EXPECT_DOUBLE_EQ(block.back().stress, p.Elu.Sol.Sigbc);
    EXPECT_TRUE(std::is_sorted(block.begin(), block.end(), [](const auto& a, const auto& b) { return a.level < b.level; }));
    const CxLine& plane = p.Elu.Sol.StrainPlane;
    for (const StressBlockPoint& point : block) {
        EXPECT_EQ(point.width, p.b);
        EXPECT_DOUBLE_EQ(point.strain, plane.Value(point.level));
        // η = ε / 0.002, capped at 1, and σ = 17 (2η − η²). For ε = 0.001, η = 0.5 and σ = 17 ×
        // 0.75 = 12.75 MPa; from ε = 0.002 upward σ stays at 17 MPa.
        const double eta = std::min(point.strain / 0.002, 1.0);
        EXPECT_NEAR(point.stress, 17.0 * (2 * eta - eta * eta), 1e-12) << "parabola-rectangle, fbu 17 MPa";
    }
    // Twelve samples to each piece of the parabola: the trapezoidal rule is that close.
    EXPECT_NEAR(BlockForce(block), profile->concreteForce, 5e-3 * profile->concreteForce);
}

TEST(StrainProfile, StressBlockKeepsEachWidthAtAFlange)
{
    // The model is built straight from the record, without Verify: the steel layers first, since
    // BuildFromRecord takes them from the record.
    CProjectData p = Reference::TSection();
    BuildSteelLayers(p);
    CSectionAnalyzer model;
    model.BuildFromRecord(p, LimitState::Fundamental, ModelPurpose::Verification);
    // Compressed down into the web: the flange's lower face lies in the block.
    const std::optional<StrainProfile> profile = ProfileOfSolution(model, SolutionOf(model, -0.004, 0.0035), {});
    ASSERT_TRUE(profile);
    const double flangeFace = p.h - p.hs;
    std::vector<double> widthsAtFace;
    for (const StressBlockPoint& point : profile->stressBlock)
        if (point.level == flangeFace)
            widthsAtFace.push_back(point.width);
    EXPECT_EQ(widthsAtFace, (std::vector<double>{p.b, p.bs}));
    EXPECT_NEAR(BlockForce(profile->stressBlock), profile->concreteForce, 5e-3 * profile->concreteForce);
    for (const LayerForce& layer : profile->layers)
        EXPECT_TRUE(layer.name.empty()) << "no names given";
}

TEST(StrainProfile, ServicePhaseWithGluedFabric)
{
    const CProjectData p = Verified(&Reference::Rectangle);
    // The phase-2 service plane must exist before a profile of phase 2 can be taken.
    ASSERT_TRUE(p.Els.Sol2.IsValid());
    const std::optional<StrainProfile> profile = ServiceProfile(p, 2, true);
    ASSERT_TRUE(profile);
    // Phase 2 lists every steel layer and then every fabric layer, so the last entry is the last
    // fabric layer.
    ASSERT_EQ(profile->layers.size(), p.SteelLayers.size() + p.FabricLayers.size());
    EXPECT_EQ(profile->layers.back().name, p.FabricLayers.back().name);
    EXPECT_NEAR(LayerSum(*profile), p.Els.Sol2.N, 1e-12);
    // The fabric was glued on the phase-1 strain and may stretch 450 MPa further.
    const FabricLayer& fabric = p.FabricLayers.front();
    const ProfileLimit* limit = LimitAt(*profile, fabric.middle);
    ASSERT_TRUE(limit && limit->minimum);
    // The fabric's limit is its phase-1 strain minus 450 / 105000. If the phase-1 strain there
    // were −0.0002, the limit would be −0.0002 − 0.0042857 = −0.0044857.
    EXPECT_NEAR(*limit->minimum, p.Els.Sol1.StrainPlane.Value(fabric.middle) - 450.0 / 105000.0, 1e-15);
    EXPECT_FALSE(limit->maximum) << "the fabric takes no compression worth limiting";

    const std::optional<StrainProfile> first = ServiceProfile(p, 1, true);
    ASSERT_TRUE(first);
    // Phase 1 lists only the steel layers.
    EXPECT_EQ(first->layers.size(), p.SteelLayers.size()) << "no fabric before it is glued";
}

TEST(StrainProfile, NoProfileWithoutAPlane)
{
    const CProjectData p = Verified(&Reference::ISection);
    // This reference leaves EluBefore without a valid plane, and with the flag false
    // UltimateProfile must then return no profile.
    ASSERT_FALSE(p.EluBefore.Sol.IsValid());
    EXPECT_FALSE(UltimateProfile(p, Combination::Fundamental, false));
}

TEST(StrainProfile, StretchedPlaneHasNoStressBlock)
{
    CProjectData p = Reference::Rectangle();
    BuildSteelLayers(p);
    CSectionAnalyzer model;
    model.BuildFromRecord(p, LimitState::Fundamental, ModelPurpose::Verification);
    // Both fibre strains are negative, so the whole height is in tension. The single name goes to
    // the first layer, and the second layer gets an empty name.
    const std::optional<StrainProfile> profile = ProfileOfSolution(model, SolutionOf(model, -0.003, -0.001), {"As1"});
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->stressBlock.empty());
    EXPECT_FALSE(profile->zeroLevel) << "the strain does not vanish on the height";
    EXPECT_EQ(profile->concreteForce, 0.0);
    ASSERT_EQ(profile->layers.size(), 2u);
    EXPECT_EQ(profile->layers[0].name, "As1");
    EXPECT_EQ(profile->layers[1].name, "");
}
