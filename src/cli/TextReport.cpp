// Text forms of the results for a terminal.
#include "TextReport.h"

#include "DeterminationSummary.h"
#include "engine/CheckVerdict.h"
#include "project/CProjectData.h"
#include "project/NumberFormat.h"
#include "base/Cp1252.h"

namespace {

// Must stay as wide as a padded check name plus the ten columns of "  passed  ", so that a
// verdict's later lines start under its first character.
constexpr const char* kIndent = "                                    ";

// A verdict of both states takes two lines, the second under the first.
std::string Line(const char* check, bool ok, const std::string& verdict)
{
    // The verdict is converted before the search, which is safe because '\n' is the same byte in
    // both encodings. Each search restarts just after the inserted indent, which holds no newline.
    // A trailing newline would also get an indent after it.
    std::string text = Cp1252ToUtf8(verdict);
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        text.insert(at + 1, kIndent);
    return std::string(check) + (ok ? "  passed  " : "  FAILED  ") + text + "\n";
}

std::string AreaLine(const char* state, unsigned status, const CxFlcSolution& solution)
{
    std::string line = std::string(state) + ": " + DeterminationStatusName(status);
    // The area is added only when AreaFound gives one. "%.6lg" keeps six significant digits:
    // 0.00123456789 prints as 0.00123457.
    if (const std::optional<double> area = AreaFound(status, solution))
        line += ", Af = " + FormatDouble("%.6lg", *area) + " m2";
    return line + "\n";
}

} // namespace

std::string VerificationText(const CProjectData& p)
{
    // Every label is padded to one width, so the passed/FAILED column lines up.
    const std::pair<const char*, Check> checks[] = {{"ELS                       ", Check::Service},
                                                    {"ELU fundamental           ", Check::Fundamental},
                                                    {"Shear                     ", Check::Shear},
                                                    {"ELU accidental            ", Check::Accidental}};
    std::string text;
    for (const auto& [name, check] : checks)
        text += Line(name, CheckPassed(p, check), VerdictOfCheck(p, check));
    // The overall line comes from bVerifOk and is not recomputed from the four checks above.
    return text + (p.bVerifOk ? "Verification passed\n" : "Verification FAILED\n");
}

std::string DeterminationText(const CProjectData& p)
{
    const DeterminationResult& d = p.Determination;
    // A negative Af_max prints as a dash instead of an area.
    const std::string largest = d.Af_max < 0.0 ? "-" : FormatDouble("%.6lg", d.Af_max) + " m2";
    return AreaLine("ELS", d.StatusDetEls, d.SolDetEls2) + AreaLine("ELU fundamental", d.StatusDetElu, d.SolDetElu)
           + AreaLine("ELU accidental", d.StatusDetEluA, d.SolDetEluA) + "Af_max = " + largest + "\n";
}
