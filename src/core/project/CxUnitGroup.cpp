// Archive container of units.
#include "CxUnitGroup.h"

#include "CArchive.h"

#include <cstdint>

void CxUnitGroup::Serialize(CArchive& archive)
{
    auto count = static_cast<std::uint16_t>(m_units.size());
    if (archive.IsStoring()) {
        archive.Exchange(count);
        for (auto& unit : m_units)
            unit->Serialize(archive);
        return;
    }
    // Loading starts from an empty list. A unit whose read fails is dropped and the loop stops, so
    // a cut archive keeps only the units that were read whole.
    Clear();
    archive.Exchange(count);
    for (std::uint16_t i = 0; i < count && archive.Ok(); ++i) {
        auto unit = std::make_unique<CxUnit>();
        unit->Serialize(archive);
        if (archive.Ok())
            Add(std::move(unit));
    }
}
