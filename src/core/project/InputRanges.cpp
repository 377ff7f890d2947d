// The accepted ranges of the record's numeric input fields.
#include "InputRanges.h"

#include "CUnitTable.h"

namespace {

using namespace InputRanges;

// This value fills the group column for fields that belong to no unit group. It is negative, so it
// matches none of groups 0 to 6: GetUnit returns nullptr for it, and UnitOf returns the plain
// unit.
constexpr int kPlainNumber = -1;

// Each row pairs a record field name with its accepted range and the unit group its value belongs
// to. FindRangedField returns the first exact, case-sensitive match, so each name should appear
// only once.
constexpr RangedField kRangedFields[] = {
    {"b", kSectionDimension, kDistanceGroup}, {"h", kSectionDimension, kDistanceGroup},
    {"bs", kSectionDimension, kDistanceGroup}, {"hs", kSectionDimension, kDistanceGroup},
    {"bi", kSectionDimension, kDistanceGroup}, {"hi", kSectionDimension, kDistanceGroup},
    {"bn", kSectionDimension, kDistanceGroup},
    {"As1", kSteel, kAreaGroup}, {"As2", kSteel, kAreaGroup}, {"As3", kSteel, kAreaGroup},
    {"As4", kSteel, kAreaGroup},
    {"zAs1", kSteel, kDistanceGroup}, {"zAs2", kSteel, kDistanceGroup}, {"zAs3", kSteel, kDistanceGroup},
    {"zAs4", kSteel, kDistanceGroup},
    {"AtSt", kSteel, kAreaGroup}, {"Alphas", kAngle, kAngleGroup},
    {"fc", kStrength, kStressGroup}, {"fe", kStrength, kStressGroup},
    {"gG1", kFactor, kPlainNumber}, {"gQ1", kFactor, kPlainNumber}, {"gG2", kFactor, kPlainNumber},
    {"gQ2", kFactor, kPlainNumber}, {"gG3", kFactor, kPlainNumber}, {"gQ3", kFactor, kPlainNumber},
    {"nAfs1", kPlies, kPlainNumber}, {"nAfs2", kPlies, kPlainNumber}, {"nAfs3", kPlies, kPlainNumber},
    {"nAfi1", kPlies, kPlainNumber}, {"nAfi2", kPlies, kPlainNumber}, {"nAfi3", kPlies, kPlainNumber},
    {"bAfs1", kFabricDimension, kDistanceGroup}, {"bAfs2", kFabricDimension, kDistanceGroup},
    {"bAfs3", kFabricDimension, kDistanceGroup}, {"bAfi1", kFabricDimension, kDistanceGroup},
    {"bAfi2", kFabricDimension, kDistanceGroup}, {"bAfi3", kFabricDimension, kDistanceGroup},
    {"eAfs2", kFabricDimension, kDistanceGroup}, {"eAfi2", kFabricDimension, kDistanceGroup},
    {"Alphaf", kAngle, kAngleGroup},
    {"nAft", kPlies, kPlainNumber}, {"bAft", kFabricDimension, kDistanceGroup},
    {"sAft", kFabricDimension, kDistanceGroup},
    {"AlphaE", kModularRatio, kPlainNumber}, {"EpsFk", kFabricRuptureStrain, kStrainGroup},
    {"GammaF", kPartialFactor, kPlainNumber}, {"EtaA", kConversionFactor, kPlainNumber},
    {"GammaFd", kPartialFactor, kPlainNumber}, {"Kq", kLoadShapeFactor, kPlainNumber},
    {"FC", kPartialFactor, kPlainNumber}, {"EpsFdd", kDebondingStrain, kStrainGroup},
    {"SystemeEf", kSystemModulus, kStressGroup}, {"SystemeEpaisseur", kSystemThickness, kDistanceGroup},
    {"SystemeCoefAf", kPartialFactor, kPlainNumber}, {"SystemeSigmaElsMax", kSystemServiceStress, kStressGroup},
    {"SystemeTauMax", kSystemInterfaceStress, kStressGroup}, {"SystemeAncrage", kSystemAnchorage, kDistanceGroup},
};

// maxLength is the longest text accepted for the named field, counted as std::string size, which
// is in bytes.
struct TextLimit {
    const char* name;
    std::size_t maxLength;
};

// FindRangedField has no rows for these text fields, so their only limit comes from this table.
constexpr TextLimit kTextLimits[] = {
    {"Projet", 45}, {"NomSection", 45}, {"Affaire", 15}, {"Note", 15}, {"Ingenieur", 15},
    {"SystemeNom", 45}, {"SystemeReference", 60},
};

} // namespace

const RangedField* FindRangedField(const std::string& name)
{
    // This is a linear scan. Comparing a std::string with a const char* compares the characters,
    // not the pointers.
    for (const RangedField& field : kRangedFields)
        if (name == field.name)
            return &field;
    // nullptr means the name has no numeric range, as for a text field such as Projet.
    return nullptr;
}

std::size_t TextLengthLimit(const std::string& name)
{
    for (const TextLimit& text : kTextLimits)
        if (name == text.name)
            return text.maxLength;
    // 0 marks a name without a limit. No row uses 0 as a real limit, so the two cases never
    // collide.
    return 0;
}
