// Text forms of the results for a terminal.
#include "TextReport.h"

#include "project/CProjectData.h"
#include "project/NumberFormat.h"
#include "shell/Cp1252.h"

namespace {

std::string Line(const char* check, bool ok, const std::string& verdict)
{
    return std::string(check) + (ok ? "  passed  " : "  FAILED  ") + Cp1252ToUtf8(verdict) + "\n";
}

// Failed before-strengthening checks are reported too, as the results window does.
std::string BeforeLine(const CProjectData& p, const char* check, bool ok, const std::string& verdict)
{
    return p.SectionPosition == 1 && !ok ? Line(check, ok, verdict) : std::string();
}

const char* StatusName(unsigned status)
{
    switch (status) {
    case kNoFabricNeeded: return "no fabric needed";
    case kNoSolution: return "no solution";
    case kAreaFound: return "area found";
    case kPhase1RangeFailed: return "moment range before strengthening not obtained";
    case kPhase1OutOfRange: return "limits exceeded before strengthening";
    case kPhase1NotSolved: return "no equilibrium before strengthening";
    case kNoAdmissiblePlane: return "no admissible strain plane";
    case kInputRefused: return "refused: the record is not plausible";
    default: return "unknown";
    }
}

std::string AreaLine(const char* state, unsigned status, const CxFlcSolution& solution)
{
    std::string line = std::string(state) + ": " + StatusName(status);
    if (status == kAreaFound && !solution.AreaLayer.empty())
        line += ", Af = " + FormatDouble("%.6lg", solution.AreaLayer[0]) + " m2";
    return line + "\n";
}

} // namespace

std::string VerificationText(const CProjectData& p)
{
    return BeforeLine(p, "ELS before strengthening  ", p.ElsBefore.bOk, p.ElsBefore.VerifELSMessage)
           + Line("ELS                       ", p.Els.bOk, p.Els.VerifELSMessage)
           + BeforeLine(p, "ELU fundamental before    ", p.EluBefore.bOk, p.EluBefore.VerifELUMessage)
           + Line("ELU fundamental           ", p.Elu.bOk, p.Elu.VerifELUMessage)
           + Line("Shear                     ", p.Elu.bShearOk, p.Elu.VerifELUTMessage)
           + BeforeLine(p, "ELU accidental before     ", p.EluABefore.bOk, p.EluABefore.VerifELUMessage)
           + Line("ELU accidental            ", p.EluA.bOk, p.EluA.VerifELUMessage)
           + (p.bVerifOk ? "Verification passed\n" : "Verification FAILED\n");
}

std::string DeterminationText(const CProjectData& p)
{
    const DeterminationResult& d = p.Determination;
    const std::string largest = d.Af_max < 0.0 ? "-" : FormatDouble("%.6lg", d.Af_max) + " m2";
    return AreaLine("ELS", d.StatusDetEls, d.SolDetEls2) + AreaLine("ELU fundamental", d.StatusDetElu, d.SolDetElu)
           + AreaLine("ELU accidental", d.StatusDetEluA, d.SolDetEluA) + "Af_max = " + largest + "\n";
}
