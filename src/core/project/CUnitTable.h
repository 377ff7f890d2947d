// The application's current display units: one CxUnit per unit group, keyed by group.
// Every page, the results and the note read a group's unit each time they format.
#pragma once

#include "CxUnit.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>

enum UnitGroup : int {
    kDistanceGroup = 0,
    kAreaGroup = 1,
    kForceGroup = 2,
    kMomentGroup = 3,
    kStressGroup = 4,
    kStrainGroup = 5,
    kAngleGroup = 6,
};

constexpr int kUnitGroupCount = 7;
using GroupBytes = std::array<std::uint8_t, kUnitGroupCount>;

// m, cm², MN, MN.m, MPa, per mille, deg.
constexpr GroupBytes kDefaultUnitCodes = {0, 12, 22, 32, 40, 52, 61};
constexpr GroupBytes kDefaultUnitDecimals = {3, 2, 3, 3, 2, 2, 3};
// The most decimals a group shows: the options dialog offers 0 to 9.
constexpr std::uint8_t kMaxUnitDecimals = 9;

// The moment unit that goes with a force unit: t -> t.m, kN -> kN.m, MN -> MN.m, daN -> daN.m.
std::uint8_t MomentCodeForForce(std::uint8_t forceCode);

class CUnitTable {
public:
    // Empties the table, then creates groups 0 to 6 in order from the codes and decimals.
    void Rebuild(const GroupBytes& codes, const GroupBytes& decimals);
    void Clear() { m_units.clear(); }
    // The unit of a group, or nullptr when the table has no such group. The object
    // stays the same while the table is not rebuilt, so fields may keep a reference.
    CxUnit* Get(int group) const;
    // Sets a group's unit in place with width 0; a force unit takes the moment unit along.
    void Choose(int group, std::uint8_t code, std::uint8_t decimals);

private:
    std::map<int, std::unique_ptr<CxUnit>> m_units;
};

// The program-wide table, filled with the defaults until the settings are loaded.
CUnitTable& AppUnits();
// The current unit of a group, or nullptr.
CxUnit* GetUnit(int group);
// The current unit of a group; a table without the group gives a plain unit (factor 1, no
// symbol, 3 decimals) so that displays show internal values rather than failing.
const CxUnit& UnitOf(int group);
