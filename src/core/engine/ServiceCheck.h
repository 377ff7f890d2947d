// Service-state check in two phases: the loads before strengthening on the bare section,
// then all loads on the section with its fabric, glued on the phase-1 strain so that it
// only sees the strain added afterwards. The stress limits are strain limits of the
// models, so the stresses are admissible exactly when the moment lies inside the range.
#pragma once

struct ElsResult;
class CProjectData;

// Fills record; without fabric the phase-2 model is the bare section. A failure leaves
// its verdict text, clears record.bOk and project.bVerifOk, and ends the check.
void CheckEls(CProjectData& project, ElsResult& record, bool withFabric);
