// Result of an ultimate-state check (fundamental or accidental combination); the
// fundamental record of the strengthened section also carries the shear results.
#pragma once

#include "CxFlcSolution.h"

#include <cstdint>
#include <string>
#include <vector>

struct EluResult {
    double NElu = 0.0;          // factored normal force
    double MElu = 0.0;          // factored moment about zp
    double VElu = 0.0;          // factored shear force
    std::uint8_t bRangeDone = 0;
    std::uint8_t bSolTried = 0;
    double MminElu = 0.0;
    double MmaxElu = 0.0;
    CxFlcSolution Sol;
    // Per fabric layer, in the order of the project's fabric layer list:
    std::vector<double> AfTens;  // area of the tensioned part
    std::vector<double> bTens;   // width of a face layer, tensioned height of a band
    std::vector<double> FfElu;   // tensile force (negative)
    std::vector<double> zFfElu;  // level of that force
    std::vector<double> Tau_af;  // interface stress by anchorage length
    std::vector<double> Tau_ef;  // interface stress by shear flow
    double zAftElu = 0.0;        // level of the resultant of the tensile forces
    double dzElu = 0.0;          // lever arm
    // The fabric's law of the code: the strain at bonding by level (zero when the code
    // counts the fabric's strain from the concrete's), the partial factor on its area, its
    // modulus (MPa), and per layer the strain it may add to the bonding strain.
    CxLine BondingPlane;
    double FabricAreaFactor = 1.0;
    double FabricModulus = 0.0;
    std::vector<double> EpsFdElu;

    // Shear block.
    double Tau_u = 0.0;          // conventional shear stress V S / (bn I)
    double Sigma_xu = 0.0;       // mean normal stress
    double Beta_u = 0.0;         // strut angle (rad)
    double k = 0.0;              // concrete contribution factor
    double Vs = 0.0;             // transverse steel contribution
    double Vb = 0.0;             // concrete contribution
    double bNoFabricShear = 0.0; // 1.0 when Vb + Vs suffice
    double Afsf = 0.0;           // fabric section per length required (m²/m); -1.0 when impossible
    double VfReq = 0.0;          // share of V left for the fabric
    double AfsfLaid = -1.0;      // fabric section per length laid (m²/m); -1.0 when not given
    double VfLaid = 0.0;         // share of V the fabric laid carries, within the arrangement's maximum
    // Shear under Eurocode 2 (EN 1992-1-1 6.2), besides Vs (VRd,s), VfReq, VfLaid and Beta_u (θ):
    double dShear = 0.0;         // effective depth d of the tensioned steel
    double zShear = 0.0;         // lever arm of the truss, 0.9 d
    double RhoL = 0.0;           // ρl = Asl / (bw d), at most 0.02
    double SigmaCp = 0.0;        // σcp = NEd / Ac, compression positive, at most 0.2 fcd
    double VRdc = 0.0;           // resistance without shear reinforcement
    double VRdmax = 0.0;         // resistance of the struts at θ
    double CotTheta = 0.0;       // cot θ of the truss; 0 while the concrete alone suffices

    std::string VerifELUMessage;
    std::string VerifELUTMessage;
    std::uint8_t bOk = 0;
    std::uint8_t bShearOk = 0;
};
