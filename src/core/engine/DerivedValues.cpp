// The derived values of the project record.
#include "DerivedValues.h"

#include "DesignCode.h"
#include "FabricLayout.h"
#include "InputProblemTexts.h"
#include "SectionGeometry.h"
#include "project/CProjectData.h"

#include <algorithm>

namespace {

// Codes beyond the list are the plausibility check's to refuse, and a section that
// cannot be built offers nothing worth resetting to.
bool ArrangementToReset(const CProjectData& p)
{
    if (p.VAKDisposition >= kArrangementCount || !SectionDimensionsSound(p))
        return false;
    const std::vector<std::uint8_t> allowed = AllowedArrangements(p);
    return std::find(allowed.begin(), allowed.end(), p.VAKDisposition) == allowed.end();
}

} // namespace

std::vector<InputProblem> DeriveValues(CProjectData& p)
{
    std::vector<InputProblem> changed;
    p.ftj = DesignCodeOf(p).TensileStrength(p);
    if (!p.LargeurNette)
        p.bn = p.b;
    if (ArrangementToReset(p)) {
        p.VAKDisposition = 0;
        changed.push_back({"VAKDisposition", InputProblemText::kArrangementReset});
    }
    const ArrangementValues shear = ArrangementValuesOf(p);
    p.zf = shear.zf;
    p.SigmaFu = shear.SigmaFu;
    p.zG = ComputeCentroid(p);
    if (p.EffortsAuCDG)
        p.zp = p.zG;
    ComputeSectionProperties(p);
    BuildSteelLayers(p);
    BuildFabricLayers(p);
    return changed;
}
