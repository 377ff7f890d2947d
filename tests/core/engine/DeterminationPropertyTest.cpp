// The determination agrees with the verification over a seeded spread of plausible
// sections (rectangle, T and I; fabric under the tensioned face; loads from small to past
// the capacity): an area it finds makes the checks pass exactly as found and 3 % less
// does not, "no fabric needed" passes bare, and where it finds no solution no area at zAf
// passes. The spread is wide enough to meet the corners of the laws where the search and
// the checks part, which the determination's own confirmation must absorb. Under BAEL and
// under Eurocode 2, whose fabric is glued on the strain at bonding and whose design strain
// falls as the area grows.
#include "engine/Determination.h"
#include "engine/DerivedValues.h"
#include "project/CProjectData.h"

#include "fixtures/DeterminationChecks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>

namespace {

using namespace DeterminationChecks;

constexpr int kRecordCount = 2000;
constexpr std::uint32_t kSeed = 20240611;
// Areas tried where the determination finds none: up to the service search's own limit.
constexpr double kTriedAreas[] = {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1.0};
// Below the area found, the checks must fail.
constexpr double kShortFraction = 0.97;

// Uniform numbers from the generator's raw output, the same on every standard library.
class Spread {
public:
    double Uniform(double low, double high)
    {
        return low + (high - low) * (static_cast<double>(m_random()) / 4294967296.0);
    }

private:
    std::mt19937 m_random{kSeed};
};

// Tension steel near the face where the fabric goes, a little compression steel near the
// other one; loads scaled on a rough ultimate capacity of the tension steel.
CProjectData Record(Spread& spread, int index, DesignCodeChoice code)
{
    CProjectData p;
    p.Reglement = code;
    p.SectionType = index % 3;
    p.SectionPosition = static_cast<std::uint8_t>(index / 3 % 2);
    p.h = spread.Uniform(0.5, 1.3);
    p.b = p.bn = spread.Uniform(0.2, 0.5);
    p.bs = p.b + spread.Uniform(0.2, 1.0);
    p.hs = spread.Uniform(0.08, 0.2);
    p.bi = p.b + spread.Uniform(0.1, 0.6);
    p.hi = spread.Uniform(0.1, 0.25);
    p.fc = spread.Uniform(20.0, 40.0);

    const bool sagging = index % 4 != 3;
    const double tension = spread.Uniform(4e-4, 3e-3);
    const double compression = spread.Uniform(0.0, 8e-4);
    const double tensionCover = spread.Uniform(0.03, 0.07);
    const double compressionCover = spread.Uniform(0.03, 0.07);
    p.As1 = sagging ? tension : compression;
    p.zAs1 = sagging ? tensionCover : compressionCover;
    p.As2 = sagging ? compression : tension;
    p.zAs2 = p.h - (sagging ? compressionCover : tensionCover);
    p.zAf = sagging ? 0.0 : p.h;

    const double sign = sagging ? 1.0 : -1.0;
    const double capacity = tension * p.fe / 1.15 * 0.8 * p.h;
    p.MG1 = sign * spread.Uniform(0.0, 0.35) * capacity;
    p.MQ2 = sign * spread.Uniform(0.1, 2.5) * capacity / p.gQ2;
    p.NG1 = spread.Uniform(-0.02, 0.08) * p.b * p.h * p.fc;
    DeriveValues(p);
    return p;
}

// One state of the determination and the checks that judge it.
struct State {
    const char* name;
    std::function<std::uint8_t(const DeterminationResult&)> status;
    std::function<double(const DeterminationResult&)> area;
    std::function<bool(const CProjectData&, double)> passes;
};

const State kStates[] = {
    {"service", [](const DeterminationResult& d) { return d.StatusDetEls; },
     [](const DeterminationResult& d) { return d.SolDetEls2.AreaLayer[0]; }, ServicePasses},
    {"fundamental", [](const DeterminationResult& d) { return d.StatusDetElu; },
     [](const DeterminationResult& d) { return d.SolDetElu.AreaLayer[0]; },
     [](const CProjectData& p, double area) { return BendingPasses(p, Combination::Fundamental, area); }},
    {"accidental", [](const DeterminationResult& d) { return d.StatusDetEluA; },
     [](const DeterminationResult& d) { return d.SolDetEluA.AreaLayer[0]; },
     [](const CProjectData& p, double area) { return BendingPasses(p, Combination::Accidental, area); }},
};

void ExpectAgreement(const State& state, const CProjectData& determined)
{
    SCOPED_TRACE(state.name);
    const DeterminationResult& d = determined.Determination;
    switch (state.status(d)) {
    case kNoFabricNeeded:
        EXPECT_TRUE(state.passes(determined, 0.0)) << "no fabric needed, yet the bare section fails";
        break;
    case kAreaFound: {
        const double area = state.area(d);
        EXPECT_TRUE(state.passes(determined, area)) << "the area found fails: " << area;
        EXPECT_FALSE(state.passes(determined, kShortFraction * area)) << "less than the area found passes: " << area;
        break;
    }
    default:
        for (double area : kTriedAreas)
            EXPECT_FALSE(state.passes(determined, area)) << "no solution, yet " << area << " m2 passes";
        break;
    }
}

} // namespace

class DeterminationProperty : public testing::TestWithParam<DesignCodeChoice> {};

TEST_P(DeterminationProperty, AgreesWithTheVerification)
{
    Spread spread;
    std::map<std::string, std::map<int, int>> outcomes; // state -> status -> records
    for (int i = 0; i < kRecordCount; ++i) {
        CProjectData p = Record(spread, i, GetParam());
        SCOPED_TRACE("record " + std::to_string(i));
        Determine(p);
        for (const State& state : kStates) {
            ExpectAgreement(state, p);
            ++outcomes[state.name][state.status(p.Determination)];
        }
    }
    // The spread reaches every outcome of each state, so that each rule is tried.
    for (const State& state : kStates)
        for (int status : {kNoFabricNeeded, kAreaFound, kNoSolution})
            EXPECT_GT(outcomes[state.name][status], 0) << state.name << ", status " << status;
}

INSTANTIATE_TEST_SUITE_P(Codes, DeterminationProperty, testing::Values(kBael99, kEurocode2),
                         [](const testing::TestParamInfo<DesignCodeChoice>& info) {
                             return info.param == kBael99 ? "Bael" : "Eurocode2";
                         });
