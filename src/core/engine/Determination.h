// The fabric determination: the fabric area needed at the level zAf for the service
// state (a bracketing search on the area) and for both ultimate states (least-fabric
// search along the boundary of the admissible planes), each confirmed by the
// verification's check of its state (DeterminationCheck.h), and the largest, Af_max.
#pragma once

class CProjectData;

// Derives the record's derived values first (DerivedValues.h), then fills
// project.Determination; the verification's records are untouched. A record that fails the
// plausibility check (InputCheck.h) is refused: every state has the status kInputRefused.
void Determine(CProjectData& project);
