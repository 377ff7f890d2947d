// The *.vak project file: one field list drives the reader and the writer.
#include "ProjectFile.h"

#include "CArchive.h"
#include "CProjectData.h"

namespace {

// A boolean is stored as an int32; any non-zero value reads as true.
void ExchangeBool(CArchive& archive, bool& value)
{
    std::int32_t stored = value ? 1 : 0;
    archive.Exchange(stored);
    if (archive.IsLoading() && archive.Ok())
        value = stored != 0;
}

// The arrangement is a byte widened to an int32; its low byte is read back.
void ExchangeWidenedByte(CArchive& archive, std::uint8_t& value)
{
    std::int32_t stored = value;
    archive.Exchange(stored);
    if (archive.IsLoading() && archive.Ok())
        value = static_cast<std::uint8_t>(stored & 0xFF);
}

void ExchangeAll(CArchive& archive, std::initializer_list<double*> values)
{
    for (double* value : values)
        archive.Exchange(*value);
}

void ExchangeAll(CArchive& archive, std::initializer_list<std::uint16_t*> values)
{
    for (std::uint16_t* value : values)
        archive.Exchange(*value);
}

void ExchangeSectionAndMaterials(CArchive& a, CProjectData& p)
{
    a.Exchange(p.SectionType);
    ExchangeAll(a, {&p.b, &p.h, &p.bi, &p.hi, &p.bs, &p.hs, &p.bn});
    ExchangeBool(a, p.LargeurNette);
    ExchangeAll(a, {&p.As1, &p.As2, &p.As3, &p.As4, &p.zAs1, &p.zAs2, &p.zAs3, &p.zAs4});
    ExchangeAll(a, {&p.AtSt, &p.Alphas, &p.fc, &p.fe, &p.ftj});
    a.Exchange(p.Fissuration);
    a.Exchange(p.TypeArmatures);
}

void ExchangeLoads(CArchive& a, CProjectData& p)
{
    ExchangeAll(a, {&p.MG1, &p.NG1, &p.VG1, &p.MQ1, &p.NQ1, &p.VQ1,
                    &p.MG2, &p.NG2, &p.VG2, &p.MQ2, &p.NQ2, &p.VQ2});
    ExchangeAll(a, {&p.gG1, &p.gQ1, &p.gG2, &p.gQ2, &p.gG3, &p.gQ3});
    ExchangeBool(a, p.EffortsAuCDG);
    a.Exchange(p.zp);
    a.Exchange(p.DureeChargement);
    a.Exchange(p.zAf);
}

void ExchangeFabric(CArchive& a, CProjectData& p)
{
    ExchangeAll(a, {&p.nAfs1, &p.nAfs2, &p.nAfs3});
    ExchangeAll(a, {&p.bAfs1, &p.bAfs2, &p.bAfs3, &p.eAfs2});
    ExchangeAll(a, {&p.nAfi1, &p.nAfi2, &p.nAfi3});
    ExchangeAll(a, {&p.bAfi1, &p.bAfi2, &p.bAfi3, &p.eAfi2});
    ExchangeWidenedByte(a, p.VAKDisposition);
    ExchangeAll(a, {&p.zf, &p.SigmaFu, &p.Alphaf});
    a.Exchange(p.RepriseBeton);
}

} // namespace

void ExchangeProjectFields(CArchive& archive, CProjectData& project, std::int32_t version)
{
    ExchangeSectionAndMaterials(archive, project);
    ExchangeLoads(archive, project);
    ExchangeFabric(archive, project);
    if (version >= 2)
        archive.Exchange(project.SectionPosition);
    if (version >= 3)
        for (std::string* text : {&project.Projet, &project.NomSection, &project.Affaire, &project.Note,
                                  &project.Ingenieur})
            archive.Exchange(*text);
}
