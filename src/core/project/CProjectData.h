// The project record: every input of the one section the program checks, the values
// the verification derives, the fixed material constants and the result records.
//
// Internal units everywhere: m, m² (m²/m per length), MN, MN.m, MPa, strain ratios,
// radians. Levels are measured upward from the bottom fibre. Display units apply only
// at the edges. The fields keep the short French names of the report keywords and of
// the project file, in the file's order.
//
// Data flow: record -> section model (CSectionAnalyzer) -> strain-plane solver ->
// checks -> result records below -> pages and calculation note.
#pragma once

#include "DeterminationResult.h"
#include "ElsResult.h"
#include "EluResult.h"
#include "SectionLayers.h"
#include "base/FileHelpers.h"

#include <cstdint>
#include <string>
#include <vector>

enum SectionShape : std::int32_t { kRectangle = 0, kTSection = 1, kISection = 2 };
// The regulation of the "Reglement" field.
enum DesignCodeChoice : std::uint8_t { kBael99 = 0, kEurocode2 = 1 };

// The largest project file read: 1 MiB. A project holds about 500 bytes of numbers and a
// few short texts, under 1 KB in all; a file a thousand times that size is not a project,
// and reading it whole would only hold the program up (the header is checked first).
constexpr std::uintmax_t kMaxProjectFileBytes = 1u << 20;

// Why a project file was not read: the system refused it (systemError), it does not start
// as a project file does, a newer program wrote it (version), it ends early, or it is
// larger than kMaxProjectFileBytes (size).
enum class ProjectLoadError { None, Unreadable, NotAProject, NewerVersion, CutShort, TooLarge };
struct ProjectLoadResult {
    ProjectLoadError error = ProjectLoadError::None;
    std::error_code systemError{};
    std::int32_t version = 0;
    std::uintmax_t size = 0;
    explicit operator bool() const { return error == ProjectLoadError::None; }
};

class CProjectData {
public:
    CProjectData();
    // The New command: puts the reset values in; steel, transverse steel, the derived
    // values, the engineer's name, the constants and the results are kept.
    void Reset();
    // The regulation's choice and parameters at their defaults: BAEL, then the values
    // Eurocode 2 starts from when it is chosen.
    void ResetDesignCode();
    // The built-in strengthening system.
    void ResetSystem();

    // Reads a *.vak file of version 1 to 6; fields a version 1 or 2 file lacks keep their
    // values, the shear fabric laid, which versions 1 to 3 lack, is "not given", a file
    // before version 5 is checked under BAEL with the Eurocode's parameters at their
    // defaults, and one before version 6 with the built-in system (the εfk of a version 5
    // file kept).
    // On failure, its cause, and the record untouched. The signature and the version are
    // read first: a file that is not a project, or too new, is refused without reading the
    // rest, and only a file of at most kMaxProjectFileBytes is read whole.
    ProjectLoadResult Load(const std::string& path);
    // Writes a version 5 file atomically; on failure, the system's error.
    FileWriteResult Save(const std::string& path) const;

    // Section geometry.
    std::int32_t SectionType = 0;   // SectionShape
    double b = 0.0;                 // web width (rectangle width)
    double h = 0.0;                 // total height
    double bi = 0.0;                // lower flange (I section)
    double hi = 0.0;
    double bs = 0.0;                // upper flange (T and I sections)
    double hs = 0.0;
    double bn = 0.0;                // net web width used for shear
    bool LargeurNette = false;      // bn entered separately from b

    // Reinforcing steel.
    double As1 = 0.0, As2 = 0.0, As3 = 0.0, As4 = 0.0;
    double zAs1 = 0.0, zAs2 = 0.0, zAs3 = 0.0, zAs4 = 0.0;
    double AtSt = 0.0;              // transverse steel area per length (m²/m)
    double Alphas = 0.0;            // inclination of the transverse steel

    // Materials.
    double fc = 0.0;                // concrete compressive strength
    double fe = 0.0;                // steel yield strength
    double ftj = 0.0;               // concrete tensile strength, derived from fc
    std::uint8_t Fissuration = 0;   // cracking level 0, 1, 2
    std::uint8_t TypeArmatures = 0; // bar type 0, 1, 2

    // Loads: before strengthening (1) and added after it (2); G permanent, Q variable.
    double MG1 = 0.0, NG1 = 0.0, VG1 = 0.0;
    double MQ1 = 0.0, NQ1 = 0.0, VQ1 = 0.0;
    double MG2 = 0.0, NG2 = 0.0, VG2 = 0.0;
    double MQ2 = 0.0, NQ2 = 0.0, VQ2 = 0.0;

    // Combination factors: service (1), fundamental (2), accidental (3).
    double gG1 = 0.0, gQ1 = 0.0;
    double gG2 = 0.0, gQ2 = 0.0;
    double gG3 = 0.0, gQ3 = 0.0;

    bool EffortsAuCDG = false;      // the forces act at the centroid, else at zp
    double zp = 0.0;                // level about which moments are taken
    std::uint8_t DureeChargement = 0; // load duration class 0, 1, 2
    double zAf = 0.0;               // fabric level assumed by the determination

    // Fabric layers: upper (s) and lower (i); 1 on the face, 2 side bands, 3 at a flange.
    std::uint16_t nAfs1 = 0, nAfs2 = 0, nAfs3 = 0;
    double bAfs1 = 0.0, bAfs2 = 0.0, bAfs3 = 0.0;
    double eAfs2 = 0.0;             // from the upper face down to the top of the band
    std::uint16_t nAfi1 = 0, nAfi2 = 0, nAfi3 = 0;
    double bAfi1 = 0.0, bAfi2 = 0.0, bAfi3 = 0.0;
    double eAfi2 = 0.0;             // from the lower face up to the bottom of the band

    // Shear strengthening.
    std::uint8_t VAKDisposition = 0; // arrangement 0 to 5
    double zf = 0.0;                // length of the shear strengthening, derived
    double SigmaFu = 0.0;           // stress of the shear fabric, derived
    double Alphaf = 0.0;            // fibre angle of the shear fabric
    std::uint8_t RepriseBeton = 0;  // construction joint 0, 1, 2

    std::uint8_t SectionPosition = 0; // 1: also check the section before strengthening

    // Identification.
    std::string Projet;
    std::string NomSection;
    std::string Affaire;
    std::string Note;
    std::string Ingenieur;

    // Shear fabric laid: plies of strips of width bAft every sAft along the beam (a
    // continuous sheet has bAft = sAft); not given while any of the three is 0.
    std::uint16_t nAft = 0;
    double bAft = 0.0;
    double sAft = 0.0;

    // The regulation the section is checked under, and the parameters of Eurocode 2 that
    // the engineer may set (their defaults in ResetDesignCode).
    std::uint8_t Reglement = 0;        // DesignCodeChoice
    std::uint8_t ClasseAcier = 0;      // steel ductility class 0 A, 1 B, 2 C
    std::uint8_t PalierHorizontal = 0; // 1: horizontal branch past fyd, 0: inclined to εud
    double AlphaE = 0.0;               // modular ratio of the service state
    std::uint8_t K1Applique = 0;       // 1: σc ≤ k1 fck applies (exposure XD, XF, XS)
    double EpsFk = 0.0;                // the system's εfk (below), which both codes read
    double GammaF = 0.0;              // partial factor of the fabric's rupture
    double EtaA = 0.0;                // environmental conversion factor of the fabric
    double GammaFd = 0.0;             // partial factor of debonding
    double Kq = 0.0;                   // load factor of debonding: 1.25 distributed loads
    double FC = 0.0;                   // confidence factor of the concrete
    double EpsFdd = 0.0;               // debonding strain given; 0: from the formula
    std::uint8_t VerifInterface = 0;   // 1: also check the approval's interface stress

    // The strengthening system laid, with the values of its approval (ReinforcementSystem.h,
    // its characteristic rupture strain being EpsFk above). The project carries them, so
    // that its file opens with the same results anywhere.
    std::uint8_t TypeRenfort = 0;      // ReinforcementKind: 0 fabric plies, 1 laminate strips
    std::string SystemeNom;
    double SystemeEf = 0.0;            // modulus (MPa)
    double SystemeEpaisseur = 0.0;     // one ply, or the laminate (m)
    double SystemeCoefAf = 0.0;        // partial factor at the ultimate state under BAEL
    double SystemeSigmaElsMax = 0.0;   // tensile stress limit at the service state (MPa)
    double SystemeTauMax = 0.0;        // interface stress limit (MPa)
    double SystemeAncrage = 0.0;       // anchorage length (m)
    std::string SystemeReference;      // the approval's reference

    // Fixed constant, never entered nor stored.
    static constexpr double Es = 200000.0;      // steel modulus (MPa)

    // Derived by the engine from the inputs (DerivedValues.h), as are ftj, zf, SigmaFu,
    // zp at the centroid and bn without a net width above.
    double zG = 0.0;                // centroid level
    double Asection = 0.0;          // area
    double Ssection = 0.0;          // static moment of the part above the centroid
    double Isection = 0.0;          // second moment of area about the centroid
    std::vector<SteelLayer> SteelLayers;
    std::vector<FabricLayer> FabricLayers;

    // Results of the last verification: after strengthening, and before it (filled
    // only when SectionPosition is 1).
    std::uint8_t bVerifOk = 0;
    ElsResult Els;
    ElsResult ElsBefore;
    EluResult Elu;                  // fundamental, with the shear block
    EluResult EluA;                 // accidental
    EluResult EluBefore;
    EluResult EluABefore;

    DeterminationResult Determination;
};
