// Shear check of the strengthened section (fundamental combination): a truss whose strut
// angle follows the principal stress direction; the concrete and the transverse steel
// resist first, and the fabric section per unit length that the shear arrangement must
// supply covers the rest; the fabric laid must then supply at least that. Under Eurocode 2
// the concrete and the truss follow 6.2 (Eurocode2Shear.h); the fabric's part is shared.
#pragma once

class CProjectData;

// Fills the shear block, VerifELUTMessage and bShearOk of the fundamental record after
// strengthening, from its VElu, NElu and dzElu and from N2Els of the service check; under
// Eurocode 2 from its VElu, NElu and MElu by 6.2 (Eurocode2Shear.h).
void CheckShear(CProjectData& project);

// The fabric's part of a shear check whose concrete (Vb) and steel (Vs) shares are in the
// fundamental record: the rest of V left to the fabric, the fabric laid and what it carries
// at perSection (MN per m²/m of fabric), the fabric section per length needed against the
// arrangement's maximum and the fabric laid, and the verdict.
void SettleShearFabric(CProjectData& project, double V, double perSection);

// The largest fabric section per unit length the record's arrangement can supply (m²/m):
// ten plies of its system around a wrap, two on a band; 0 for none or an unknown one.
double MaxShearFabric(const CProjectData& project);

// The shear fabric laid is given: plies, strip width and spacing all set.
bool ShearFabricLaidGiven(const CProjectData& project);
// The fabric section per unit length laid (m²/m), on both side faces of the web: 2 × plies
// × ply thickness × strip width / spacing; -1.0 when not given.
double ShearFabricLaid(const CProjectData& project);
