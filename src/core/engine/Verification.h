// The verification run: derived section data, then the service, fundamental, shear and
// accidental checks in a fixed order, each leaving its verdict in the project record.
#pragma once

class CProjectData;

// Derives the record's derived values first (DerivedValues.h). bVerifOk ends at 1 when
// every check passed. A record that fails the plausibility check (InputCheck.h) is
// refused: every check fails with the same verdict. With SectionPosition 1 the checks
// also run on the section before strengthening. Every check runs whatever the previous
// ones gave.
void Verify(CProjectData& project);
