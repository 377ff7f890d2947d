// The pivot plane leaves out and orders its candidates to test few of them; it must give
// the very plane of the plain definition: among the planes through the pivot that reach
// another entry's limit and respect every other entry, the steepest (or flattest), the
// earlier entry among equal slopes.
#include "engine/BoundaryPlanes.h"
#include "engine/CSectionAnalyzer.h"
#include "engine/ServiceCheck.h"
#include "engine/UltimateCheck.h"
#include "engine/Verification.h"

#include "fixtures/ReferenceSections.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// First, any entry at the pivot's own level whose limits (widened by kTolerance) exclude the
// strain refuses the pivot. Then each entry at another level yields a line from the pivot to one
// of its limits, and lines that break another entry's limits are dropped.
std::optional<CxLine> PlainPivotPlane(const CSectionAnalyzer& model, PivotKind kind, double level, double strain)
{
    const CStrainLimitList& limits = model.Limits();
    for (int i = 0; i < limits.Count(); ++i)
        if (limits.Level(i) == level && !(limits.MinStrain(i) - CStrainLimitList::kTolerance <= strain
                                          && strain <= limits.MaxStrain(i) + CStrainLimitList::kTolerance))
            return std::nullopt;
    std::optional<CxLine> best;
    for (int i = 0; i < limits.Count(); ++i) {
        const double z = limits.Level(i);
        if (z == level)
            continue;
        // For Steepest, an entry below the pivot is aimed at its minimum and one above at its
        // maximum, so the line rises with z. For example, a pivot at 1.0 m aims the 0.05 m steel
        // at its minimum. Flattest swaps this.
        const bool towardsMinimum = kind == PivotKind::Steepest ? level > z : level < z;
        CxLine candidate;
        candidate.ThroughPoints(level, strain, z, towardsMinimum ? limits.MinStrain(i) : limits.MaxStrain(i));
        bool admissible = true;
        for (int j = 0; j < limits.Count() && admissible; ++j)
            admissible = j == i || limits.Admits(j, candidate);
        // The comparison is strict, so on equal slopes the earlier entry is kept. best only
        // changes when the candidate is both better and admissible.
        const bool better = !best || (kind == PivotKind::Steepest ? candidate.b > best->b : candidate.b < best->b);
        if (admissible && better)
            best = candidate;
    }
    return best;
}

// Pivots at every entry's level and at the fibres, with strains across and just beyond
// the limits there, and at the limits themselves, where candidates tie.
std::vector<std::pair<double, double>> Pivots(const CSectionAnalyzer& model)
{
    std::vector<std::pair<double, double>> pivots;
    const CStrainLimitList& limits = model.Limits();
    // These fixed strains surround the usual limits, including ±1e-10 on either side of zero and
    // values just past -10 and 3.5 per mille.
    std::vector<double> strains{-0.0105, -0.01, -0.004, -1e-10, 0.0, 1e-10, 0.0005, 0.002, 0.0035, 0.004};
    for (int i = 0; i < limits.Count(); ++i)
        for (double s : {limits.MinStrain(i), limits.MaxStrain(i)})
            if (s > -1.0 && s < 1.0)
                strains.push_back(s);
    // The levels are both fibres, mid-height and every entry's level. Every level is paired with
    // every strain.
    std::vector<double> levels{model.Bottom(), model.Top(), (model.Bottom() + model.Top()) / 2.0};
    for (int i = 0; i < limits.Count(); ++i)
        levels.push_back(limits.Level(i));
    for (double level : levels)
        for (double strain : strains)
            pivots.emplace_back(level, strain);
    return pivots;
}

TEST(PivotPlane, EqualsThePlainDefinitionOnEveryReferenceModel)
{
    const std::pair<const char*, CProjectData (*)()> sections[] = {
        {"rectangle", &Reference::Rectangle}, {"T section", &Reference::TSection}, {"I section", &Reference::ISection}};
    int compared = 0;
    for (const auto& [name, make] : sections) {
        CProjectData project = make();
        // Verify runs before the models are built because ServiceModel reads project.Els.
        Verify(project);
        const std::pair<std::string, CSectionAnalyzer> models[] = {
            {"fundamental", *UltimateModel(project, Combination::Fundamental, true)},
            {"accidental, bare", *UltimateModel(project, Combination::Accidental, false)},
            {"service phase 2", ServiceModel(project, project.Els, 2, true)},
        };
        for (const auto& [modelName, model] : models) {
            for (const auto& [level, strain] : Pivots(model)) {
                for (PivotKind kind : {PivotKind::Steepest, PivotKind::Flattest}) {
                    SCOPED_TRACE(std::string(name) + ", " + modelName + ", pivot " + std::to_string(level) + " m at "
                                 + std::to_string(strain));
                    const std::optional<CxLine> plain = PlainPivotPlane(model, kind, level, strain);
                    const std::optional<CxLine> found = PivotPlane(model, kind, level, strain);
                    // Both must agree on whether a plane exists. Then a and b must match exactly,
                    // with no tolerance.
                    ASSERT_EQ(found.has_value(), plain.has_value());
                    if (plain) {
                        EXPECT_EQ(found->a, plain->a);
                        EXPECT_EQ(found->b, plain->b);
                    }
                    ++compared;
                }
            }
        }
    }
    // This count guards against the nested loops running over too few cases.
    EXPECT_GT(compared, 1000);
}

} // namespace
