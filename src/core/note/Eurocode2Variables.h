// The report variables of a note under Eurocode 2 (NF EN 1992-1-1/NA): the regulation's
// parameters, the values its laws derive from them, the fabric's strain at bonding and
// design strain layer by layer, and the shear of 6.2. Every figure is read from the design
// code and the verified record, so that the note states what the checks used.
#pragma once

class CProjectData;
class CTemplateProcessor;

// Flags, "1" or "0": "PalierHorizontal", "K1Applique", "VerifInterface", "bEpsFddGiven"
// (εfdd given by the approval) and "bConcreteAlone" (no truss: VEd ≤ VRd,c).
// "Regulation": the code's name. Parameters: "ClasseAcier" (A, B or C), "AlphaE", "EpsFk", "GammaF", "EtaA", "GammaFd",
// "Kq", "FactorFC" (FC), "EpsFdd".
// Concrete (3.1): "fcm", "fctm", "AlphaCc", "fcd", "fcdA" (accidental), "EpsC2", "EpsCu2",
// "ExponentN", "k1" and "k1fck" (the compression limit: k1 fck, or fck without k1).
// Steel (3.2.7): "fyd", "fydA", "kSteel", "EpsUk", "EpsUd", "EpsUdRatio" (εud / εuk),
// "k3" and "k3fyk".
// Fabric: "EpsFdRupture" (ηa εfk / γf), "kG2", "LeastWidthRatio"; per fabric layer of the
// record, numbered from 1: "LayerName", "LayerTf", "LayerBfB", "LayerKb", "LayerEpsFdd",
// "LayerEps0" (strain at bonding), "LayerEpsFd", "LayerGoverns" (rupture or debonding)
// and "LayerFfd" (Ef εfd); a dash where the ultimate check did not set the layer's law.
// Shear (6.2): "dV", "zV", "RhoL", "SigmaCp", "VRdc", "VRdmax", "CotTheta", "GammaSw",
// "fywd".
void AddEurocode2Variables(const CProjectData& project, CTemplateProcessor& table);
