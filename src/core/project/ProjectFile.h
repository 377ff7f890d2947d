// The *.vak project file: "VAK " and a version number, then the input fields of the
// project record in their declared order, little-endian and unaligned: int32, doubles,
// booleans as int32, bytes, u16 ply counts, from version 3 the identification texts and
// from version 4 the shear fabric laid, from version 5 the regulation and its parameters,
// from version 6 the strengthening system. Versions 1 to 6 are read; version 6 is written.
#pragma once

#include <cstdint>

class CArchive;
class CProjectData;

constexpr std::int32_t kProjectFileVersion = 6;
// The first version that holds the shear fabric laid (nAft, bAft, sAft).
constexpr std::int32_t kShearFabricLaidVersion = 4;
// The first version that holds the regulation (Reglement) and its parameters.
constexpr std::int32_t kDesignCodeVersion = 5;
// The first version that holds the strengthening system's values.
constexpr std::int32_t kSystemVersion = 6;

struct ProjectField;

// Reads or writes the fields that follow the signature and the version, for a file of
// the given version. A load that runs past the end leaves the fields not reached as they were.
void ExchangeProjectFields(CArchive& archive, CProjectData& project, std::int32_t version);
// Reads or writes one field.
void ExchangeProjectField(CArchive& archive, CProjectData& project, const ProjectField& field);
