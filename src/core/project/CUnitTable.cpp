// The application's unit table.
#include "CUnitTable.h"

std::uint8_t MomentCodeForForce(std::uint8_t forceCode)
{
    // Force codes 20 to 23 sit ten below their moment codes in the unit code table, so 21 (kN)
    // gives 31 (kN.m).
    return static_cast<std::uint8_t>(forceCode + 10);
}

void CUnitTable::Rebuild(const GroupBytes& codes, const GroupBytes& decimals)
{
    // Clear destroys the old units, so pointers or references taken from Get before this call no
    // longer point at live objects.
    Clear();
    for (int group = 0; group < kUnitGroupCount; ++group) {
        auto unit = std::make_unique<CxUnit>();
        unit->Set(codes[group], 0, decimals[group]);
        m_units[group] = std::move(unit);
    }
}

CxUnit* CUnitTable::Get(int group) const
{
    auto found = m_units.find(group);
    return found == m_units.end() ? nullptr : found->second.get();
}

void CUnitTable::Choose(int group, std::uint8_t code, std::uint8_t decimals)
{
    // A group missing from the table is skipped without error. For the force group, the moment
    // unit below is still updated when it exists, with the same decimals.
    if (CxUnit* unit = Get(group))
        unit->Set(code, 0, decimals);
    if (group == kForceGroup)
        if (CxUnit* moment = Get(kMomentGroup))
            moment->Set(MomentCodeForForce(code), 0, decimals);
}

CUnitTable& AppUnits()
{
    // The lambda runs once, on the first call. Later Rebuild or Choose calls change this same
    // table.
    static CUnitTable table = [] {
        CUnitTable defaults;
        defaults.Rebuild(kDefaultUnitCodes, kDefaultUnitDecimals);
        return defaults;
    }();
    return table;
}

CxUnit* GetUnit(int group)
{
    return AppUnits().Get(group);
}

const CxUnit& UnitOf(int group)
{
    if (const CxUnit* unit = GetUnit(group))
        return *unit;
    // This fallback is built once and shared. In the unit code table, code 50 has empty text and
    // factor 1.
    static const CxUnit plain = [] {
        constexpr std::uint8_t kPlainCode = 50;
        CxUnit unit;
        unit.Set(kPlainCode, 0, 3);
        return unit;
    }();
    return plain;
}
