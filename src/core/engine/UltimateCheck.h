// Ultimate-state check in bending with axial force, for the fundamental or the accidental
// combination: the factored moment must lie strictly inside the moment range under the
// factored normal force. On the equilibrium plane it then derives the tension of each
// fabric layer, the lever arm and the fabric-to-concrete interface stress (limit 2 MPa,
// checked when the code asks for it).
#pragma once

#include "CSectionAnalyzer.h"
#include "LoadCombinations.h"

#include <optional>
#include <vector>

struct EluResult;
struct FabricLayer;
class CProjectData;

// The fabric of the record's layers under its code: each layer's law, and the plane of the
// strain at bonding (zero when the code counts the fabric's strain from the concrete's).
struct UltimateFabric {
    std::vector<FabricUltimateLaw> laws; // in the order of the record's fabric layers
    CxLine bondingPlane;
};
// A fabric layer of the record as its code's limits see it.
FabricLayerShape UltimateFabricShape(const CProjectData& project, const FabricLayer& layer);

// None when the code counts from the bonding strain and phase 1 of the service state has
// no solution to give it. A caller that found the bonding plane of the record already
// (BondingPlane) gives it, and it is not solved again.
std::optional<UltimateFabric> UltimateFabricOf(const CProjectData& project,
                                               const std::optional<CxLine>& bonding = std::nullopt);

// The stress of the fabric at a level as the check's force uses it: the force over the
// nominal area, Ef (ε − ε0) / the code's factor on the area (the model holds the area
// divided by it); the fabric takes no compression. At its design strain it is the design
// strength.
double FabricUltimateStress(const EluResult& record, double level, double strain);

// The model the check solves: the section, the concrete and the smoothed steel of the
// combination, and the fabric layers of the record's list when withFabric is set. None
// when the fabric's law cannot be set (UltimateFabricOf).
std::optional<CSectionAnalyzer> UltimateModel(const CProjectData& project, Combination combination, bool withFabric,
                                              const std::optional<CxLine>& bonding = std::nullopt);

// Fills record; record.dzElu must hold the preset lever arm. A failure leaves its
// verdict text, clears record.bOk and project.bVerifOk.
void CheckElu(CProjectData& project, EluResult& record, Combination combination, bool withFabric);
