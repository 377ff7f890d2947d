// A serialisable list of units (the archive container of CxUnit objects).
#pragma once

#include "CxUnit.h"

#include <memory>
#include <vector>

class CxUnitGroup : public CxSerializable {
public:
    const char* ClassName() const override { return "CxUnitGroup"; }
    // Archive form: a u16 count, then each unit's own form. Loading replaces the units.
    void Serialize(CArchive& archive) override;

    void Add(std::unique_ptr<CxUnit> unit) { m_units.push_back(std::move(unit)); }
    void Clear() { m_units.clear(); }
    std::size_t Count() const { return m_units.size(); }
    CxUnit& Unit(std::size_t i) { return *m_units[i]; }
    const CxUnit& Unit(std::size_t i) const { return *m_units[i]; }

private:
    std::vector<std::unique_ptr<CxUnit>> m_units;
};
