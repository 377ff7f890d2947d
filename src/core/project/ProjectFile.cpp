// The *.vak project file: the table of the record's fields drives the reader and the writer.
#include "ProjectFile.h"

#include "CArchive.h"
#include "CProjectData.h"
#include "ProjectFields.h"

namespace {

// Reads or writes an integer field through the stored type of its encoding.
template <typename Stored, typename Field>
void ExchangeAs(CArchive& archive, Field& value, Field (*fromStored)(Stored))
{
    // The value is cast to the stored type first, so one path serves both directions: saving
    // writes that copy, while loading overwrites it. The field changes only when the archive is
    // loading and still Ok after the read, so a failed read leaves it as it was. Examples: Bool32
    // stored as 2 reads as true, and WideByte stored as 0x1234 reads as 0x34.
    Stored stored = static_cast<Stored>(value);
    archive.Exchange(stored);
    if (archive.IsLoading() && archive.Ok())
        value = fromStored(stored);
}

} // namespace

void ExchangeProjectField(CArchive& archive, CProjectData& project, const ProjectField& field)
{
    using E = ProjectField::Encoding;
    // std::get throws std::bad_variant_access when the table gives a field an encoding that
    // disagrees with its member's type.
    switch (field.encoding) {
    case E::Int32: archive.Exchange(project.*std::get<std::int32_t CProjectData::*>(field.member)); break;
    case E::Double: archive.Exchange(project.*std::get<double CProjectData::*>(field.member)); break;
    case E::Byte: archive.Exchange(project.*std::get<std::uint8_t CProjectData::*>(field.member)); break;
    case E::Count16: archive.Exchange(project.*std::get<std::uint16_t CProjectData::*>(field.member)); break;
    case E::Text: archive.Exchange(project.*std::get<std::string CProjectData::*>(field.member)); break;
    case E::Bool32:
        ExchangeAs<std::int32_t, bool>(archive, project.*std::get<bool CProjectData::*>(field.member),
                                       [](std::int32_t stored) { return stored != 0; });
        break;
    case E::WideByte:
        ExchangeAs<std::int32_t, std::uint8_t>(archive, project.*std::get<std::uint8_t CProjectData::*>(field.member),
                                               [](std::int32_t stored) { return static_cast<std::uint8_t>(stored & 0xFF); });
        break;
    }
}

void ExchangeProjectFields(CArchive& archive, CProjectData& project, std::int32_t version)
{
    // Fields newer than the file's version are skipped, so they keep whatever values the record
    // held before the load.
    for (const ProjectField& field : ProjectFields())
        if (field.sinceVersion <= version)
            ExchangeProjectField(archive, project, field);
}
