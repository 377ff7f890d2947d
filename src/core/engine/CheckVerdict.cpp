// Verdicts of the checks in words.
#include "CheckVerdict.h"

#include "ShearCheck.h"
#include "VerdictTexts.h"
#include "project/CProjectData.h"
#include "project/CUnitTable.h"
#include "shell/Languages.h"
#include "shell/StringHelpers.h"

namespace {

constexpr long kBeforeStrengthening = 580; // "Before strengthening: %s"
constexpr long kAfterStrengthening = 581;  // "After strengthening: %s"
constexpr long kFabricRequired = 582;      // "Fabric required: Af/sf = %s; laid: %s"
constexpr long kNotGiven = 322;
constexpr long kAboveMaximum = 410;        // "Fabric needed: Af/sf = %s > the arrangement's maximum %s"

// The verdict a bending record left: its message and whether it passed.
struct RecordVerdict {
    const std::string& message;
    bool passed;
};

RecordVerdict OfRecord(const ElsResult& record) { return {record.VerifELSMessage, record.bOk != 0}; }
RecordVerdict OfRecord(const EluResult& record) { return {record.VerifELUMessage, record.bOk != 0}; }

RecordVerdict Strengthened(const CProjectData& p, Check check)
{
    switch (check) {
    case Check::Service: return OfRecord(p.Els);
    case Check::Fundamental: return OfRecord(p.Elu);
    default: return OfRecord(p.EluA);
    }
}

RecordVerdict BeforeStrengthening(const CProjectData& p, Check check)
{
    switch (check) {
    case Check::Service: return OfRecord(p.ElsBefore);
    case Check::Fundamental: return OfRecord(p.EluBefore);
    default: return OfRecord(p.EluABefore);
    }
}

bool ChecksBothStates(const CProjectData& p) { return p.SectionPosition == 1; }

std::string InState(long stateText, const std::string& message)
{
    return FillPlaceholders(GetText(stateText), {message});
}

std::string BendingVerdict(const CProjectData& p, Check check)
{
    const RecordVerdict now = Strengthened(p, check);
    if (!ChecksBothStates(p))
        return now.message;
    const RecordVerdict before = BeforeStrengthening(p, check);
    if (before.passed && now.passed)
        return now.message;
    if (now.passed)
        return InState(kBeforeStrengthening, before.message);
    if (before.passed)
        return InState(kAfterStrengthening, now.message);
    return InState(kBeforeStrengthening, before.message) + "\n" + InState(kAfterStrengthening, now.message);
}

std::string PerLength(double area) { return UnitOf(kAreaGroup).Format(area, 0, true) + "/m"; }

// What the shear needs and what is laid, whether it suffices or not.
std::string FabricRequiredAndLaid(const EluResult& r)
{
    const std::string laid = r.AfsfLaid < 0.0 ? GetText(kNotGiven) : PerLength(r.AfsfLaid);
    return FillPlaceholders(GetText(kFabricRequired), {PerLength(r.Afsf), laid});
}

// What the shear needs against what limits it: the arrangement's maximum when it is
// passed, else what is laid.
std::string FabricNeed(const CProjectData& p)
{
    const EluResult& r = p.Elu;
    const double maximum = MaxShearFabric(p);
    if (r.Afsf > maximum)
        return FillPlaceholders(GetText(kAboveMaximum), {PerLength(r.Afsf), PerLength(maximum)});
    return FabricRequiredAndLaid(r);
}

// The shear check leaves Afsf at -1 and bShearOk clear when no arrangement can supply the
// fabric; bNoFabricShear set when the concrete and the steel suffice.
std::string ShearVerdict(const CProjectData& p)
{
    const EluResult& r = p.Elu;
    if (r.bNoFabricShear != 0.0 && r.bShearOk != 0)
        return GetText(Verdict::kShearNoFabric);
    if (!(r.Afsf >= 0.0))
        return r.VerifELUTMessage;
    if (r.bShearOk == 0)
        return r.VerifELUTMessage + "\n" + FabricNeed(p);
    return FabricNeed(p);
}

} // namespace

std::string VerdictOfCheck(const CProjectData& project, Check check)
{
    return check == Check::Shear ? ShearVerdict(project) : BendingVerdict(project, check);
}

bool CheckPassed(const CProjectData& project, Check check)
{
    if (check == Check::Shear)
        return project.Elu.bShearOk != 0;
    return Strengthened(project, check).passed &&
           (!ChecksBothStates(project) || BeforeStrengthening(project, check).passed);
}
