// A strengthening system: the bonded product the contractor lays, with the values of its
// technical approval. The built-in system is the carbon fabric the program was made for;
// any other fabric or pultruded laminate is a record of the same kind.
#pragma once

#include <cstdint>
#include <string>

class CProjectData;

// Fabric is laid in plies of a sheet, laminates as strips of a given width, on the faces
// only: a laminate is never wrapped.
enum ReinforcementKind : std::uint8_t { kFabricPlies = 0, kLaminateStrips = 1 };

struct ReinforcementSystem {
    std::string name;
    ReinforcementKind kind = kFabricPlies;
    double modulus = 0.0;              // Ef (MPa)
    double thickness = 0.0;            // one ply, or the laminate (m)
    double ruptureStrain = 0.0;        // εfk, the ultimate strain limit
    double ultimateFactor = 0.0;       // partial factor at the ultimate state under BAEL
    double serviceStressLimit = 0.0;   // tensile stress at the service state (MPa)
    double interfaceStressLimit = 0.0; // bond stress between the system and the concrete (MPa)
    double anchorageLength = 0.0;      // of the shear arrangements and the interface stress (m)
    std::string approval;              // reference of the technical approval, free text

    // The design strength of a closed wrap under BAEL, Ef εfk / the factor (MPa).
    double DesignStrength() const { return modulus * ruptureStrain / ultimateFactor; }
};

// The same values: the name and the approval's reference are compared too.
bool operator==(const ReinforcementSystem& a, const ReinforcementSystem& b);
inline bool operator!=(const ReinforcementSystem& a, const ReinforcementSystem& b) { return !(a == b); }

// The system the program was made for: "VAK", 105 000 MPa, plies of 0.43 mm, εfk 10 ‰,
// 1.25, 450 MPa, 2 MPa and 0.1 m.
const ReinforcementSystem& BuiltInSystem();

// The system a project carries, and that system put into a project.
ReinforcementSystem SystemOf(const CProjectData& project);
void ApplySystem(CProjectData& project, const ReinforcementSystem& system);

// Why a system's values cannot be used: the name of the first field out of its range (the
// project field's name, "SystemeNom" for an empty or too long name), or empty.
std::string SystemProblem(const ReinforcementSystem& system);
