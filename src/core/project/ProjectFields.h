// The input fields of the project record, in their declared order, with how the project
// file stores each one: the table that drives the file's reader and writer and lets tools
// name fields.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class CProjectData;

struct ProjectField {
    // How the project file stores the field.
    enum class Encoding {
        Int32,      // 32-bit integer
        Double,     // IEEE double
        Bool32,     // boolean as an int32, any non-zero value true
        Byte,       // one byte
        WideByte,   // a byte widened to an int32, its low byte read back
        Count16,    // 16-bit unsigned
        Text,       // length-prefixed Windows-1252 text
    };
    using Member = std::variant<std::int32_t CProjectData::*, double CProjectData::*, bool CProjectData::*,
                                std::uint8_t CProjectData::*, std::uint16_t CProjectData::*,
                                std::string CProjectData::*>;

    const char* name;
    Encoding encoding;
    int sinceVersion; // first file version that holds the field
    Member member;
};

const std::vector<ProjectField>& ProjectFields();
// The field of that name (exact spelling), or nullptr. "SystemeEpsFk", the system's
// rupture strain, names the field EpsFk.
const ProjectField* FindProjectField(const std::string& name);
constexpr const char* kSystemRuptureStrainAlias = "SystemeEpsFk";
// Whether the calculation derives the field from the others, so that a value given for it
// is replaced: always ftj (from fc), zf and SigmaFu (from the shear arrangement and the
// section); zp while the forces act at the centroid; bn while no net width is entered.
bool IsDerivedField(const CProjectData& project, const std::string& name);
