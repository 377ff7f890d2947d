// What a determination found, state by state.
#include "DeterminationSummary.h"

#include "project/CProjectData.h"

namespace {

// A state counts as determined when it needs no fabric or an area was found; every other status, a
// refused input among them, does not.
bool IsDetermined(unsigned status) { return status == kNoFabricNeeded || status == kAreaFound; }

} // namespace

// Each known status constant maps to a fixed phrase; a value that matches none of them gives
// "unknown" rather than failing.
const char* DeterminationStatusName(unsigned status)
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

std::optional<double> AreaFound(unsigned status, const CxFlcSolution& solution)
{
    // The area is read only for kAreaFound, and an empty layer list gives no value rather than
    // reading past the end.
    if (status != kAreaFound || solution.AreaLayer.empty())
        return std::nullopt;
    return solution.AreaLayer[0];
}

bool EveryStateDetermined(const CProjectData& project)
{
    const DeterminationResult& d = project.Determination;
    // All three states must be determined, so one failed state makes the whole record
    // undetermined.
    return IsDetermined(d.StatusDetEls) && IsDetermined(d.StatusDetElu) && IsDetermined(d.StatusDetEluA);
}
