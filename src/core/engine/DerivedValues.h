// The values of the project record that follow from its inputs: the concrete's tensile
// strength, the net web width while none is entered, the shear arrangement's lever arm
// and stress, the level of the forces at the centroid, the section's properties and its
// layer lists. Every calculation derives them first, whoever calls it, so that the same
// inputs give the same figures by every path; the pages only show them.
#pragma once

#include "InputCheck.h"

#include <vector>

class CProjectData;

// Writes every derived value of the record. An input that the section no longer allows
// is changed too: a shear arrangement the shape does not offer becomes "none" (0). The
// inputs changed, each with why, are returned; none for a record already derived.
std::vector<InputProblem> DeriveValues(CProjectData& project);
