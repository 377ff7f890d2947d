// Shear check of the strengthened section (fundamental combination): a truss whose strut
// angle follows the principal stress direction; the concrete and the transverse steel
// resist first, and the fabric section per unit length that the shear arrangement must
// supply covers the rest; the fabric laid must then supply at least that.
#pragma once

class CProjectData;

// Fills the shear block, VerifELUTMessage and bShearOk of the fundamental record after
// strengthening, from its VElu, NElu and dzElu and from N2Els of the service check.
void CheckShear(CProjectData& project);

// The largest fabric section per unit length an arrangement can supply (m²/m); 0 for
// none or an unknown arrangement.
double MaxShearFabric(unsigned arrangement);

// The shear fabric laid is given: plies, strip width and spacing all set.
bool ShearFabricLaidGiven(const CProjectData& project);
// The fabric section per unit length laid (m²/m), on both side faces of the web: 2 × plies
// × ePli × strip width / spacing; -1.0 when not given.
double ShearFabricLaid(const CProjectData& project);
