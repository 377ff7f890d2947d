// Service-state check in two phases: the loads before strengthening on the bare section,
// then all loads on the section with its fabric, glued on the phase-1 strain so that it
// only sees the strain added afterwards. The stress limits are strain limits of the
// models, so the stresses are admissible exactly when the moment lies inside the range.
#pragma once

#include "CSectionAnalyzer.h"

#include <optional>

struct ElsResult;
class CProjectData;

// The model a phase of the check solves: the bare section for phase 1; for phase 2 the
// section with its fabric glued on the record's phase-1 plane when withFabric is set, else
// the bare section again.
CSectionAnalyzer ServiceModel(const CProjectData& project, const ElsResult& record, int phase, bool withFabric);

// The strain plane of the loads present when the fabric is glued: phase 1 of the check,
// solved from the inputs; none when phase 1 has no solution within the service limits.
std::optional<CxLine> BondingPlane(const CProjectData& project);

// Fills record; without fabric the phase-2 model is the bare section. A failure leaves
// its verdict text, clears record.bOk and project.bVerifOk, and ends the check.
void CheckEls(CProjectData& project, ElsResult& record, bool withFabric);
