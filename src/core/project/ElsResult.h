// Result of the service-state check: two phases, before and after the fabric is glued.
#pragma once

#include "CxFlcSolution.h"

#include <cstdint>
#include <string>

struct ElsResult {
    double SigmabcMax = 0.0;   // concrete limit 0.6 fc
    double SigmaAsMax = 0.0;   // steel compression limit fe
    double SigmaAsMin = 0.0;   // steel tension limit by cracking level (negative)
    double SigmaAfMax = 0.0;   // fabric tension limit
    CxFlcSolution Sol1;        // phase 1: loads before strengthening, no fabric
    CxFlcSolution Sol2;        // phase 2: all loads, fabric glued on the phase-1 strain
    double N1Els = 0.0;
    double M1Els = 0.0;
    double M1minEls = 0.0;
    double M1maxEls = 0.0;
    std::uint8_t bRange1Done = 0;
    std::uint8_t bSol1Tried = 0;
    double N2Els = 0.0;
    double M2Els = 0.0;
    double M2minEls = 0.0;
    double M2maxEls = 0.0;
    std::uint8_t bRange2Done = 0;
    std::uint8_t bSol2Tried = 0;
    std::string VerifELSMessage;
    std::uint8_t bOk = 0;
};
