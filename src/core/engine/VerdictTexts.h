// Numbers of the language texts that the checks leave as verdicts.
#pragma once

namespace Verdict {

constexpr long kServicePassed = 361;
constexpr long kFundamentalPassed = 362;
constexpr long kNoEquilibrium = 363;          // the Newton solver found no plane
constexpr long kNoMomentRange = 364;          // walk failed, or N beyond the capacity
constexpr long kPhase1OutOfRange = 365;       // limits exceeded before strengthening
constexpr long kPhase2OutOfRange = 366;       // limits exceeded after strengthening
constexpr long kUltimateOutOfRange = 367;     // factored moment outside the range
constexpr long kBareUltimateOutOfRange = 441; // the same, of the section without fabric
constexpr long kShearFlowTooHigh = 368;       // Tau_ef above "%s", the system's limit
constexpr long kAnchorageTooHigh = 369;       // Tau_af above "%s", the system's limit
constexpr long kBondingStrainUnknown = 455;   // the strain at bonding needs phase 1 of the service state
constexpr long kShearNoFabric = 370;
constexpr long kShearFabricProvided = 371;   // the fabric laid covers what is needed
constexpr long kShearNoArrangement = 372;
constexpr long kAccidentalPassed = 373;
constexpr long kShearFabricNotGiven = 374;    // fabric needed, the fabric laid not given
constexpr long kShearFabricShort = 375;       // the fabric laid is less than needed
constexpr long kShearAboveMaximum = 384;
constexpr long kShearStrutsCrush = 472;      // Eurocode 2: VEd above VRd,max at every strut angle allowed
constexpr long kAllLoadsWithoutFabricOutOfRange = 583; // limits exceeded by the bare section under all loads

} // namespace Verdict
