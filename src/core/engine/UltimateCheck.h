// Ultimate-state check in bending with axial force, for the fundamental or the accidental
// combination: the factored moment must lie strictly inside the moment range under the
// factored normal force. On the equilibrium plane it then derives the tension of each
// fabric layer, the lever arm and the fabric-to-concrete interface stress (limit 2 MPa).
#pragma once

#include "CSectionAnalyzer.h"
#include "LoadCombinations.h"

struct EluResult;
class CProjectData;

// Interface stress above which the fabric bond fails (MPa).
constexpr double kInterfaceStressLimit = 2.0;

// The stress of the fabric as the check's force uses it: the force over the nominal area,
// Ef ε / CoefAf (the model holds the area divided by CoefAf); the fabric takes no
// compression. At the rupture strain it is the design strength ffu.
double FabricUltimateStress(double strain);

// The model the check solves: the section, the concrete and the smoothed steel of the
// combination, and the fabric layers of the record's list when withFabric is set.
CSectionAnalyzer UltimateModel(const CProjectData& project, Combination combination, bool withFabric);

// Fills record; record.dzElu must hold the preset lever arm. A failure leaves its
// verdict text, clears record.bOk and project.bVerifOk.
void CheckElu(CProjectData& project, EluResult& record, Combination combination, bool withFabric);
