// The strengthening systems and the one a project carries.
#include "ReinforcementSystem.h"

#include "CProjectData.h"
#include "InputRanges.h"

#include <tuple>

namespace {

// The values of the fabric's approval the program was made for.
ReinforcementSystem MakeBuiltInSystem()
{
    ReinforcementSystem system;
    system.name = "VAK";
    system.kind = kFabricPlies;
    system.modulus = 105000.0;
    system.thickness = 0.00043;
    system.ruptureStrain = 0.01;
    system.ultimateFactor = 1.25;
    system.serviceStressLimit = 450.0;
    system.interfaceStressLimit = 2.0;
    system.anchorageLength = 0.1;
    return system;
}

// Ties all ten fields by reference in a fixed order, so tuple comparison checks them member by
// member; a field added to the struct but not listed here would be ignored by operator==.
auto Values(const ReinforcementSystem& s)
{
    return std::tie(s.name, s.kind, s.modulus, s.thickness, s.ruptureStrain, s.ultimateFactor, s.serviceStressLimit,
                    s.interfaceStressLimit, s.anchorageLength, s.approval);
}

// Both bounds are inclusive. A NaN fails both comparisons, so it always counts as out of range.
bool Within(double value, const InputRange& range) { return value >= range.minimum && value <= range.maximum; }

} // namespace

bool operator==(const ReinforcementSystem& a, const ReinforcementSystem& b) { return Values(a) == Values(b); }

const ReinforcementSystem& BuiltInSystem()
{
    // This function-local static is built once, on the first call, with initialisation that is
    // thread-safe in C++11. The returned reference stays valid for the rest of the program.
    static const ReinforcementSystem system = MakeBuiltInSystem();
    return system;
}

ReinforcementSystem SystemOf(const CProjectData& p)
{
    ReinforcementSystem system;
    system.name = p.SystemeNom;
    // Any stored value other than kLaminateStrips reads as fabric. For example, TypeRenfort 7
    // gives kFabricPlies, so the result's kind is always one of the two enumerators.
    system.kind = p.TypeRenfort == kLaminateStrips ? kLaminateStrips : kFabricPlies;
    system.modulus = p.SystemeEf;
    system.thickness = p.SystemeEpaisseur;
    system.ruptureStrain = p.EpsFk;
    system.ultimateFactor = p.SystemeCoefAf;
    system.serviceStressLimit = p.SystemeSigmaElsMax;
    system.interfaceStressLimit = p.SystemeTauMax;
    system.anchorageLength = p.SystemeAncrage;
    system.approval = p.SystemeReference;
    return system;
}

void ApplySystem(CProjectData& p, const ReinforcementSystem& system)
{
    p.SystemeNom = system.name;
    // The kind is copied as it is. For a system whose kind is valid, SystemOf after ApplySystem
    // returns an equal system.
    p.TypeRenfort = system.kind;
    p.SystemeEf = system.modulus;
    p.SystemeEpaisseur = system.thickness;
    p.EpsFk = system.ruptureStrain;
    p.SystemeCoefAf = system.ultimateFactor;
    p.SystemeSigmaElsMax = system.serviceStressLimit;
    p.SystemeTauMax = system.interfaceStressLimit;
    p.SystemeAncrage = system.anchorageLength;
    p.SystemeReference = system.approval;
}

std::string SystemProblem(const ReinforcementSystem& s)
{
    using namespace InputRanges;
    // The name is tested before any number, so an empty name reports "SystemeNom" even when other
    // fields are also out of range.
    if (s.name.empty() || s.name.size() > TextLengthLimit("SystemeNom"))
        return "SystemeNom";
    // The array order is the reporting order. A system with both modulus and thickness out of
    // range reports only "SystemeEf".
    const std::pair<const char*, bool> checks[] = {
        {"TypeRenfort", s.kind == kFabricPlies || s.kind == kLaminateStrips},
        {"SystemeEf", Within(s.modulus, kSystemModulus)},
        {"SystemeEpaisseur", Within(s.thickness, kSystemThickness)},
        {"EpsFk", Within(s.ruptureStrain, kFabricRuptureStrain)},
        {"SystemeCoefAf", Within(s.ultimateFactor, kPartialFactor)},
        {"SystemeSigmaElsMax", Within(s.serviceStressLimit, kSystemServiceStress)},
        {"SystemeTauMax", Within(s.interfaceStressLimit, kSystemInterfaceStress)},
        {"SystemeAncrage", Within(s.anchorageLength, kSystemAnchorage)},
        {"SystemeReference", s.approval.size() <= TextLengthLimit("SystemeReference")},
    };
    for (const auto& [field, ok] : checks)
        if (!ok)
            return field;
    // An empty string means every check passed.
    return {};
}
