// The table of the project record's input fields.
#include "ProjectFields.h"

#include "CProjectData.h"

namespace {

using E = ProjectField::Encoding;
using P = CProjectData;

// Entry order is the file's field order. The reader and writer walk this vector from front to
// back, so moving an entry, or inserting one before the end, changes the layout of every file. The
// sinceVersion numbers never decrease along the table, and each version's new fields sit at the
// end. Each entry's encoding must match the type of its member pointer, because
// ExchangeProjectField takes the member out of the variant with std::get, which throws
// std::bad_variant_access on a mismatch.
std::vector<ProjectField> BuildTable()
{
    return {
        {"SectionType", E::Int32, 1, &P::SectionType},
        {"b", E::Double, 1, &P::b}, {"h", E::Double, 1, &P::h}, {"bi", E::Double, 1, &P::bi},
        {"hi", E::Double, 1, &P::hi}, {"bs", E::Double, 1, &P::bs}, {"hs", E::Double, 1, &P::hs},
        {"bn", E::Double, 1, &P::bn},
        {"LargeurNette", E::Bool32, 1, &P::LargeurNette},
        {"As1", E::Double, 1, &P::As1}, {"As2", E::Double, 1, &P::As2}, {"As3", E::Double, 1, &P::As3},
        {"As4", E::Double, 1, &P::As4},
        {"zAs1", E::Double, 1, &P::zAs1}, {"zAs2", E::Double, 1, &P::zAs2}, {"zAs3", E::Double, 1, &P::zAs3},
        {"zAs4", E::Double, 1, &P::zAs4},
        {"AtSt", E::Double, 1, &P::AtSt}, {"Alphas", E::Double, 1, &P::Alphas},
        {"fc", E::Double, 1, &P::fc}, {"fe", E::Double, 1, &P::fe}, {"ftj", E::Double, 1, &P::ftj},
        {"Fissuration", E::Byte, 1, &P::Fissuration}, {"TypeArmatures", E::Byte, 1, &P::TypeArmatures},
        {"MG1", E::Double, 1, &P::MG1}, {"NG1", E::Double, 1, &P::NG1}, {"VG1", E::Double, 1, &P::VG1},
        {"MQ1", E::Double, 1, &P::MQ1}, {"NQ1", E::Double, 1, &P::NQ1}, {"VQ1", E::Double, 1, &P::VQ1},
        {"MG2", E::Double, 1, &P::MG2}, {"NG2", E::Double, 1, &P::NG2}, {"VG2", E::Double, 1, &P::VG2},
        {"MQ2", E::Double, 1, &P::MQ2}, {"NQ2", E::Double, 1, &P::NQ2}, {"VQ2", E::Double, 1, &P::VQ2},
        {"gG1", E::Double, 1, &P::gG1}, {"gQ1", E::Double, 1, &P::gQ1}, {"gG2", E::Double, 1, &P::gG2},
        {"gQ2", E::Double, 1, &P::gQ2}, {"gG3", E::Double, 1, &P::gG3}, {"gQ3", E::Double, 1, &P::gQ3},
        {"EffortsAuCDG", E::Bool32, 1, &P::EffortsAuCDG}, {"zp", E::Double, 1, &P::zp},
        {"DureeChargement", E::Byte, 1, &P::DureeChargement}, {"zAf", E::Double, 1, &P::zAf},
        {"nAfs1", E::Count16, 1, &P::nAfs1}, {"nAfs2", E::Count16, 1, &P::nAfs2}, {"nAfs3", E::Count16, 1, &P::nAfs3},
        {"bAfs1", E::Double, 1, &P::bAfs1}, {"bAfs2", E::Double, 1, &P::bAfs2}, {"bAfs3", E::Double, 1, &P::bAfs3},
        {"eAfs2", E::Double, 1, &P::eAfs2},
        {"nAfi1", E::Count16, 1, &P::nAfi1}, {"nAfi2", E::Count16, 1, &P::nAfi2}, {"nAfi3", E::Count16, 1, &P::nAfi3},
        {"bAfi1", E::Double, 1, &P::bAfi1}, {"bAfi2", E::Double, 1, &P::bAfi2}, {"bAfi3", E::Double, 1, &P::bAfi3},
        {"eAfi2", E::Double, 1, &P::eAfi2},
        {"VAKDisposition", E::WideByte, 1, &P::VAKDisposition},
        {"zf", E::Double, 1, &P::zf}, {"SigmaFu", E::Double, 1, &P::SigmaFu}, {"Alphaf", E::Double, 1, &P::Alphaf},
        {"RepriseBeton", E::Byte, 1, &P::RepriseBeton},
        {"SectionPosition", E::Byte, 2, &P::SectionPosition},
        {"Projet", E::Text, 3, &P::Projet}, {"NomSection", E::Text, 3, &P::NomSection},
        {"Affaire", E::Text, 3, &P::Affaire}, {"Note", E::Text, 3, &P::Note}, {"Ingenieur", E::Text, 3, &P::Ingenieur},
        {"nAft", E::Count16, 4, &P::nAft}, {"bAft", E::Double, 4, &P::bAft}, {"sAft", E::Double, 4, &P::sAft},
        {"Reglement", E::Byte, 5, &P::Reglement}, {"ClasseAcier", E::Byte, 5, &P::ClasseAcier},
        {"PalierHorizontal", E::Byte, 5, &P::PalierHorizontal}, {"AlphaE", E::Double, 5, &P::AlphaE},
        {"K1Applique", E::Byte, 5, &P::K1Applique}, {"EpsFk", E::Double, 5, &P::EpsFk},
        {"GammaF", E::Double, 5, &P::GammaF}, {"EtaA", E::Double, 5, &P::EtaA}, {"GammaFd", E::Double, 5, &P::GammaFd},
        {"Kq", E::Double, 5, &P::Kq}, {"FC", E::Double, 5, &P::FC}, {"EpsFdd", E::Double, 5, &P::EpsFdd},
        {"VerifInterface", E::Byte, 5, &P::VerifInterface},
        {"TypeRenfort", E::Byte, 6, &P::TypeRenfort}, {"SystemeNom", E::Text, 6, &P::SystemeNom},
        {"SystemeEf", E::Double, 6, &P::SystemeEf}, {"SystemeEpaisseur", E::Double, 6, &P::SystemeEpaisseur},
        {"SystemeCoefAf", E::Double, 6, &P::SystemeCoefAf},
        {"SystemeSigmaElsMax", E::Double, 6, &P::SystemeSigmaElsMax},
        {"SystemeTauMax", E::Double, 6, &P::SystemeTauMax}, {"SystemeAncrage", E::Double, 6, &P::SystemeAncrage},
        {"SystemeReference", E::Text, 6, &P::SystemeReference},
    };
}

} // namespace

// The table is built on the first call, as a function-local static that C++ initialises once even
// across threads. Every later call returns the same vector, so pointers into it, such as those
// FindProjectField returns, stay valid for the life of the program.
const std::vector<ProjectField>& ProjectFields()
{
    static const std::vector<ProjectField> table = BuildTable();
    return table;
}

// Matches exact names only, so an unknown name, or the alias SystemeEpsFk, gives false. zp counts
// as derived while EffortsAuCDG is true, and bn while LargeurNette is false.
bool IsDerivedField(const CProjectData& project, const std::string& name)
{
    if (name == "ftj" || name == "zf" || name == "SigmaFu")
        return true;
    if (name == "zp")
        return project.EffortsAuCDG;
    if (name == "bn")
        return !project.LargeurNette;
    return false;
}

const ProjectField* FindProjectField(const std::string& name)
{
    // The system's rupture strain is the Eurocode's εfk: one value under both names.
    const std::string sought = name == kSystemRuptureStrainAlias ? std::string("EpsFk") : name;
    // A linear scan in table order, which returns the first entry whose name matches.
    for (const ProjectField& field : ProjectFields())
        if (sought == field.name)
            return &field;
    return nullptr;
}
