// The picture of a solved strain plane over the height of the section, for the results
// pages and the calculation note.
#pragma once

#include "DrawingPicture.h"

struct StrainProfile;

// A new picture of 1600 x 900 logical units (160 x 90 mm), the section's height upward
// on a common vertical scale in three columns under their titles:
// - the strains: the strain diagram from the bottom to the top fibre with their values,
//   the strain limits of the model as red marks at their levels, and the levels of the
//   fibres and of the neutral axis on the height axis;
// - the concrete stresses: the stress block over the compressed height, with the stress
//   at its most compressed end;
// - the layer forces: an arrow per steel and fabric layer at its level and one for the
//   concrete resultant (Fbc at zbc), to the right in compression and to the left in
//   tension, each with its name and value;
// a legend of the limit marks and the neutral axis at the bottom. Values are in the
// current units; no text covers another.
DrawingPicture DrawStrainProfile(const StrainProfile& profile);
