// The report variables of the calculation note, added block by block in the order the
// note templates rely on.
#include "CReportBuilder.h"

#include "drawing/DrawInteractionDiagram.h"
#include "drawing/DrawSection.h"
#include "drawing/RtfPicture.h"
#include "engine/CheckMargins.h"
#include "engine/CheckVerdict.h"
#include "engine/InteractionDiagram.h"
#include "engine/DesignCode.h"
#include "engine/FabricLayout.h"
#include "engine/ShearCheck.h"
#include "engine/UltimateCheck.h"
#include "note/HypothesisVariables.h"
#include "note/Eurocode2Variables.h"
#include "note/MarginVariables.h"
#include "note/NoteTemplate.h"
#include "note/SystemVariables.h"
#include "note/TraceVariables.h"
#include "project/CProjectData.h"
#include "project/CUnitTable.h"
#include "project/ReinforcementSystem.h"
#include "project/NumberFormat.h"
#include "shell/Languages.h"
#include "shell/StringHelpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// Texts of an item without a value; templates test and print them like any other value.
const std::string kBlank = " ";
const std::string kDash = "-";
// Areas, widths and loads at or below this are absent.
constexpr double kAbsent = 1e-10;

// Language texts; a choice value v takes the text first + v.
constexpr long kAtCentroidText = 228;
constexpr long kCrackingTexts = 204;     // 204 to 206
constexpr long kBarTypeTexts = 207;      // 207 to 209
constexpr long kDurationTexts = 229;     // 229 to 231
constexpr long kArrangementTexts = 305;  // 305 to 310
constexpr long kJointTexts = 311;        // 311 to 313
constexpr long kStrengthenedOnlyText = 314;
constexpr long kBeforeAndAfterText = 315;
constexpr long kNotGivenText = 322;
constexpr long kNoFabricLayerText = 444;
constexpr long kNoSteelLayerText = 445;
constexpr long kShearFabricLaidText = 323;
constexpr long kShearLaminateLaidText = 647;
constexpr long kElasticLeverArmText = 439;
constexpr long kLeverArmOfTheCheckText = 440; // "plies: %s, strips %s wide every %s"

// Unit codes of the section properties, printed in SI whatever the settings.
constexpr std::uint8_t kSquareMetres = 10;
constexpr std::uint8_t kCubicMetres = 70;
constexpr std::uint8_t kQuarticMetres = 80;
constexpr std::uint8_t kSectionPropertyDecimals = 6;

// The pictures' widths on the note's page, in twips (1 mm = 56.7 twips): the section
// drawing 10 cm wide, the interaction diagrams at their own size, 12 cm.
constexpr int kSectionPictureWidth = 5670;
constexpr int kDiagramPictureWidth = 6804;

std::string Number(int group, double value) { return UnitOf(group).Format(value, 0, false); }

// A unit without a symbol (the plain strain) leaves no trailing blank.
std::string WithUnit(int group, double value)
{
    const CxUnit& unit = UnitOf(group);
    return unit.Text().empty() ? unit.Format(value, 0, false) : unit.Format(value, 0, true);
}

// "b : 0.400 m": a name, a colon and the value with its unit.
std::string Labelled(const std::string& label, int group, double value)
{
    return label + " : " + WithUnit(group, value);
}

std::string Numbered(const std::string& base, long number) { return base + FormatInteger("%ld", number); }

// The language text of a choice, or an empty text for a value outside the choices.
std::string Choice(long value, long firstText, long count)
{
    return value >= 0 && value < count ? GetText(firstText + value) : std::string();
}

// Result arrays may be shorter than the layer lists after a failed or partial check.
double At(const std::vector<double>& values, std::size_t i) { return i < values.size() ? values[i] : 0.0; }

std::string SectionPropertyText(std::uint8_t code, double value)
{
    CxUnit unit;
    unit.Set(code, 0, kSectionPropertyDecimals);
    return unit.Format(value, 0, true);
}

// Factors print as the combination factors do, whatever the unit settings.
std::string Factor(double value) { return FormatFinite("%.2lf", value); }

// A thickness far below the distance unit, with the decimals that show its first two digits.
std::string ThinLength(double value)
{
    const CxUnit& unit = UnitOf(kDistanceGroup);
    const int leading = static_cast<int>(std::floor(std::log10(value / unit.Factor())));
    CxUnit precise;
    precise.Set(unit.Code(), 0, static_cast<std::uint8_t>(std::max(static_cast<int>(unit.Decimals()), 1 - leading)));
    return precise.Format(value, 0, true);
}

// A value beyond its limit says so beside it, in every format the note takes: " > 0.93".
std::string BeyondMark(int group, const Margin& margin)
{
    if (!margin.Exceeded())
        return std::string();
    return (margin.value > margin.limit ? " > " : " < ") + Number(group, margin.limit);
}

std::string MarkedNumber(int group, double value, const Margin& margin)
{
    return Number(group, value) + BeyondMark(group, margin);
}

// The unit after the mark: "0.330 > 0.325 MN".
std::string MarkedWithUnit(int group, double value, const Margin& margin)
{
    const std::string unit = UnitOf(group).Text();
    const std::string number = MarkedNumber(group, value, margin);
    return unit.empty() ? number : number + " " + unit;
}

// The limit is on the magnitude: "-2.45 > 2.00".
std::string InterfaceStressText(double stress, double limit)
{
    if (stress == 0.0)
        return kBlank;
    return MarkedNumber(kStressGroup, stress, MarginAgainst(std::abs(stress), limit));
}

// "plies: 2, strips 0.100 m wide every 0.300 m" ("laminates: 1, ..." for laminate strips),
// or "not given".
std::string ShearFabricLaidText(const CProjectData& p)
{
    if (!ShearFabricLaidGiven(p))
        return GetText(kNotGivenText);
    const long text = SystemOf(p).kind == kLaminateStrips ? kShearLaminateLaidText : kShearFabricLaidText;
    return FillPlaceholders(GetText(text), {FormatInteger("%ld", p.nAft),
                                                            WithUnit(kDistanceGroup, p.bAft),
                                                            WithUnit(kDistanceGroup, p.sAft)});
}

std::string FabricLaidPerLengthText(const EluResult& r)
{
    return r.AfsfLaid < 0.0 ? GetText(kNotGivenText) : WithUnit(kAreaGroup, r.AfsfLaid) + "/m";
}

std::string FabricShearText(const EluResult& r)
{
    if (r.bNoFabricShear != 0.0)
        return WithUnit(kAreaGroup, 0.0) + "/m";
    if (r.Afsf >= 0.0)
        return WithUnit(kAreaGroup, r.Afsf) + "/m";
    return kDash; // no fabric section is enough
}

// Whether a step of a check was reached by the strengthened section and, when the note
// compares both (paired), by the section before strengthening.
struct Reached {
    bool paired;
    bool now;
    bool before;

    bool Any() const { return now || (paired && before); }
};

Reached Always(bool paired) { return {paired, true, true}; }

// A value of a check, a dash where the check did not get that far; when paired, followed
// by the same value before strengthening: "now (before) ", each half a dash when its
// section did not get that far, then the unit text when withUnit is set. Each half beyond
// its limit is marked.
std::string Figure(Reached reached, int group, double now, double before, bool withUnit,
                   const Margin& nowMargin = {}, const Margin& beforeMargin = {})
{
    if (!reached.Any())
        return kDash;
    if (!reached.paired)
        return withUnit ? MarkedWithUnit(group, now, nowMargin) : MarkedNumber(group, now, nowMargin);
    const auto half = [group](bool has, double value, const Margin& margin) {
        return has ? MarkedNumber(group, value, margin) : kDash;
    };
    const std::string pair =
        half(reached.now, now, nowMargin) + " (" + half(reached.before, before, beforeMargin) + ") ";
    return withUnit ? pair + UnitOf(group).Text() : pair;
}

// One phase of the service check, seen through the same fields for both phases. A
// solution counts only where the moment range was obtained.
struct ServicePhase {
    double M;
    double Mmin;
    double Mmax;
    bool rangeDone;
    bool solved;
    const CxFlcSolution& solution;
    const ElsResult& check; // its limits

    Margin MomentMargin() const { return rangeDone ? ::MomentMargin(M, Mmin, Mmax) : Margin(); }
    Margin SteelMargin(double stress) const { return StressMargin(stress, check.SigmaAsMax, check.SigmaAsMin); }
    Margin ConcreteMargin() const { return StressMargin(solution.Sigbc, check.SigmabcMax, 0.0); }
    // The fabric takes no compression.
    Margin FabricMargin(double stress) const { return StressMargin(stress, 0.0, check.SigmaAfMax); }
};

ServicePhase FirstPhase(const ElsResult& r)
{
    const bool range = r.bRange1Done != 0;
    return {r.M1Els, r.M1minEls, r.M1maxEls, range, range && r.bSol1Tried != 0 && r.Sol1.IsValid(), r.Sol1, r};
}

ServicePhase SecondPhase(const ElsResult& r)
{
    const bool range = r.bRange2Done != 0;
    return {r.M2Els, r.M2minEls, r.M2maxEls, range, range && r.bSol2Tried != 0 && r.Sol2.IsValid(), r.Sol2, r};
}

enum class FabricPlace { Face, Band, Flange };

struct FabricInput {
    const char* name;
    FabricPlace place;
    std::uint16_t plies;
    double width;    // bf
    double distance; // bands only: from the face to the band
};

// In the order the note lists them: the upper layers, then the lower ones in mirror order.
std::array<FabricInput, 6> FabricInputs(const CProjectData& p)
{
    return {{{"Afs1", FabricPlace::Face, p.nAfs1, p.bAfs1, 0.0},
             {"Afs2", FabricPlace::Band, p.nAfs2, p.bAfs2, p.eAfs2},
             {"Afs3", FabricPlace::Flange, p.nAfs3, p.bAfs3, 0.0},
             {"Afi3", FabricPlace::Flange, p.nAfi3, p.bAfi3, 0.0},
             {"Afi2", FabricPlace::Band, p.nAfi2, p.bAfi2, p.eAfi2},
             {"Afi1", FabricPlace::Face, p.nAfi1, p.bAfi1, 0.0}}};
}

// One row of an ultimate-state table, already formatted. The fabric's own strain is the
// section's strain less the strain at bonding; steel rows leave it blank.
struct UltimateRow {
    std::string name;
    std::string level;
    std::string strain;
    std::string stress;
    std::string interfaceStress;
    std::string fabricStrain;
};

class ReportVariables {
public:
    ReportVariables(const CProjectData& project, CTemplateProcessor& table)
        : m_project(project), m_table(table), m_margins(ComputeCheckMargins(project))
    {
    }

    void AddIdentification(const std::string& dateText)
    {
        const CProjectData& p = m_project;
        Add("Projet", p.Projet);
        Add("NomSection", p.NomSection);
        Add("Affaire", p.Affaire);
        Add("Note", p.Note);
        Add("Ingenieur", p.Ingenieur);
        Add("Date", dateText);
        m_table.AddVariable("SectionType", static_cast<long>(p.SectionType));
    }

    void AddFabricInputs()
    {
        long number = 0;
        for (const FabricInput& layer : FabricInputs(m_project))
            if (IsPresent(layer))
                AddFabricInput(++number, layer);
        if (number == 0) {
            Add("NameAf1", GetText(kNoFabricLayerText));
            AddBlanks({"nAf1", "bAf1", "eAf1", "Af1"});
        }
    }

    void AddTransverseSteel()
    {
        const bool present = m_project.AtSt > kAbsent;
        Add("bAtSt", present ? "1" : "0");
        if (!present)
            return;
        // At/st is an area per length, hence a length.
        // An area per metre, shown as the section page shows it: in the area unit, "/m".
        Add("AtSt", WithUnit(kAreaGroup, m_project.AtSt) + "/m");
        Add("Alphas", WithUnit(kAngleGroup, m_project.Alphas));
    }

    // Present levels are numbered on, each labelled with its own level number.
    void AddLongitudinalSteel()
    {
        const CProjectData& p = m_project;
        const std::array<double, 4> areas = {p.As1, p.As2, p.As3, p.As4};
        const std::array<double, 4> levels = {p.zAs1, p.zAs2, p.zAs3, p.zAs4};
        long number = 0;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            if (areas[i] <= kAbsent)
                continue;
            const long own = static_cast<long>(i) + 1;
            ++number;
            Add(Numbered("zAs", number), Labelled(Numbered("zAs", own), kDistanceGroup, levels[i]));
            Add(Numbered("As", number), Labelled(Numbered("As", own), kAreaGroup, areas[i]));
        }
        if (number == 0) {
            Add("zAs1", GetText(kNoSteelLayerText));
            AddBlanks({"As1"});
        }
    }

    void AddStrengthening()
    {
        const CProjectData& p = m_project;
        Add("Alphaf", WithUnit(kAngleGroup, p.Alphaf));
        Add("RepriseBeton", Choice(p.RepriseBeton, kJointTexts, 3));
        Add("bVAKDisposition", p.VAKDisposition != 0 ? "1" : "0");
        Add("VAKDisposition", Choice(p.VAKDisposition, kArrangementTexts, 6));
        Add("zf", WithUnit(kDistanceGroup, p.zf));
        Add("SigmaFu", WithUnit(kStressGroup, p.SigmaFu));
        Add("ShearFabricLaid", ShearFabricLaidText(p));
        Add("SectionPosition", GetText(p.SectionPosition != 0 ? kBeforeAndAfterText : kStrengthenedOnlyText));
        // The position as a flag that templates can test, the text above being a sentence.
        Add("bSectionPosition", ShowsBefore() ? "1" : "0");
    }

    // A dimension the section type lacks is blank; an unknown type adds none.
    void AddDimensions()
    {
        const CProjectData& p = m_project;
        if (p.SectionType < kRectangle || p.SectionType > kISection)
            return;
        const struct {
            const char* name;
            double value;
            std::int32_t firstType; // the simplest section that has the dimension
        } dimensions[] = {{"bi", p.bi, kISection}, {"hi", p.hi, kISection}, {"bs", p.bs, kTSection},
                          {"hs", p.hs, kTSection}, {"bn", p.bn, kRectangle}, {"b", p.b, kRectangle},
                          {"h", p.h, kRectangle}};
        for (const auto& d : dimensions)
            Add(d.name, p.SectionType >= d.firstType ? Labelled(d.name, kDistanceGroup, d.value) : kBlank);
    }

    void AddMaterialsAndFactors()
    {
        const CProjectData& p = m_project;
        Add("fc", WithUnit(kStressGroup, p.fc));
        Add("fe", WithUnit(kStressGroup, p.fe));
        Add("Fissuration", Choice(p.Fissuration, kCrackingTexts, 3));
        Add("TypeArmatures", Choice(p.TypeArmatures, kBarTypeTexts, 3));
        for (const auto& [name, factor] : {std::pair<const char*, double>{"gG1", p.gG1}, {"gQ1", p.gQ1},
                                           {"gG2", p.gG2}, {"gQ2", p.gQ2}, {"gG3", p.gG3}, {"gQ3", p.gQ3}})
            Add(name, Factor(factor));
        Add("DureeChargement", Choice(p.DureeChargement, kDurationTexts, 3));
        std::string level = WithUnit(kDistanceGroup, p.zp);
        if (p.EffortsAuCDG)
            level += " (" + GetText(kAtCentroidText) + ")";
        Add("zp", level);
    }

    void AddLoads()
    {
        const CProjectData& p = m_project;
        const struct {
            const char* name;
            double value;
            int group;
        } loads[] = {{"MG1", p.MG1, kMomentGroup}, {"MQ1", p.MQ1, kMomentGroup}, {"MG2", p.MG2, kMomentGroup},
                     {"MQ2", p.MQ2, kMomentGroup}, {"NG1", p.NG1, kForceGroup},  {"NQ1", p.NQ1, kForceGroup},
                     {"NG2", p.NG2, kForceGroup},  {"NQ2", p.NQ2, kForceGroup},  {"VG1", p.VG1, kForceGroup},
                     {"VQ1", p.VQ1, kForceGroup},  {"VG2", p.VG2, kForceGroup},  {"VQ2", p.VQ2, kForceGroup}};
        for (const auto& load : loads)
            Add(load.name, std::abs(load.value) < kAbsent ? kDash : Number(load.group, load.value));
    }

    // Phase 1 carries no fabric and is never compared with the section before strengthening.
    void AddService()
    {
        const ElsResult& r = m_project.Els;
        Add("VerifELSMessage", VerdictOfCheck(m_project, Check::Service));
        Add("SigmabcMax", WithUnit(kStressGroup, r.SigmabcMax));
        Add("SigmaAsMin", WithUnit(kStressGroup, r.SigmaAsMin));
        Add("SigmaAsMax", WithUnit(kStressGroup, r.SigmaAsMax));
        Add("SigmaAfMax", WithUnit(kStressGroup, r.SigmaAfMax));
        Add("N1Els", WithUnit(kForceGroup, r.N1Els));
        const ServicePhase first = FirstPhase(r);
        Add("M1Els", MarkedWithUnit(kMomentGroup, r.M1Els, first.MomentMargin()));
        AddServicePhase("1", first, first, false, false);
        Add("N2Els", WithUnit(kForceGroup, r.N2Els));
        const ServicePhase second = SecondPhase(r);
        const ServicePhase secondBefore = SecondPhase(m_project.ElsBefore);
        const Margin beforeMoment = ShowsBefore() ? secondBefore.MomentMargin() : Margin();
        Add("M2Els", MarkedWithUnit(kMomentGroup, r.M2Els, WorseMargin(second.MomentMargin(), beforeMoment)));
        AddServicePhase("2", second, secondBefore, ShowsBefore(), true);
    }

    // suffix "Elu" for the fundamental combination, "EluA" for the accidental one.
    void AddUltimate(const std::string& suffix, Check check, const EluResult& now, const EluResult& before)
    {
        const bool paired = ShowsBefore();
        Add("Verif" + suffix + "Message", VerdictOfCheck(m_project, check));
        Add("N" + suffix, WithUnit(kForceGroup, now.NElu));
        const auto moment = check == Check::Fundamental ? CheckMargins::kUltimateMoment : CheckMargins::kAccidentalMoment;
        Add("M" + suffix, MarkedWithUnit(kMomentGroup, now.MElu, m_margins[moment]));
        Add("dz" + suffix, Figure(Always(paired), kDistanceGroup, now.dzElu, before.dzElu, true));
        const Reached range{paired, now.bRangeDone != 0, before.bRangeDone != 0};
        Add("Mmin" + suffix, Figure(range, kMomentGroup, now.MminElu, before.MminElu, true));
        Add("Mmax" + suffix, Figure(range, kMomentGroup, now.MmaxElu, before.MmaxElu, true));
        const Reached solved{paired, range.now && IsSolved(now), range.before && IsSolved(before)};
        AddUltimateFigures(suffix, solved, now, before);
        if (solved.Any())
            AddUltimateRows(suffix, solved, now, before);
        else
            AddBlanks({"Lit" + suffix + "1", "z" + suffix + "1", "Eps" + suffix + "1", "Sig" + suffix + "1",
                       "Tau" + suffix + "1", "Epsf" + suffix + "1"});
    }

    void AddShear()
    {
        const CProjectData& p = m_project;
        const EluResult& r = p.Elu;
        Add("VerifELUTMessage", VerdictOfCheck(p, Check::Shear));
        Add("Asection", SectionPropertyText(kSquareMetres, p.Asection));
        Add("Ssection", SectionPropertyText(kCubicMetres, p.Ssection));
        Add("Isection", SectionPropertyText(kQuarticMetres, p.Isection));
        Add("Vb", WithUnit(kForceGroup, r.Vb));
        Add("Vs", WithUnit(kForceGroup, r.Vs));
        Add("V", MarkedWithUnit(kForceGroup, r.VElu, m_margins[CheckMargins::kShearForce]));
        const std::string normalStress = WithUnit(kStressGroup, r.Sigma_xu);
        Add("Sigma_xu", normalStress);
        Add("Sigma_m", normalStress);
        Add("Sigma_f", WithUnit(kStressGroup, p.SigmaFu));
        Add("Tau_u", WithUnit(kStressGroup, r.Tau_u));
        Add("Beta_u", WithUnit(kAngleGroup, r.Beta_u));
        // The shear block names zf again; the value added with the strengthening data stays.
        Add("zf", WithUnit(kDistanceGroup, p.zf));
        Add("k", FormatFinite("%.3lf", r.k));
        Add("Afsf", FabricShearText(r));
        Add("AfsfLaid", FabricLaidPerLengthText(r));
        AddShearInputs();
    }

    // What the shear's formulas read: the normal force of the mean stress (the service N2),
    // the lever arm and where it comes from, and the shares of V left to the fabric and
    // carried by the fabric laid.
    void AddShearInputs()
    {
        const CProjectData& p = m_project;
        const EluResult& r = p.Elu;
        Add("NShear", WithUnit(kForceGroup, p.Els.N2Els));
        Add("zShear", WithUnit(kDistanceGroup, r.dzElu));
        const double elastic = p.Ssection != 0.0 ? p.Isection / p.Ssection : 0.0;
        Add("zShearOrigin", GetText(r.dzElu > elastic ? kLeverArmOfTheCheckText : kElasticLeverArmText));
        Add("VfReq", r.bNoFabricShear != 0.0 ? WithUnit(kForceGroup, 0.0) : WithUnit(kForceGroup, r.VfReq));
        Add("VfLaid", WithUnit(kForceGroup, r.VfLaid));
    }

    // There is no symbol variable for angles.
    void AddUnitSymbols()
    {
        for (const auto& [name, group] :
             {std::pair<const char*, int>{"UnitD", kDistanceGroup}, {"UnitA", kAreaGroup}, {"UM", kMomentGroup},
              {"UF", kForceGroup}, {"US", kStressGroup}, {"UEps", kStrainGroup}})
            Add(name, UnitOf(group).Text());
        // The strain unit as a column title shows it, without brackets for the plain strain.
        const std::string strain = UnitOf(kStrainGroup).Text();
        Add("UEpsBracketed", strain.empty() ? strain : " [" + strain + "]");
    }

    // Whether each check passed, "1" or "0"; a check of both sections fails when either fails.
    void AddVerdictFlags()
    {
        bool all = true;
        for (const auto& [name, check] : {std::pair<const char*, Check>{"bVerifELS", Check::Service},
                                          {"bVerifELU", Check::Fundamental}, {"bVerifELUA", Check::Accidental},
                                          {"bVerifELUT", Check::Shear}}) {
            const bool passed = CheckPassed(m_project, check);
            Add(name, passed ? "1" : "0");
            all = all && passed;
        }
        Add("bVerifOk", all ? "1" : "0");
    }

    // The fixed constants behind the figures, so that the note can state them.
    void AddConstants()
    {
        Add("ePli", ThinLength(m_project.SystemeEpaisseur));
        Add("Ef", WithUnit(kStressGroup, m_project.SystemeEf));
        const DesignCode& code = DesignCodeOf(m_project);
        const FabricUltimateLaw fabric = code.FabricUltimate(m_project, {m_project.SystemeEpaisseur, 1.0});
        const double rupture = fabric.designStrain.value;
        Add("EpsAfu", WithUnit(kStrainGroup, rupture));
        Add("fAfu", WithUnit(kStressGroup, rupture * m_project.SystemeEf / fabric.areaFactor.value));
        Add("CoefAf", Factor(fabric.areaFactor.value));
        const PartialFactors fundamental = code.Factors(Situation::Fundamental);
        const PartialFactors accidental = code.Factors(Situation::Accidental);
        Add("GammaB", Factor(fundamental.concrete.value));
        Add("GammaBA", Factor(accidental.concrete.value));
        Add("GammaS", Factor(fundamental.steel.value));
        Add("GammaSA", Factor(accidental.steel.value));
        Add("n", FormatFinite("%g", CProjectData::Es / code.ServiceConcreteModulus(m_project)));
    }

    // The drawing of the section with its fabric, as an RTF picture group.
    void AddSectionPicture()
    {
        m_table.AddRtfVariable("SectionPicture",
                               PictureToRtf(DrawSection(m_project, DrawMode::Fabric), kSectionPictureWidth));
    }

    // The interaction diagram of each ultimate check, as an RTF picture group.
    void AddDiagramPictures()
    {
        for (const auto& [name, combination] :
             {std::pair<const char*, Combination>{"DiagramPictureElu", Combination::Fundamental},
              {"DiagramPictureEluA", Combination::Accidental}}) {
            const InteractionDiagram diagram = ComputeInteractionDiagram(m_project, combination);
            m_table.AddRtfVariable(name, PictureToRtf(DrawInteractionDiagram(diagram), kDiagramPictureWidth));
        }
    }

private:
    // A name already in the table keeps its first value.
    void Add(const std::string& name, const std::string& value) { m_table.AddVariable(name, value); }

    void AddBlanks(std::initializer_list<std::string> names)
    {
        for (const std::string& name : names)
            Add(name, kBlank);
    }

    bool ShowsBefore() const { return m_project.SectionPosition == 1; }

    bool IsPresent(const FabricInput& layer) const
    {
        const bool placed = layer.place != FabricPlace::Flange || m_project.SectionType == kISection;
        return placed && layer.plies != 0 && layer.width > kAbsent;
    }

    void AddFabricInput(long number, const FabricInput& layer)
    {
        // Bands and flange layers are glued on both sides of the web.
        const double sides = layer.place == FabricPlace::Face ? 1.0 : 2.0;
        const double area = FabricCrossSection(m_project, layer.plies, layer.width, sides == 2.0);
        Add(Numbered("NameAf", number), layer.name);
        Add(Numbered("nAf", number), FormatInteger("%ld", layer.plies));
        Add(Numbered("bAf", number), Number(kDistanceGroup, layer.width));
        Add(Numbered("eAf", number),
            layer.place == FabricPlace::Band ? Number(kDistanceGroup, layer.distance) : kBlank);
        Add(Numbered("Af", number), Number(kAreaGroup, area));
    }

    void AddServicePhase(const std::string& tag, const ServicePhase& now, const ServicePhase& before, bool paired,
                         bool withFabric)
    {
        const Reached range{paired, now.rangeDone, before.rangeDone};
        Add("M" + tag + "minEls", Figure(range, kMomentGroup, now.Mmin, before.Mmin, true));
        Add("M" + tag + "maxEls", Figure(range, kMomentGroup, now.Mmax, before.Mmax, true));
        const Reached solved{paired, now.solved, before.solved};
        const CxFlcSolution& s = now.solution;
        const CxFlcSolution& b = before.solution;
        Add("hComp" + tag + "Els", Figure(solved, kDistanceGroup, s.hComp, b.hComp, true));
        Add("Sigbc" + tag + "Els",
            Figure(solved, kStressGroup, s.Sigbc, b.Sigbc, true, now.ConcreteMargin(), before.ConcreteMargin()));
        if (solved.Any())
            AddServiceRows(tag, solved, now, before, withFabric);
        else
            AddBlanks({"Lit" + tag + "Els1", "z" + tag + "Els1", "Sig" + tag + "Els1"});
    }

    // Steel rows may compare both sections; fabric rows exist only on the strengthened one.
    void AddServiceRows(const std::string& tag, Reached solved, const ServicePhase& now, const ServicePhase& before,
                        bool withFabric)
    {
        const auto& steel = m_project.SteelLayers;
        long row = 0;
        for (std::size_t i = 0; i < steel.size(); ++i) {
            const double stressNow = At(now.solution.SigLayer, i);
            const double stressBefore = At(before.solution.SigLayer, i);
            AddServiceRow(tag, ++row, steel[i].name, steel[i].level,
                          Figure(solved, kStressGroup, stressNow, stressBefore, false, now.SteelMargin(stressNow),
                                 before.SteelMargin(stressBefore)));
        }
        if (!withFabric || !solved.now)
            return;
        const auto& fabric = m_project.FabricLayers;
        for (std::size_t j = 0; j < fabric.size(); ++j) {
            const double stress = At(now.solution.SigLayer, steel.size() + j);
            AddServiceRow(tag, ++row, fabric[j].name, fabric[j].middle,
                          MarkedNumber(kStressGroup, stress, now.FabricMargin(stress)));
        }
    }

    void AddServiceRow(const std::string& tag, long row, const std::string& name, double level,
                       const std::string& stress)
    {
        Add(Numbered("Lit" + tag + "Els", row), name);
        Add(Numbered("z" + tag + "Els", row), Number(kDistanceGroup, level));
        Add(Numbered("Sig" + tag + "Els", row), stress);
    }

    static bool IsSolved(const EluResult& r) { return r.bSolTried != 0 && r.Sol.IsValid(); }

    void AddUltimateFigures(const std::string& suffix, Reached solved, const EluResult& now, const EluResult& before)
    {
        const CxFlcSolution& s = now.Sol;
        const CxFlcSolution& b = before.Sol;
        Add("hComp" + suffix, Figure(solved, kDistanceGroup, s.hComp, b.hComp, true));
        Add("Epsbc" + suffix, Figure(solved, kStrainGroup, s.Epsbc, b.Epsbc, true));
        Add("Sigbc" + suffix, Figure(solved, kStressGroup, s.Sigbc, b.Sigbc, true));
        Add("zbc" + suffix, Figure(solved, kDistanceGroup, s.zbc, b.zbc, true));
        Add("zAft" + suffix, Figure(solved, kDistanceGroup, now.zAftElu, before.zAftElu, true));
    }

    // Steel rows may compare both sections; fabric rows exist only on the strengthened one.
    void AddUltimateRows(const std::string& suffix, Reached solved, const EluResult& now, const EluResult& before)
    {
        const auto& steel = m_project.SteelLayers;
        const CxFlcSolution& s = now.Sol;
        const CxFlcSolution& b = before.Sol;
        long row = 0;
        for (std::size_t i = 0; i < steel.size(); ++i)
            AddUltimateRow(suffix, ++row,
                           {steel[i].name, Number(kDistanceGroup, steel[i].level),
                            Figure(solved, kStrainGroup, At(s.EpsLayer, i), At(b.EpsLayer, i), false),
                            Figure(solved, kStressGroup, At(s.SigLayer, i), At(b.SigLayer, i), false), kBlank,
                            kBlank});
        if (solved.now)
            AddUltimateFabricRows(suffix, now, row);
    }

    // A side band shows its two edges, read on the strain plane; other layers their middle.
    void AddUltimateFabricRows(const std::string& suffix, const EluResult& r, long row)
    {
        // The engine checks the bond by anchorage length when the section before
        // strengthening is checked too, by shear flow otherwise.
        const std::vector<double>& bond = ShowsBefore() ? r.Tau_af : r.Tau_ef;
        const std::size_t steelCount = m_project.SteelLayers.size();
        const auto& fabric = m_project.FabricLayers;
        for (std::size_t j = 0; j < fabric.size(); ++j) {
            const FabricLayer& layer = fabric[j];
            const std::string interfaceStress = InterfaceStressText(At(bond, j), m_project.SystemeTauMax);
            if (!layer.IsSideBand()) {
                const double strain = At(r.Sol.EpsLayer, steelCount + j);
                AddUltimateRow(suffix, ++row, FabricRow(r, layer.name, layer.middle, strain, interfaceStress));
                continue;
            }
            for (double level : {layer.lower, layer.upper})
                AddUltimateRow(suffix, ++row,
                               FabricRow(r, layer.name, level, r.Sol.StrainPlane.Value(level), interfaceStress));
        }
    }

    static UltimateRow FabricRow(const EluResult& r, const std::string& name, double level, double strain,
                                 const std::string& interfaceStress)
    {
        return {name,
                Number(kDistanceGroup, level),
                Number(kStrainGroup, strain),
                Number(kStressGroup, FabricUltimateStress(r, level, strain)),
                interfaceStress,
                Number(kStrainGroup, strain - r.BondingPlane.Value(level))};
    }

    void AddUltimateRow(const std::string& suffix, long row, const UltimateRow& values)
    {
        Add(Numbered("Lit" + suffix, row), values.name);
        Add(Numbered("z" + suffix, row), values.level);
        Add(Numbered("Eps" + suffix, row), values.strain);
        Add(Numbered("Sig" + suffix, row), values.stress);
        Add(Numbered("Tau" + suffix, row), values.interfaceStress);
        Add(Numbered("Epsf" + suffix, row), values.fabricStrain);
    }

    const CProjectData& m_project;
    CTemplateProcessor& m_table;
    const CheckMargins m_margins;
};

} // namespace

CReportBuilder::CReportBuilder(const CProjectData& project, std::string dateText, std::string projectFile)
    : m_project(project), m_dateText(std::move(dateText)), m_projectFile(std::move(projectFile))
{
}

void CReportBuilder::Build(CTemplateProcessor& processor) const
{
    ReportVariables variables(m_project, processor);
    variables.AddIdentification(m_dateText);
    variables.AddFabricInputs();
    variables.AddTransverseSteel();
    variables.AddLongitudinalSteel();
    variables.AddStrengthening();
    variables.AddDimensions();
    variables.AddMaterialsAndFactors();
    variables.AddLoads();
    variables.AddService();
    variables.AddUltimate("EluA", Check::Accidental, m_project.EluA, m_project.EluABefore);
    variables.AddUltimate("Elu", Check::Fundamental, m_project.Elu, m_project.EluBefore);
    variables.AddShear();
    variables.AddUnitSymbols();
    variables.AddVerdictFlags();
    variables.AddConstants();
    variables.AddSectionPicture();
    variables.AddDiagramPictures();
    AddMarginVariables(m_project, processor);
    AddTraceVariables(m_project, m_projectFile, processor);
    AddHypothesisVariables(m_project, processor);
    AddSystemVariables(m_project, processor);
    if (m_project.Reglement == kEurocode2)
        AddEurocode2Variables(m_project, processor);
}

TemplateResult WriteNote(const CProjectData& project, const std::string& dateText, const std::string& projectFile,
                         const std::string& templatePath, const std::string& notePath)
{
    if (templatePath.empty())
        return TemplateNotNamed(project);
    CTemplateProcessor processor;
    CReportBuilder(project, dateText, projectFile).Build(processor);
    return processor.Process(templatePath, notePath);
}
