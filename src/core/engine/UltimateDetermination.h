// The fabric an ultimate state needs at the level zAf: none when the bare section
// passes the verification's bending test; otherwise the least fabric found along the
// boundary of the admissible planes, at zAf and the opposite face, or at zAf alone when
// the opposite face would need some, then confirmed by the verification's bending check
// and raised while that refuses it (DeterminationCheck.h).
#pragma once

#include "project/DeterminationResult.h"
#include "LoadCombinations.h"
#include "project/CxLine.h"

#include <optional>

class CProjectData;
class CxFlcSolution;

// Fills solution for the factored loads (N, M) of the combination: with no fabric needed,
// the bare section's plane; with an area found, the check's plane of the area confirmed
// at zAf (its real area in AreaLayer[0]), an empty layer at the opposite face
// (AreaLayer[1], 0), then the steel. The solution is invalid when the status is a failure,
// kNoSolution too when no raise of the area found passes the check. A fabric glued on the
// strain at bonding takes bonding when given (the service phase 1 solved already), and
// solves it otherwise.
DeterminationStatus DetermineUltimate(CProjectData& project, Combination combination, double N, double M,
                                      const std::optional<CxLine>& bonding, CxFlcSolution& solution);
