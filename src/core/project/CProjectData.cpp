// The project record's reset values and its file.
#include "CProjectData.h"

#include "CArchive.h"
#include "ProjectFile.h"
#include "ReinforcementSystem.h"
#include "base/FileHelpers.h"

namespace {
constexpr double kHalfPi = 1.57079632679489661923;
const std::string kSignature = "VAK ";
}

CProjectData::CProjectData()
{
    Reset();
}

void CProjectData::Reset()
{
    SectionType = kRectangle;
    b = 0.5;
    h = 1.0;
    bi = 1.0;
    hi = 0.2;
    bs = 1.0;
    hs = 0.2;
    bn = 0.5;
    LargeurNette = false;
    Alphas = kHalfPi;
    fc = 30.0;
    fe = 500.0;
    Fissuration = 0;
    TypeArmatures = 1;
    MG1 = NG1 = VG1 = MQ1 = NQ1 = VQ1 = 0.0;
    MG2 = NG2 = VG2 = MQ2 = NQ2 = VQ2 = 0.0;
    gG1 = 1.0;
    gQ1 = 1.0;
    gG2 = 1.35;
    gQ2 = 1.5;
    gG3 = 1.0;
    gQ3 = 1.0;
    EffortsAuCDG = true;
    zp = 0.0;
    DureeChargement = 2;
    zAf = 0.0;
    nAfs1 = nAfs2 = nAfs3 = 0;
    bAfs1 = bAfs2 = bAfs3 = eAfs2 = 0.0;
    nAfi1 = nAfi2 = nAfi3 = 0;
    bAfi1 = bAfi2 = bAfi3 = eAfi2 = 0.0;
    VAKDisposition = 0;
    Alphaf = kHalfPi;
    RepriseBeton = 0;
    SectionPosition = 0;
    Projet.clear();
    NomSection.clear();
    Affaire.clear();
    Note.clear();
    nAft = 0;
    bAft = sAft = 0.0;
    ResetDesignCode();
    ResetSystem();
}

void CProjectData::ResetDesignCode()
{
    Reglement = kBael99;
    ClasseAcier = 1;
    PalierHorizontal = 0;
    AlphaE = 15.0;
    K1Applique = 1;
    GammaF = 1.10;
    EtaA = 0.95;
    GammaFd = 1.20;
    Kq = 1.0;
    FC = 1.0;
    EpsFdd = 0.0;
    VerifInterface = 0;
}

void CProjectData::ResetSystem() { ApplySystem(*this, BuiltInSystem()); }

namespace {

// The signature and the version: 8 bytes.
constexpr std::size_t kHeaderSize = 8;

// Reads the header; a refusal when the file is not a project of a version this program reads.
ProjectLoadResult ReadHeader(CArchive& archive, std::int32_t& version)
{
    std::string signature;
    archive.ExchangeBytes(signature, kSignature.size());
    if (!archive.Ok() || signature != kSignature)
        return {ProjectLoadError::NotAProject};
    archive.Exchange(version);
    if (!archive.Ok())
        return {ProjectLoadError::CutShort};
    if (version < 1)
        return {ProjectLoadError::NotAProject};
    if (version > kProjectFileVersion)
        return {ProjectLoadError::NewerVersion, {}, version};
    return {};
}

ProjectLoadResult ReadFailure(const FileReadResult& read)
{
    if (read.error == std::errc::file_too_large)
        return {ProjectLoadError::TooLarge, {}, 0, read.size};
    return {ProjectLoadError::Unreadable, read.error};
}

} // namespace

ProjectLoadResult CProjectData::Load(const std::string& path)
{
    // The header alone first: a large file that is not a project is never read.
    std::string header;
    const FileReadResult start = ReadFileStart(path, kHeaderSize, header);
    if (!start)
        return ReadFailure(start);
    std::int32_t version = 0;
    CArchive headerArchive(std::move(header));
    if (const ProjectLoadResult refused = ReadHeader(headerArchive, version); !refused)
        return refused;
    std::string bytes;
    if (const FileReadResult read = ReadWholeFileWithError(path, bytes, kMaxProjectFileBytes); !read)
        return ReadFailure(read);
    // The file read whole is checked again: it may have changed since its header was read.
    CArchive archive(std::move(bytes));
    if (const ProjectLoadResult refused = ReadHeader(archive, version); !refused)
        return refused;
    // Fields a shorter version lacks keep their values; a cut file changes nothing.
    CProjectData loaded = *this;
    if (version < kShearFabricLaidVersion) {
        loaded.nAft = 0;
        loaded.bAft = loaded.sAft = 0.0;
    }
    if (version < kDesignCodeVersion)
        loaded.ResetDesignCode();
    if (version < kSystemVersion)
        loaded.ResetSystem();
    ExchangeProjectFields(archive, loaded, version);
    if (!archive.Ok())
        return {ProjectLoadError::CutShort};
    *this = std::move(loaded);
    return {};
}

FileWriteResult CProjectData::Save(const std::string& path) const
{
    CArchive archive;
    std::string signature = kSignature;
    std::int32_t version = kProjectFileVersion;
    archive.ExchangeBytes(signature, kSignature.size());
    archive.Exchange(version);
    // Storing only reads the record.
    ExchangeProjectFields(archive, const_cast<CProjectData&>(*this), version);
    return WriteFileAtomically(path, archive.Bytes());
}
