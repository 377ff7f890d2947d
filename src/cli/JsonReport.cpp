// JSON forms of the result records, field by field under their own names.
#include "JsonReport.h"

#include "engine/CheckMargins.h"
#include "engine/DesignCode.h"
#include "engine/InputCheck.h"
#include "project/CProjectData.h"
#include "project/ReinforcementSystem.h"
#include "base/Cp1252.h"

#include <cmath>

using json = nlohmann::ordered_json;

namespace {

// The record holds texts in CP1252, and JSON strings must be Unicode, so each text goes through
// this conversion to UTF-8.
json Text(const std::string& cp1252) { return Cp1252ToUtf8(cp1252); }

// One object per steel layer, in the record's order; an empty list gives an empty array, not null.
json SteelLayersJson(const CProjectData& p)
{
    json layers = json::array();
    for (const SteelLayer& layer : p.SteelLayers)
        layers.push_back({{"name", layer.name}, {"area", layer.area}, {"level", layer.level}});
    return layers;
}

// Besides area and plies, each fabric layer carries its width and its lower, upper and middle
// levels.
json FabricLayersJson(const CProjectData& p)
{
    json layers = json::array();
    for (const FabricLayer& layer : p.FabricLayers)
        layers.push_back({{"name", layer.name}, {"area", layer.area}, {"plies", layer.plies},
                          {"width", layer.width}, {"lower", layer.lower}, {"upper", layer.upper},
                          {"middle", layer.middle}});
    return layers;
}

// The service result holds two solutions, Sol1 with N1/M1 and Sol2 with N2/M2, each beside its
// moment range and the flags telling whether the range was obtained and a solution tried.
json ElsJson(const ElsResult& r)
{
    return {{"SigmabcMax", r.SigmabcMax}, {"SigmaAsMax", r.SigmaAsMax}, {"SigmaAsMin", r.SigmaAsMin},
            {"SigmaAfMax", r.SigmaAfMax}, {"Sol1", SolutionJson(r.Sol1)}, {"Sol2", SolutionJson(r.Sol2)},
            {"N1Els", r.N1Els}, {"M1Els", r.M1Els}, {"M1minEls", r.M1minEls}, {"M1maxEls", r.M1maxEls},
            {"bRange1Done", r.bRange1Done}, {"bSol1Tried", r.bSol1Tried},
            {"N2Els", r.N2Els}, {"M2Els", r.M2Els}, {"M2minEls", r.M2minEls}, {"M2maxEls", r.M2maxEls},
            {"bRange2Done", r.bRange2Done}, {"bSol2Tried", r.bSol2Tried},
            {"VerifELSMessage", Text(r.VerifELSMessage)}, {"bOk", r.bOk}};
}

// Keys are the result's own member names, so the JSON reads field by field against the record;
// both messages are converted from CP1252.
json EluJson(const EluResult& r)
{
    return {{"NElu", r.NElu}, {"MElu", r.MElu}, {"VElu", r.VElu},
            {"bRangeDone", r.bRangeDone}, {"bSolTried", r.bSolTried},
            {"MminElu", r.MminElu}, {"MmaxElu", r.MmaxElu}, {"Sol", SolutionJson(r.Sol)},
            {"AfTens", r.AfTens}, {"bTens", r.bTens}, {"FfElu", r.FfElu}, {"zFfElu", r.zFfElu},
            {"Tau_af", r.Tau_af}, {"Tau_ef", r.Tau_ef}, {"zAftElu", r.zAftElu}, {"dzElu", r.dzElu},
            {"Tau_u", r.Tau_u}, {"Sigma_xu", r.Sigma_xu}, {"Beta_u", r.Beta_u}, {"k", r.k},
            {"Vs", r.Vs}, {"Vb", r.Vb}, {"bNoFabricShear", r.bNoFabricShear}, {"Afsf", r.Afsf},
            {"AfsfLaid", r.AfsfLaid}, {"VfReq", r.VfReq}, {"VfLaid", r.VfLaid},
            {"dShear", r.dShear}, {"zShear", r.zShear}, {"RhoL", r.RhoL}, {"SigmaCp", r.SigmaCp},
            {"VRdc", r.VRdc}, {"VRdmax", r.VRdmax}, {"CotTheta", r.CotTheta},
            {"BondingPlane", {{"a", r.BondingPlane.a}, {"b", r.BondingPlane.b}}},
            {"FabricAreaFactor", r.FabricAreaFactor}, {"EpsFdElu", r.EpsFdElu},
            {"VerifELUMessage", Text(r.VerifELUMessage)}, {"VerifELUTMessage", Text(r.VerifELUTMessage)},
            {"bOk", r.bOk}, {"bShearOk", r.bShearOk}};
}

} // namespace

// The layer vectors zLayer, AreaLayer, EpsLayer and SigLayer become JSON arrays, and the strain
// plane becomes an object of its coefficients a and b.
json SolutionJson(const CxFlcSolution& s)
{
    return {{"Fbc", s.Fbc}, {"zbc", s.zbc}, {"Epsbc", s.Epsbc}, {"Sigbc", s.Sigbc},
            {"zNeutral", s.zNeutral}, {"zThreshold", s.zThreshold},
            {"zLayer", s.zLayer}, {"AreaLayer", s.AreaLayer}, {"EpsLayer", s.EpsLayer}, {"SigLayer", s.SigLayer},
            {"Objective", s.Objective}, {"N", s.N}, {"M", s.M},
            {"StrainPlane", {{"a", s.StrainPlane.a}, {"b", s.StrainPlane.b}}},
            {"EpsBottom", s.EpsBottom}, {"EpsTop", s.EpsTop}, {"SigBottom", s.SigBottom}, {"SigTop", s.SigTop},
            {"SigTensMin", s.SigTensMin}, {"EpsMin", s.EpsMin}, {"hComp", s.hComp}, {"bInvalid", s.bInvalid}};
}

// A ratio not computed is null; one beyond any bound (its limit zero, or on the other side
// of zero) is "inf", which JSON has no number for.
json RatioJson(double ratio)
{
    // A finite ratio passes through unchanged; positive infinity becomes the string "inf", while
    // negative infinity and NaN both fail ratio > 0 and become null.
    if (std::isfinite(ratio))
        return ratio;
    return ratio > 0.0 ? json("inf") : json();
}

json MarginsJson(const CProjectData& p)
{
    // The margins are computed from the record on each call.
    const CheckMargins margins = ComputeCheckMargins(p);
    json ratios = json::object();
    // Every item from 0 to kItemCount-1 gets an entry, under the key MarginKey gives it.
    for (int item = 0; item < CheckMargins::kItemCount; ++item) {
        const auto key = static_cast<CheckMargins::Item>(item);
        ratios[MarginKey(key)] = RatioJson(margins[key].ratio);
    }
    // The governing ratio goes through the same conversion, so an infinite one also shows as
    // "inf".
    ratios["GoverningRatio"] = RatioJson(margins.Governing());
    return ratios;
}

// The regulation, its parameters and the code values the checks took from it.
json DesignCodeJson(const CProjectData& p)
{
    // The values for the fundamental and then the accidental situation are gathered first and
    // merged at the end, after the single-valued entries.
    const DesignCode& code = DesignCodeOf(p);
    json values = json::object();
    for (const auto& [name, situation] :
         {std::pair<const char*, Situation>{"Fundamental", Situation::Fundamental}, {"Accidental", Situation::Accidental}}) {
        const PartialFactors factors = code.Factors(situation);
        const UltimateConcreteLaw law = code.ConcreteLaw(p, situation);
        values[name] = {{"GammaConcrete", factors.concrete.value}, {"GammaSteel", factors.steel.value},
                        {"ConcreteStrength", law.strength}, {"EndStrain", law.endStrain},
                        {"CrushingStrain", law.crushingStrain}, {"Exponent", law.exponent}};
    }
    const SteelHardening branch = code.SteelBranch(p);
    json report = {{"Reglement", p.Reglement}, {"Name", Text(code.Name())}};
    // Parameters are written only when the record's regulation is kEurocode2; any other regulation
    // gets no Parameters key.
    if (p.Reglement == kEurocode2) {
        report["Parameters"] = {{"ClasseAcier", p.ClasseAcier}, {"PalierHorizontal", p.PalierHorizontal},
                                {"AlphaE", p.AlphaE}, {"K1Applique", p.K1Applique}, {"EpsFk", p.EpsFk},
                                {"GammaF", p.GammaF}, {"EtaA", p.EtaA}, {"GammaFd", p.GammaFd}, {"Kq", p.Kq},
                                {"FC", p.FC}, {"EpsFdd", p.EpsFdd}, {"VerifInterface", p.VerifInterface}};
    }
    report["TensileStrength"] = code.TensileStrength(p);
    report["ServiceConcreteLimit"] = code.ServiceConcreteLimit(p);
    report["ServiceSteelLimit"] = code.ServiceSteelLimit(p);
    report["ServiceConcreteModulus"] = code.ServiceConcreteModulus(p);
    report["SteelRuptureStrain"] = code.SteelRuptureStrain(p).value;
    report["SteelHardening"] = branch.ratio;
    // update adds Fundamental and Accidental as top-level keys, last in order, and replaces any
    // key of the same name already present.
    report.update(values);
    return report;
}

// TypeRenfort is the kind written as its integer value; the name and the approval are converted
// from CP1252.
json SystemJson(const ReinforcementSystem& s)
{
    return {{"SystemeNom", Text(s.name)}, {"TypeRenfort", static_cast<int>(s.kind)}, {"SystemeEf", s.modulus},
            {"SystemeEpaisseur", s.thickness}, {"SystemeEpsFk", s.ruptureStrain}, {"SystemeCoefAf", s.ultimateFactor},
            {"SystemeSigmaElsMax", s.serviceStressLimit}, {"SystemeTauMax", s.interfaceStressLimit},
            {"SystemeAncrage", s.anchorageLength}, {"SystemeReference", Text(s.approval)}};
}

json VerificationJson(const CProjectData& p)
{
    // The service results come first, after and then before strengthening, followed by the four
    // ultimate results: fundamental and accidental, after and then before.
    json report = {{"DesignCode", DesignCodeJson(p)}, {"System", SystemJson(SystemOf(p))}, {"bVerifOk", p.bVerifOk}, {"ftj", p.ftj}, {"bn", p.bn}, {"zp", p.zp}, {"zf", p.zf},
            {"SigmaFu", p.SigmaFu}, {"VAKDisposition", p.VAKDisposition}, {"zG", p.zG},
            {"Asection", p.Asection}, {"Ssection", p.Ssection}, {"Isection", p.Isection},
            {"SteelLayers", SteelLayersJson(p)}, {"FabricLayers", FabricLayersJson(p)},
            {"ElsAfter", ElsJson(p.Els)}, {"ElsBefore", ElsJson(p.ElsBefore)},
            {"EluFundamentalAfter", EluJson(p.Elu)}, {"EluAccidentalAfter", EluJson(p.EluA)},
            {"EluFundamentalBefore", EluJson(p.EluBefore)}, {"EluAccidentalBefore", EluJson(p.EluABefore)}};
    // The margin keys are merged at the top level of the report, after the records, and are not
    // nested under a key of their own.
    report.update(MarginsJson(p));
    return report;
}

json DeterminationJson(const CProjectData& p)
{
    const DeterminationResult& d = p.Determination;
    // Each status is written as its raw number; DeterminationStatusName gives the words for it.
    return {{"DesignCode", DesignCodeJson(p)}, {"System", SystemJson(SystemOf(p))}, {"SigmabcMaxDet", d.SigmabcMaxDet}, {"SigmaAsMaxDet", d.SigmaAsMaxDet},
            {"SigmaAsMinDet", d.SigmaAsMinDet}, {"SigmaAfMaxDet", d.SigmaAfMaxDet},
            {"SolDetEls1", SolutionJson(d.SolDetEls1)}, {"SolDetEls2", SolutionJson(d.SolDetEls2)},
            {"N1Det", d.N1Det}, {"M1Det", d.M1Det}, {"N2Det", d.N2Det}, {"M2Det", d.M2Det},
            {"M1minDet", d.M1minDet}, {"M1maxDet", d.M1maxDet}, {"StatusDetEls", d.StatusDetEls},
            {"NuDet", d.NuDet}, {"MuDet", d.MuDet}, {"StatusDetElu", d.StatusDetElu},
            {"SolDetElu", SolutionJson(d.SolDetElu)},
            {"NuDetA", d.NuDetA}, {"MuDetA", d.MuDetA}, {"StatusDetEluA", d.StatusDetEluA},
            {"SolDetEluA", SolutionJson(d.SolDetEluA)}, {"Af_max", d.Af_max}};
}

json InputProblemsJson(const std::vector<InputProblem>& problems)
{
    json list = json::array();
    // DescribeInputProblem gives each message in CP1252, which is converted before being written
    // beside the field it concerns.
    for (const InputProblem& problem : problems)
        list.push_back({{"field", problem.field}, {"message", Text(DescribeInputProblem(problem))}});
    return list;
}
