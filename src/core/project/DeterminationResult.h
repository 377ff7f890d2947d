// Result of the fabric determination: the fabric area needed at the chosen level for
// the service state and both ultimate states.
#pragma once

#include "CxFlcSolution.h"

#include <cstdint>

// Outcome of one state of the determination.
enum DeterminationStatus : std::uint8_t {
    kNoFabricNeeded = 0,
    kNoSolution = 1,        // no area up to the limit, a solver failed, fabric also needed opposite,
                            // or the checks refuse the area found even raised by a few percent
    kAreaFound = 2,
    kPhase1RangeFailed = 3, // service only: phase-1 moment range not obtained
    kPhase1OutOfRange = 4,  // service only: the section fails before strengthening
    kPhase1NotSolved = 5,   // service only: phase-1 plane not found
    kNoAdmissiblePlane = 6, // no admissible plane of the section can be balanced, with any fabric
    kInputRefused = 7,      // the record fails the plausibility check: nothing was calculated
};

struct DeterminationResult {
    double SigmabcMaxDet = 0.0;
    double SigmaAsMaxDet = 0.0;
    double SigmaAsMinDet = 0.0;
    double SigmaAfMaxDet = 0.0;
    CxFlcSolution SolDetEls1;
    CxFlcSolution SolDetEls2;
    double N1Det = 0.0;
    double M1Det = 0.0;
    double N2Det = 0.0;
    double M2Det = 0.0;
    double M1minDet = 0.0;
    double M1maxDet = 0.0;
    std::uint8_t StatusDetEls = 0;
    double NuDet = 0.0;
    double MuDet = 0.0;
    std::uint8_t StatusDetElu = 0;
    CxFlcSolution SolDetElu;    // AreaLayer[0] holds the fabric area found, confirmed by the check
    double NuDetA = 0.0;
    double MuDetA = 0.0;
    std::uint8_t StatusDetEluA = 0;
    CxFlcSolution SolDetEluA;
    double Af_max = -1.0;       // largest area found and confirmed; -1.0 when none
};
