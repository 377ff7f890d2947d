// The strains and stresses of a solved strain plane over the height of the section, as a
// picture of the plane shows them: the strain diagram with the zero-strain level, the
// strain limits of the model at their levels, the stress block of the compressed concrete
// and the force of each steel and fabric layer. Compression is positive throughout.
#pragma once

#include "LoadCombinations.h"

#include <optional>
#include <string>
#include <vector>

class CProjectData;
class CSectionAnalyzer;
class CxFlcSolution;

// A strain limit of the model at its level. A side whose bound no plane reaches in
// practice (the concrete in tension, the fabric in compression) is empty.
struct ProfileLimit {
    double level = 0.0;
    std::optional<double> minimum;
    std::optional<double> maximum;
};

// A point of the stress block. Where the width changes there are two points at the same
// level, one for each side.
struct StressBlockPoint {
    double level = 0.0;
    double strain = 0.0;
    double stress = 0.0; // MPa, from the concrete law
    double width = 0.0;  // of the section at that level
};

struct LayerForce {
    std::string name;
    double level = 0.0;
    double strain = 0.0;
    double stress = 0.0;
    double force = 0.0; // stress x effective area, MN
};

struct StrainProfile {
    double bottom = 0.0; // levels of the fibres
    double top = 0.0;
    double strainBottom = 0.0;
    double strainTop = 0.0;
    std::optional<double> zeroLevel; // where the strain vanishes, when that lies on the height
    std::vector<ProfileLimit> limits;
    std::vector<StressBlockPoint> stressBlock; // upward; empty when no concrete is compressed
    double concreteForce = 0.0;                // resultant of the stress block, MN
    double concreteLevel = 0.0;                // and its level
    std::vector<LayerForce> layers;            // in the model's order
};

// The profile of a valid solution solved on model; layerNames name the model's layers in
// order (a layer without a name gets an empty one). None for an invalid solution.
std::optional<StrainProfile> ProfileOfSolution(const CSectionAnalyzer& model, const CxFlcSolution& solution,
                                               const std::vector<std::string>& layerNames);

// The names of the layers of a verification model: the steel, then the fabric when the
// model has it.
std::vector<std::string> LayerNames(const CProjectData& project, bool withFabric);

// The profile of an ultimate record's plane after a verification run, on the model its
// check solved; none when the check found no plane.
std::optional<StrainProfile> UltimateProfile(const CProjectData& project, Combination combination,
                                             bool strengthened);

// Phase 1 (the loads before strengthening) or phase 2 (all the loads) of a service record
// after a verification run, on the model its check solved; none when the phase has no plane.
std::optional<StrainProfile> ServiceProfile(const CProjectData& project, int phase, bool strengthened);
