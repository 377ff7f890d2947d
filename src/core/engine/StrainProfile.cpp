// The strain and stress profile of a solved plane.
#include "StrainProfile.h"

#include "CSectionAnalyzer.h"
#include "project/CxFlcSolution.h"
#include "ServiceCheck.h"
#include "UltimateCheck.h"
#include "project/CProjectData.h"

#include <algorithm>
#include <cmath>

namespace {

// A strain limit beyond 100 % bounds nothing a plane reaches: the ends of the laws that
// stand for "no limit" lie far beyond it.
constexpr double kPracticalStrain = 1.0;
// Points of the stress block on each piece between two breakpoints of the concrete law
// or of the width, ends included.
constexpr int kSamplesPerPiece = 12;

std::vector<ProfileLimit> LimitsOf(const CSectionAnalyzer& model)
{
    std::vector<ProfileLimit> limits;
    const CStrainLimitList& list = model.Limits();
    for (int i = 0; i < list.Count(); ++i) {
        ProfileLimit limit{list.Level(i), std::nullopt, std::nullopt};
        // A bound is kept only within ±100 % strain. For example, a minimum of -10 gives no
        // minimum.
        if (list.MinStrain(i) > -kPracticalStrain)
            limit.minimum = list.MinStrain(i);
        if (list.MaxStrain(i) < kPracticalStrain)
            limit.maximum = list.MaxStrain(i);
        limits.push_back(limit);
    }
    return limits;
}

// The compressed part of the height, as the plane evaluation finds it; none when no
// concrete is compressed.
std::optional<std::pair<double, double>> CompressedRange(const CSectionAnalyzer& model, const CxLine& plane)
{
    const double zb = model.Bottom();
    const double zt = model.Top();
    const double threshold = model.ConcreteThreshold();
    // Concrete counts as compressed where the plane's strain reaches the threshold. A flat plane
    // compresses all or nothing.
    if (plane.b == 0.0)
        return plane.a >= threshold ? std::optional(std::make_pair(zb, zt)) : std::nullopt;
    // The level where the strain equals the threshold; the sign of b decides which side is
    // compressed. For example, a = -0.001, b = 0.002, threshold 0, height 0 to 1 gives 0.5, and b
    // > 0 gives the range (0.5, 1).
    const double zeroLevel = (threshold - plane.a) / plane.b;
    if (plane.b > 0.0)
        return zeroLevel < zt ? std::optional(std::make_pair(std::max(zeroLevel, zb), zt)) : std::nullopt;
    return zeroLevel > zb ? std::optional(std::make_pair(zb, std::min(zeroLevel, zt))) : std::nullopt;
}

// The levels between low and high where the concrete law (through the plane) or the width
// has a breakpoint, with low and high, ascending.
std::vector<double> PieceBounds(const CSectionAnalyzer& model, const CxLine& plane, double low, double high)
{
    std::vector<double> bounds{low, high};
    const auto keep = [&](double z) {
        if (low < z && z < high)
            bounds.push_back(z);
    };
    const CxPolynomeCurve& law = model.ConcreteLaw();
    // The law's breakpoints are strains; z = (strain - a)/b turns them into levels. A flat plane
    // has one strain throughout, so the law adds no bound.
    if (plane.b != 0.0)
        for (int i = 0; i <= law.PieceCount(); ++i)
            keep((law.Break(i) - plane.a) / plane.b);
    const CxPolynomeCurve& width = model.Width();
    for (int i = 0; i <= width.PieceCount(); ++i)
        keep(width.Break(i));
    // Only levels strictly inside (low, high) are added. Coinciding breakpoints of the law and the
    // width are not merged.
    std::sort(bounds.begin(), bounds.end());
    return bounds;
}

std::vector<StressBlockPoint> StressBlock(const CSectionAnalyzer& model, const CxLine& plane)
{
    const auto range = CompressedRange(model, plane);
    if (!range)
        return {};
    const std::vector<double> bounds = PieceBounds(model, plane, range->first, range->second);
    std::vector<StressBlockPoint> block;
    for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
        const double low = bounds[k];
        const double high = bounds[k + 1];
        // One width per piece: at a change of width each side keeps its own.
        const double width = model.Width().Value((low + high) / 2.0);
        // Each piece gives 13 points, ends included, so each inner bound appears twice, once with
        // each piece's width. For example, a piece from 0.5 to 0.8 yields 0.5, 0.525, …, 0.8.
        for (int i = 0; i <= kSamplesPerPiece; ++i) {
            const double level = low + (high - low) * i / kSamplesPerPiece;
            const double strain = plane.Value(level);
            block.push_back({level, strain, model.ConcreteLaw().Value(strain), width});
        }
    }
    return block;
}

std::vector<LayerForce> LayerForces(const CSectionAnalyzer& model, const CxFlcSolution& solution,
                                    const std::vector<std::string>& names)
{
    std::vector<LayerForce> forces;
    const auto& layers = model.Layers();
    // Stops at the shortest of the model's layers and the solution's strain and stress lists. A
    // layer without a name gets an empty one; the force is stress × area.
    for (std::size_t j = 0; j < layers.size() && j < solution.SigLayer.size() && j < solution.EpsLayer.size(); ++j) {
        const double stress = solution.SigLayer[j];
        forces.push_back({j < names.size() ? names[j] : std::string(), layers[j].level, solution.EpsLayer[j], stress,
                          stress * layers[j].area});
    }
    return forces;
}

} // namespace

std::optional<StrainProfile> ProfileOfSolution(const CSectionAnalyzer& model, const CxFlcSolution& solution,
                                               const std::vector<std::string>& layerNames)
{
    if (!solution.IsValid() || !model.HasSection())
        return std::nullopt;
    const CxLine& plane = solution.StrainPlane;
    StrainProfile profile;
    profile.bottom = model.Bottom();
    profile.top = model.Top();
    profile.strainBottom = plane.Value(profile.bottom);
    profile.strainTop = plane.Value(profile.top);
    // The zero-strain level is reported only for a sloped plane that crosses zero within the
    // section's height.
    if (plane.b != 0.0) {
        const double zero = -plane.a / plane.b;
        if (profile.bottom <= zero && zero <= profile.top)
            profile.zeroLevel = zero;
    }
    profile.limits = LimitsOf(model);
    profile.stressBlock = StressBlock(model, plane);
    // The concrete resultant and its level come from the solution and are not recomputed from the
    // sampled stress block.
    profile.concreteForce = solution.Fbc;
    profile.concreteLevel = solution.zbc;
    profile.layers = LayerForces(model, solution, layerNames);
    return profile;
}

std::vector<std::string> LayerNames(const CProjectData& project, bool withFabric)
{
    std::vector<std::string> names;
    // Steel names come first, then fabric names, and LayerForces pairs them with model layers by
    // position.
    for (const SteelLayer& layer : project.SteelLayers)
        names.push_back(layer.name);
    if (withFabric)
        for (const FabricLayer& layer : project.FabricLayers)
            names.push_back(layer.name);
    return names;
}

std::optional<StrainProfile> UltimateProfile(const CProjectData& p, Combination combination, bool strengthened)
{
    const bool fundamental = combination == Combination::Fundamental;
    // Chooses one of four records by combination and by before or after strengthening. Fabric
    // names are listed only for the strengthened section.
    const EluResult& record = strengthened ? (fundamental ? p.Elu : p.EluA) : (fundamental ? p.EluBefore : p.EluABefore);
    if (!record.Sol.IsValid())
        return std::nullopt;
    const std::optional<CSectionAnalyzer> model = UltimateModel(p, combination, strengthened);
    if (!model)
        return std::nullopt;
    return ProfileOfSolution(*model, record.Sol, LayerNames(p, strengthened));
}

std::optional<StrainProfile> ServiceProfile(const CProjectData& p, int phase, bool strengthened)
{
    const ElsResult& record = strengthened ? p.Els : p.ElsBefore;
    const CxFlcSolution& solution = phase == 1 ? record.Sol1 : record.Sol2;
    if (!solution.IsValid())
        return std::nullopt;
    // The fabric exists only in phase 2 of the strengthened check, matching ServiceModel, which
    // adds fabric only in phase 2.
    const bool withFabric = strengthened && phase == 2;
    return ProfileOfSolution(ServiceModel(p, record, phase, strengthened), solution, LayerNames(p, withFabric));
}
