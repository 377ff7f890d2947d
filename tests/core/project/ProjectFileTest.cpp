// The *.vak file: its byte layout (built here independently of the writer), the three
// versions, refused and cut files, and the text prefixes.
#include "project/CProjectData.h"
#include "project/ReinforcementSystem.h"
#include "project/ProjectFile.h"

#include "fixtures/TempDir.h"
#include "base/FileHelpers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>

namespace {

// Little-endian bytes of a file, appended field by field.
class Bytes {
public:
    Bytes& Raw(const std::string& text) { m_bytes += text; return *this; }
    // The int32 goes through uint32 so that a negative value gives its two's complement bytes, -1
    // as FF FF FF FF.
    Bytes& I32(std::int32_t v) { return Little(static_cast<std::uint32_t>(v), 4); }
    Bytes& U16(std::uint16_t v) { return Little(v, 2); }
    Bytes& U8(std::uint8_t v) { return Little(v, 1); }
    Bytes& F64(double v)
    {
        std::uint64_t bits;
        // The double's bits are copied into a 64-bit integer and written low byte first, as the
        // file stores them.
        std::memcpy(&bits, &v, 8);
        return Little(bits, 8);
    }
    // Writes only the short and the medium length prefix: under 255 one byte, otherwise 0xFF and a
    // 16-bit length, which covers the 300 characters used below. The wide form is built by hand
    // where a test needs it.
    Bytes& Text(const std::string& text)
    {
        if (text.size() < 255)
            U8(static_cast<std::uint8_t>(text.size()));
        else
            U8(0xFF).U16(static_cast<std::uint16_t>(text.size()));
        return Raw(text);
    }
    const std::string& Str() const { return m_bytes; }
    std::size_t Size() const { return m_bytes.size(); }

private:
    // Writes the count lowest bytes of v, low first, shifting 8 bits per byte.
    Bytes& Little(std::uint64_t v, int count)
    {
        for (int i = 0; i < count; ++i)
            m_bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
        return *this;
    }
    std::string m_bytes;
};

// A record whose every stored field differs from its reset value.
CProjectData Sample()
{
    // Every stored field is set away from its reset value, so a field the loader skips, swaps or
    // resets shows up as a mismatch.
    CProjectData p;
    p.SectionType = 2; p.b = 0.31; p.h = 1.21; p.bi = 0.61; p.hi = 0.19; p.bs = 0.81; p.hs = 0.17; p.bn = 0.29;
    p.LargeurNette = true;
    p.As1 = 1e-3; p.As2 = 2e-3; p.As3 = 3e-3; p.As4 = 4e-3;
    p.zAs1 = 0.05; p.zAs2 = 0.1; p.zAs3 = 1.1; p.zAs4 = 1.15;
    p.AtSt = 5e-4; p.Alphas = 1.2; p.fc = 35.0; p.fe = 400.0; p.ftj = 2.7;
    p.Fissuration = 2; p.TypeArmatures = 0;
    p.MG1 = 0.1; p.NG1 = 0.2; p.VG1 = 0.3; p.MQ1 = 0.4; p.NQ1 = 0.5; p.VQ1 = 0.6;
    p.MG2 = 0.7; p.NG2 = 0.8; p.VG2 = 0.9; p.MQ2 = 1.0; p.NQ2 = 1.1; p.VQ2 = 1.2;
    p.gG1 = 1.05; p.gQ1 = 1.1; p.gG2 = 1.3; p.gQ2 = 1.45; p.gG3 = 0.95; p.gQ3 = 0.9;
    p.EffortsAuCDG = false; p.zp = 0.6; p.DureeChargement = 1; p.zAf = 0.02;
    p.nAfs1 = 1; p.nAfs2 = 2; p.nAfs3 = 3; p.bAfs1 = 0.4; p.bAfs2 = 0.15; p.bAfs3 = 0.2; p.eAfs2 = 0.1;
    p.nAfi1 = 4; p.nAfi2 = 5; p.nAfi3 = 6; p.bAfi1 = 0.3; p.bAfi2 = 0.12; p.bAfi3 = 0.18; p.eAfi2 = 0.08;
    p.VAKDisposition = 5; p.zf = 0.9; p.SigmaFu = 780.0; p.Alphaf = 1.4; p.RepriseBeton = 2;
    p.SectionPosition = 1;
    p.Projet = "Pont \xE0 poutres"; p.NomSection = "S1"; p.Affaire = "A-12"; p.Note = "N3"; p.Ingenieur = "J. Dupont";
    p.nAft = 2; p.bAft = 0.1; p.sAft = 0.3;
    p.Reglement = 1; p.ClasseAcier = 2; p.PalierHorizontal = 1; p.AlphaE = 12.0; p.K1Applique = 0;
    p.EpsFk = 0.012; p.GammaF = 1.2; p.EtaA = 0.9; p.GammaFd = 1.5; p.Kq = 1.25; p.FC = 1.2; p.EpsFdd = 0.006;
    p.VerifInterface = 1;
    p.TypeRenfort = 1; p.SystemeNom = "Lamelle \xE9tude"; p.SystemeEf = 165000.0; p.SystemeEpaisseur = 0.0012;
    p.SystemeCoefAf = 1.4; p.SystemeSigmaElsMax = 600.0; p.SystemeTauMax = 1.5; p.SystemeAncrage = 0.3;
    p.SystemeReference = "AT 3/20-1004";
    return p;
}

// The file of a record at a version, written field by field from the layout table.
Bytes Layout(const CProjectData& p, std::int32_t version)
{
    // Mirrors the file: "VAK ", the int32 version and the int32 section type, then the blocks each
    // version adds. LargeurNette lies at offset 68, Fissuration at 176 and the 18 loads and
    // factors from 178. VAKDisposition is at 419, RepriseBeton at 447, SectionPosition at 448 and
    // the texts from 449, so a version 1 file is 448 bytes.
    Bytes b;
    b.Raw("VAK ").I32(version).I32(p.SectionType);
    for (double v : {p.b, p.h, p.bi, p.hi, p.bs, p.hs, p.bn}) b.F64(v);
    b.I32(p.LargeurNette ? 1 : 0);
    for (double v : {p.As1, p.As2, p.As3, p.As4, p.zAs1, p.zAs2, p.zAs3, p.zAs4, p.AtSt, p.Alphas, p.fc, p.fe, p.ftj}) b.F64(v);
    b.U8(p.Fissuration).U8(p.TypeArmatures);
    for (double v : {p.MG1, p.NG1, p.VG1, p.MQ1, p.NQ1, p.VQ1, p.MG2, p.NG2, p.VG2, p.MQ2, p.NQ2, p.VQ2,
                     p.gG1, p.gQ1, p.gG2, p.gQ2, p.gG3, p.gQ3}) b.F64(v);
    b.I32(p.EffortsAuCDG ? 1 : 0).F64(p.zp).U8(p.DureeChargement).F64(p.zAf);
    b.U16(p.nAfs1).U16(p.nAfs2).U16(p.nAfs3).F64(p.bAfs1).F64(p.bAfs2).F64(p.bAfs3).F64(p.eAfs2);
    b.U16(p.nAfi1).U16(p.nAfi2).U16(p.nAfi3).F64(p.bAfi1).F64(p.bAfi2).F64(p.bAfi3).F64(p.eAfi2);
    b.I32(p.VAKDisposition).F64(p.zf).F64(p.SigmaFu).F64(p.Alphaf).U8(p.RepriseBeton);
    if (version >= 2) b.U8(p.SectionPosition);
    if (version >= 3) b.Text(p.Projet).Text(p.NomSection).Text(p.Affaire).Text(p.Note).Text(p.Ingenieur);
    // Version 4 adds the shear fabric: 2 + 8 + 8 = 18 bytes.
    if (version >= 4) b.U16(p.nAft).F64(p.bAft).F64(p.sAft);
    // Version 5 adds the regulation block: four single bytes, eight doubles in all, 3 + 8 + 1 + 56
    // + 1 = 69 bytes.
    if (version >= 5) {
        b.U8(p.Reglement).U8(p.ClasseAcier).U8(p.PalierHorizontal).F64(p.AlphaE).U8(p.K1Applique);
        for (double v : {p.EpsFk, p.GammaF, p.EtaA, p.GammaFd, p.Kq, p.FC, p.EpsFdd}) b.F64(v);
        b.U8(p.VerifInterface);
    }
    if (version >= 6) {
        b.U8(p.TypeRenfort).Text(p.SystemeNom);
        for (double v : {p.SystemeEf, p.SystemeEpaisseur, p.SystemeCoefAf, p.SystemeSigmaElsMax, p.SystemeTauMax,
                         p.SystemeAncrage})
            b.F64(v);
        b.Text(p.SystemeReference);
    }
    return b;
}

void ExpectSameInputs(const CProjectData& a, const CProjectData& b)
{
    // Comparing both records through the current layout checks every stored field byte for byte,
    // doubles included, and nothing the file does not hold.
    EXPECT_EQ(Layout(a, kProjectFileVersion).Str(), Layout(b, kProjectFileVersion).Str());
}

std::string Saved(const CProjectData& p, const TempDir& dir)
{
    // Always the same file name, so each call overwrites the last save, and a test can reload
    // saved.vak by that path.
    const std::string path = dir.File("saved.vak");
    EXPECT_TRUE(p.Save(path));
    std::string bytes;
    ReadWholeFile(path, bytes);
    return bytes;
}

} // namespace

TEST(ProjectFile, SavedBytesFollowTheLayout)
{
    TempDir dir;
    const CProjectData sample = Sample();
    const std::string bytes = Saved(sample, dir);
    // Save writes version 6 here, field for field as Layout builds it.
    EXPECT_EQ(bytes, Layout(sample, 6).Str());
    EXPECT_EQ(bytes.substr(419, 4), std::string("\x05\x00\x00\x00", 4)) << "the arrangement widened to 32 bits";
    EXPECT_EQ(bytes[448], 1) << "SectionPosition";
    // 595 = 449 up to SectionPosition, 5 for the five empty texts, 18 for version 4, 69 for
    // version 5, and 54 for version 6. The last holds the type byte, the name VAK as 4 bytes, six
    // doubles and an empty reference as 1 byte.
    EXPECT_EQ(Saved(CProjectData(), dir).size(), 595u) << "a new project with empty texts";
}

TEST(ProjectFile, EveryVersionLoads)
{
    TempDir dir;
    const CProjectData sample = Sample();
    for (std::int32_t version : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(version);
        CProjectData loaded;
        loaded.SectionPosition = 0;
        // Projet shows that texts a version lacks keep what the record held, while the fields set
        // below are reset by the load.
        loaded.Projet = "before";
        loaded.nAft = 5; // the shear fabric laid of an earlier project is not this file's
        loaded.Reglement = kEurocode2; // nor its regulation
        loaded.GammaF = 2.0;
        loaded.SystemeEf = 1.0; // nor its system
        // The load result tests as a bool, true on success.
        ASSERT_TRUE(loaded.Load(dir.Write("v.vak", Layout(sample, version).Str())));
        // Skipping the first 8 bytes, signature and version, compares every field that version 1
        // already held.
        EXPECT_EQ(Layout(loaded, 1).Str().substr(8), Layout(sample, 1).Str().substr(8));
        EXPECT_EQ(loaded.SectionPosition, version >= 2 ? 1 : 0);
        EXPECT_EQ(loaded.Projet, version >= 3 ? sample.Projet : "before");
        EXPECT_EQ(loaded.nAft, version >= 4 ? sample.nAft : 0) << "not given before version 4";
        EXPECT_EQ(loaded.Reglement, version >= 5 ? kEurocode2 : kBael99) << "BAEL before version 5";
        EXPECT_EQ(loaded.GammaF, version >= 5 ? sample.GammaF : CProjectData().GammaF) << "the default before";
        EXPECT_EQ(loaded.EpsFk, version >= 5 ? sample.EpsFk : 0.01) << "a version 5 file keeps its rupture strain";
        ReinforcementSystem expected = BuiltInSystem();
        // Before version 6 the system is the built-in one, with ruptureStrain taken from the
        // loaded EpsFk, so a version 5 file's 0.012 survives.
        expected.ruptureStrain = loaded.EpsFk;
        EXPECT_EQ(SystemOf(loaded), version >= 6 ? SystemOf(sample) : expected) << "the built-in system before";
    }
    CProjectData reloaded;
    ASSERT_TRUE(reloaded.Load(dir.Write("v6.vak", Layout(sample, 6).Str())));
    // The whole record round-trips through a version 6 file.
    ExpectSameInputs(reloaded, sample);
}

// Each refusal names its cause, and the record is left as it was.
TEST(ProjectFile, ForeignFilesAreRefusedUntouched)
{
    TempDir dir;
    const CProjectData sample = Sample();
    struct Case { const char* name; std::string bytes; ProjectLoadError error; std::int32_t version; };
    std::string newer = Layout(sample, kProjectFileVersion).Str();
    // Byte 4 is the low byte of the version, so adding one there gives the next version while it
    // fits in a byte.
    newer[4] = kProjectFileVersion + 1;
    // The signature is checked before anything else: an empty file is NotAProject, not CutShort.
    // The four bytes "VAK " pass that check and fail at the missing version. Only a newer version
    // reports its number.
    const Case cases[] = {
        {"a newer version", newer, ProjectLoadError::NewerVersion, kProjectFileVersion + 1},
        {"version 0", Bytes().Raw("VAK ").I32(0).Str() + Layout(sample, 3).Str().substr(8), ProjectLoadError::NotAProject, 0},
        {"another signature", "PK\x03\x04" + Layout(sample, 3).Str().substr(4), ProjectLoadError::NotAProject, 0},
        {"lower-case signature", "vak " + Layout(sample, 3).Str().substr(4), ProjectLoadError::NotAProject, 0},
        {"shorter than the header", "VAK ", ProjectLoadError::CutShort, 0},
        {"empty", "", ProjectLoadError::NotAProject, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectData p;
        const ProjectLoadResult loaded = p.Load(dir.Write("foreign.vak", c.bytes));
        EXPECT_FALSE(loaded);
        EXPECT_EQ(loaded.error, c.error);
        EXPECT_EQ(loaded.version, c.version);
        // Every refusal leaves the record equal to a new one.
        ExpectSameInputs(p, CProjectData());
    }
    CProjectData p;
    // A missing file and a folder are both Unreadable, told apart by the errc kept in systemError.
    const ProjectLoadResult missing = p.Load(dir.File("missing.vak"));
    EXPECT_EQ(missing.error, ProjectLoadError::Unreadable);
    EXPECT_EQ(missing.systemError, std::errc::no_such_file_or_directory);
    const ProjectLoadResult folder = p.Load(dir.Path().string());
    EXPECT_EQ(folder.error, ProjectLoadError::Unreadable);
    EXPECT_EQ(folder.systemError, std::errc::is_a_directory);
}

// The header is read first: a file that is not a project, or of a newer version, is refused
// without reading the rest, however large; a project file is read whole only up to
// kMaxProjectFileBytes. The large files are sparse: they take no room on the disk.
TEST(ProjectFile, LargeFilesAreRefusedAtOnceWithoutBeingRead)
{
    TempDir dir;
    const std::string project = Layout(Sample(), kProjectFileVersion).Str();
    std::string newer = project;
    newer[4] = kProjectFileVersion + 1;
    // 2 << 30 bytes is 2 GiB.
    const std::uintmax_t twoGigabytes = std::uintmax_t{2} << 30;
    struct Case { const char* name; std::string start; std::uintmax_t size; ProjectLoadError error; };
    const Case cases[] = {
        {"2 GB of zeros", "", twoGigabytes, ProjectLoadError::NotAProject},
        {"2 GB of another kind", "PK\x03\x04", twoGigabytes, ProjectLoadError::NotAProject},
        {"2 GB of a newer version", newer, twoGigabytes, ProjectLoadError::NewerVersion},
        {"2 GB after a project's header", project, twoGigabytes, ProjectLoadError::TooLarge},
        {"one byte over the limit", project, kMaxProjectFileBytes + 1, ProjectLoadError::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.Write("large.vak", c.start);
        // resize_file grows the file with zero bytes after start, so the first case has no
        // signature at all.
        std::filesystem::resize_file(path, c.size);
        CProjectData p;
        const auto start = std::chrono::steady_clock::now();
        const ProjectLoadResult loaded = p.Load(path);
        // Half a second is far too short to read 2 GB, so passing shows the refusal comes from the
        // header and the size alone.
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.5);
        EXPECT_EQ(loaded.error, c.error);
        EXPECT_EQ(loaded.size, c.error == ProjectLoadError::TooLarge ? c.size : 0u) << "the size, for the message";
        ExpectSameInputs(p, CProjectData());
    }
    // At the limit, a project with trailing bytes still reads, as it always did.
    const std::string path = dir.Write("limit.vak", project);
    // A file of exactly kMaxProjectFileBytes loads; the zero bytes after the version 6 fields are
    // ignored, as trailing bytes are.
    std::filesystem::resize_file(path, kMaxProjectFileBytes);
    CProjectData p;
    ASSERT_TRUE(p.Load(path));
    ExpectSameInputs(p, Sample());
}

TEST(ProjectFile, CutFileLeavesTheRecordUntouched)
{
    TempDir dir;
    const std::string whole = Layout(Sample(), 4).Str();
    // 8 bytes hold only the header. 178 + 7 × 8 + 3 = 237 ends three bytes into the eighth of the
    // 18 doubles that start at 178. 448 ends after RepriseBeton, a whole version 1 body, though
    // this file claims version 4. The last length ends one byte short of sAft.
    for (std::size_t length : {std::size_t{8}, std::size_t{178 + 7 * 8 + 3}, std::size_t{448}, whole.size() - 1}) {
        SCOPED_TRACE(length);
        CProjectData p;
        EXPECT_EQ(p.Load(dir.Write("cut.vak", whole.substr(0, length))).error, ProjectLoadError::CutShort);
        ExpectSameInputs(p, CProjectData());
    }
}

TEST(ProjectFile, SpecialEncodingsOnReading)
{
    TempDir dir;
    CProjectData sample = Sample();
    std::string bytes = Layout(sample, 3).Str();
    bytes[68] = 7;                                   // LargeurNette: any non-zero int32
    bytes.replace(419, 4, std::string("\x05\x01\x00\x00", 4)); // arrangement: the low byte
    CProjectData p;
    // Text appended past the version 3 fields does not fail the load.
    ASSERT_TRUE(p.Load(dir.Write("odd.vak", bytes + "trailing bytes are ignored")));
    EXPECT_TRUE(p.LargeurNette);
    // 05 01 00 00 would be 261 as an int32; only its low byte, 5, is taken.
    EXPECT_EQ(p.VAKDisposition, 5);

    // The wide form of a text: 0xFF, 0xFFFE, the length, then UTF-16 characters.
    std::string head = Layout(sample, 2).Str(); // the fields before the texts
    // Layout at version 2 ends after SectionPosition, byte 448. Setting byte 4 to 3 makes the
    // header claim version 3, so the five texts are read next.
    head[4] = 3;
    // The wide text holds 2 UTF-16 characters, 0x00E9 and 't', each two bytes low first. Projet
    // receives them as the Windows-1252 bytes E9 and t.
    const std::string wideText = Bytes().U8(0xFF).U16(0xFFFE).U8(2).Raw(std::string("\xE9\x00" "t\x00", 4)).Str();
    const std::string wide = head + wideText + Bytes().Text("S").Text("A").Text("N").Text("I").Str();
    ASSERT_TRUE(p.Load(dir.Write("wide.vak", wide)));
    EXPECT_EQ(p.Projet, "\xE9t");
    EXPECT_EQ(p.NomSection, "S");
    EXPECT_EQ(p.Ingenieur, "I");
}

// A wide marker where the length of the wide text should be is a damaged file, not a text.
TEST(ProjectFile, MalformedTextFailsTheLoad)
{
    TempDir dir;
    std::string head = Layout(Sample(), 2).Str();
    head[4] = 3;
    // After the first marker a length should follow, but a second marker stands there.
    const std::string twoMarkers = Bytes().U8(0xFF).U16(0xFFFE).U8(0xFF).U16(0xFFFE).U8(0).Str();
    CProjectData p;
    p.Projet = "kept";
    EXPECT_FALSE(p.Load(dir.Write("marker.vak", head + twoMarkers + Bytes().Text("S").Text("").Text("").Text("").Str())));
    // The failed load assigns nothing: Projet keeps its value and every other field matches a new
    // record holding the same text.
    EXPECT_EQ(p.Projet, "kept");
    ExpectSameInputs(p, [] {
        CProjectData fresh;
        fresh.Projet = "kept";
        return fresh;
    }());
}

TEST(ProjectFile, LongTextsTakeTheLongPrefix)
{
    TempDir dir;
    CProjectData p = Sample();
    p.Projet = std::string(300, 'P');
    const std::string bytes = Saved(p, dir);
    // 300 is 0x012C, so the prefix at offset 449, where Projet begins, is FF 2C 01, and the 300
    // characters follow.
    EXPECT_EQ(bytes.substr(449, 3), std::string("\xFF\x2C\x01", 3));
    CProjectData loaded;
    ASSERT_TRUE(loaded.Load(dir.File("saved.vak")));
    EXPECT_EQ(loaded.Projet, p.Projet);
}

TEST(ProjectFile, FailedSaveKeepsThePreviousFile)
{
    TempDir dir;
    const std::string path = dir.Write("keep.vak", "previous");
    // The folder no/folder does not exist, so Save fails and its FileWriteResult carries
    // no_such_file_or_directory.
    const FileWriteResult saved = Sample().Save(dir.File("no/folder/x.vak"));
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.error, std::errc::no_such_file_or_directory);
    std::string bytes;
    ReadWholeFile(path, bytes);
    // keep.vak, written earlier in the same temporary folder, still holds its bytes after the
    // failed save.
    EXPECT_EQ(bytes, "previous");
}
