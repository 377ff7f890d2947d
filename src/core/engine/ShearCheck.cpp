// Shear check.
#include "ShearCheck.h"

#include "DesignCode.h"
#include "Eurocode2Shear.h"
#include "VerdictTexts.h"
#include "project/CProjectData.h"
#include "shell/Languages.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMinStrutAngle = kPi / 6.0;
constexpr double kMaxStrutAngle = kPi / 3.0;
// Every arrangement crosses a shear crack on both side faces of the web.
constexpr double kFacesCrossed = 2.0;

// Strut angle from the principal stress direction, kept within [π/6, π/3].
double StrutAngle(double tau, double sigma)
{
    double beta = kPi / 4.0;
    if (sigma > 0.0)
        beta = 0.5 * std::atan(2.0 * tau / sigma);
    else if (sigma < 0.0)
        beta = 0.5 * std::atan(2.0 * tau / sigma) + kPi / 2.0;
    return std::min(std::max(beta, kMinStrutAngle), kMaxStrutAngle);
}

// Concrete contribution factor: raised by compression, lowered by tension, cancelled by
// very harmful cracking or a construction joint.
double ConcreteFactor(const CProjectData& p, double normalForce, double sigma)
{
    double k = 1.0;
    if (normalForce > 0.0)
        k = 1.0 + 3.0 * sigma / p.fc;
    else if (normalForce < 0.0)
        k = 1.0 - 10.0 * std::abs(sigma) / p.fc;
    if (p.Fissuration == 2 || p.RepriseBeton == 1)
        return 0.0;
    if (p.RepriseBeton == 2)
        return std::min(k, 1.0);
    return k;
}

// The verdict of a requirement the arrangement can meet: the fabric laid must cover it.
long FabricLaidVerdict(const EluResult& r)
{
    if (r.AfsfLaid < 0.0)
        return Verdict::kShearFabricNotGiven;
    return r.AfsfLaid >= r.Afsf ? Verdict::kShearFabricProvided : Verdict::kShearFabricShort;
}

// The fabric section per length required of an arrangement that can supply some, kept
// beyond its maximum too: the need is what the user must see.
long FabricVerdict(CProjectData& p, double perSection)
{
    EluResult& r = p.Elu;
    r.Afsf = r.VfReq / perSection;
    // Written so that a requirement that is not a number fails too.
    return r.Afsf <= MaxShearFabric(p) ? FabricLaidVerdict(r) : Verdict::kShearAboveMaximum;
}

} // namespace

double MaxShearFabric(const CProjectData& p)
{
    switch (p.VAKDisposition) {
    case 1: case 4: case 5: return 10.0 * p.SystemeEpaisseur;
    case 2: case 3: return 2.0 * p.SystemeEpaisseur;
    default: return 0.0;
    }
}

void CheckShear(CProjectData& p)
{
    if (p.Reglement == kEurocode2) {
        CheckEc2Shear(p);
        return;
    }
    EluResult& r = p.Elu;
    // Shear resistance does not depend on the direction of V.
    const double V = std::abs(r.VElu);
    const double z = r.dzElu;
    r.Tau_u = V * p.Ssection / (p.bn * p.Isection);
    r.Sigma_xu = p.Els.N2Els / p.Asection;
    r.Beta_u = StrutAngle(r.Tau_u, r.Sigma_xu);
    const double gammaS = DesignCodeOf(p).ShearSteelFactor(p).value;
    r.Vs = p.AtSt * p.fe / gammaS * z * std::sin(r.Beta_u + p.Alphas) / std::sin(r.Beta_u);
    r.k = ConcreteFactor(p, r.NElu, r.Sigma_xu);
    r.Vb = p.bn * z * r.k * p.ftj / 3.0;
    SettleShearFabric(p, V, std::sin(p.Alphaf + r.Beta_u) * p.SigmaFu * p.zf / std::sin(r.Beta_u));
}

void SettleShearFabric(CProjectData& p, double V, double perSection)
{
    EluResult& r = p.Elu;
    r.VfReq = V - r.Vb - r.Vs;
    r.AfsfLaid = ShearFabricLaid(p);
    // An arrangement whose resistance per unit section is not positive supplies nothing.
    const bool supplies = p.VAKDisposition != 0 && perSection > 0.0;
    const double usableLaid = std::min(std::max(r.AfsfLaid, 0.0), MaxShearFabric(p));
    r.VfLaid = supplies ? usableLaid * perSection : 0.0;

    long verdict = Verdict::kShearNoFabric;
    r.bShearOk = 1;
    r.bNoFabricShear = 1.0;
    r.Afsf = 0.0;
    if (!(V <= r.Vb + r.Vs)) {
        r.Afsf = -1.0; // none until an arrangement can supply it
        r.bNoFabricShear = 0.0;
        verdict = supplies ? FabricVerdict(p, perSection) : Verdict::kShearNoArrangement;
        if (verdict != Verdict::kShearFabricProvided) {
            r.bShearOk = 0;
            p.bVerifOk = 0;
        }
    }
    r.VerifELUTMessage = GetText(verdict);
}

bool ShearFabricLaidGiven(const CProjectData& p)
{
    return p.nAft != 0 && p.bAft > 0.0 && p.sAft > 0.0;
}

double ShearFabricLaid(const CProjectData& p)
{
    if (!ShearFabricLaidGiven(p))
        return -1.0;
    return kFacesCrossed * p.nAft * p.SystemeEpaisseur * p.bAft / p.sAft;
}
