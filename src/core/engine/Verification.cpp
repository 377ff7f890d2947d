// The verification run.
#include "Verification.h"

#include "DerivedValues.h"
#include "InputCheck.h"
#include "InputProblemTexts.h"
#include "MaterialLaws.h"
#include "ServiceCheck.h"
#include "ShearCheck.h"
#include "UltimateCheck.h"
#include "project/CProjectData.h"
#include "shell/Languages.h"

#include <limits>

namespace {

// The records start from the fabric's service limit and the elastic lever arm I/S.
void PrepareRecords(CProjectData& p)
{
    p.Els.SigmaAfMax = Material::kFabricServiceLimit;
    p.ElsBefore.SigmaAfMax = Material::kFabricServiceLimit;
    const double leverArm = p.Ssection != 0.0 ? p.Isection / p.Ssection : 0.0;
    for (EluResult* record : {&p.Elu, &p.EluA, &p.EluBefore, &p.EluABefore})
        record->dzElu = leverArm;
}

void RefuseCheck(ElsResult& record, const std::string& verdict)
{
    record = ElsResult();
    record.VerifELSMessage = verdict;
}

void RefuseCheck(EluResult& record, const std::string& verdict)
{
    record = EluResult();
    record.VerifELUMessage = verdict;
}

// Every check of an implausible record fails with the same verdict, and no figure of
// an earlier run stays to be read as this record's.
void Refuse(CProjectData& p)
{
    const std::string verdict = GetText(InputProblemText::kCalculationRefused);
    p.bVerifOk = 0;
    p.SteelLayers.clear();
    p.FabricLayers.clear();
    p.zG = p.Asection = p.Ssection = p.Isection = std::numeric_limits<double>::quiet_NaN();
    RefuseCheck(p.Els, verdict);
    RefuseCheck(p.Elu, verdict);
    RefuseCheck(p.EluA, verdict);
    if (p.SectionPosition == 1) {
        RefuseCheck(p.ElsBefore, verdict);
        RefuseCheck(p.EluBefore, verdict);
        RefuseCheck(p.EluABefore, verdict);
    }
    p.Elu.VerifELUTMessage = verdict;
    p.Elu.Afsf = -1.0;
}

} // namespace

void Verify(CProjectData& p)
{
    DeriveValues(p);
    if (!FindInputProblems(p, CheckUse::Verification).empty()) {
        Refuse(p);
        return;
    }
    p.bVerifOk = 1;
    PrepareRecords(p);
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
