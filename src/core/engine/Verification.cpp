// The verification run.
#include "Verification.h"

#include "MaterialLaws.h"
#include "SectionGeometry.h"
#include "ServiceCheck.h"
#include "ShearCheck.h"
#include "UltimateCheck.h"
#include "project/CProjectData.h"

namespace {

void PrepareSection(CProjectData& p)
{
    p.Els.SigmaAfMax = Material::kFabricServiceLimit;
    p.ElsBefore.SigmaAfMax = Material::kFabricServiceLimit;
    ComputeTensileStrength(p);
    BuildSteelLayers(p);
    BuildFabricLayers(p);
    p.zG = ComputeCentroid(p);
    ComputeSectionProperties(p);
    const double leverArm = p.Ssection != 0.0 ? p.Isection / p.Ssection : 0.0;
    for (EluResult* record : {&p.Elu, &p.EluA, &p.EluBefore, &p.EluABefore})
        record->dzElu = leverArm;
}

} // namespace

void Verify(CProjectData& p)
{
    p.bVerifOk = 1;
    PrepareSection(p);
    const bool before = p.SectionPosition == 1;
    if (before)
        CheckEls(p, p.ElsBefore, false);
    CheckEls(p, p.Els, true);
    if (before)
        CheckElu(p, p.EluBefore, Combination::Fundamental, false);
    CheckElu(p, p.Elu, Combination::Fundamental, true);
    CheckShear(p);
    if (before)
        CheckElu(p, p.EluABefore, Combination::Accidental, false);
    CheckElu(p, p.EluA, Combination::Accidental, true);
}
