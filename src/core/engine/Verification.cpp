// The verification run.
#include "Verification.h"

#include "DerivedValues.h"
#include "DesignCode.h"
#include "InputCheck.h"
#include "InputProblemTexts.h"
#include "ServiceCheck.h"
#include "ShearCheck.h"
#include "UltimateCheck.h"
#include "project/CProjectData.h"
#include "shell/Languages.h"


namespace {

// The records start afresh, so that no figure of an earlier run stays to be read as this
// record's.
void ResetRecords(CProjectData& p)
{
    p.bVerifOk = 0;
    p.Els = p.ElsBefore = ElsResult();
    p.Elu = p.EluA = p.EluBefore = p.EluABefore = EluResult();
}

// The records start from the fabric's service limit and the elastic lever arm I/S.
void PrepareRecords(CProjectData& p)
{
    const double fabricLimit = DesignCodeOf(p).FabricServiceLimit(p).value;
    p.Els.SigmaAfMax = fabricLimit;
    p.ElsBefore.SigmaAfMax = fabricLimit;
    const double leverArm = p.Ssection != 0.0 ? p.Isection / p.Ssection : 0.0;
    for (EluResult* record : {&p.Elu, &p.EluA, &p.EluBefore, &p.EluABefore})
        record->dzElu = leverArm;
}

// Every check of an implausible record fails with the same verdict. The derived values
// stay: they follow the inputs as they stand, whatever they are.
void Refuse(CProjectData& p)
{
    const std::string verdict = GetText(InputProblemText::kCalculationRefused);
    p.Els.VerifELSMessage = verdict;
    p.Elu.VerifELUMessage = verdict;
    p.EluA.VerifELUMessage = verdict;
    if (p.SectionPosition == 1) {
        p.ElsBefore.VerifELSMessage = verdict;
        p.EluBefore.VerifELUMessage = verdict;
        p.EluABefore.VerifELUMessage = verdict;
    }
    p.Elu.VerifELUTMessage = verdict;
    p.Elu.Afsf = -1.0;
}

} // namespace

void Verify(CProjectData& p)
{
    DeriveValues(p);
    ResetRecords(p);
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
