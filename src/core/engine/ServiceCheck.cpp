// Service-state check.
#include "ServiceCheck.h"

#include "LoadCombinations.h"
#include "MomentRange.h"
#include "NewtonSolver.h"
#include "VerdictTexts.h"
#include "project/CProjectData.h"
#include "shell/Languages.h"

namespace {

class ServiceCheck {
public:
    // Holds references to the project and the result record; every phase writes into both through
    // Solve and Fail.
    ServiceCheck(CProjectData& project, ElsResult& record) : m_project(project), m_record(record) {}

    void Run(bool withFabric)
    {
        // Phase 2 is built only after phase 1 succeeds, because ServiceModel reads the phase-1
        // plane from the record to set the glued strain.
        if (RunPhase1())
            Solve(ServiceModel(m_project, m_record, 2, withFabric), Phase2(withFabric));
    }

    // The loads before strengthening on the bare section.
    bool RunPhase1()
    {
        // The loads must be in the record before Phase1() and Phase2() copy N and M out of it.
        ComputeLoads();
        CSectionAnalyzer bare;
        bare.BuildForState(m_project, LimitState::Service, ModelPurpose::Verification);
        // Resets the record's flags after the loads are computed: both solutions are invalid and
        // the verdict is "passed" until Fail overwrites it.
        Start();
        return Solve(bare, Phase1());
    }

private:
    void ComputeLoads()
    {
        const ServiceLoads loads = CombineService(m_project);
        m_record.N1Els = loads.N1;
        m_record.M1Els = loads.M1;
        m_record.N2Els = loads.N2;
        m_record.M2Els = loads.M2;
    }

    void Start()
    {
        m_record.Sol1.bInvalid = 1;
        m_record.Sol2.bInvalid = 1;
        m_record.VerifELSMessage = GetText(Verdict::kServicePassed);
        m_record.bOk = 1;
        m_record.bRange1Done = m_record.bSol1Tried = 0;
        m_record.bRange2Done = m_record.bSol2Tried = 0;
    }

    // The fields of one phase of the record.
    struct Phase {
        double N;
        double M;
        // These are references into the record, so Solve and Fail write the phase's results in
        // place.
        double& Mmin;
        double& Mmax;
        std::uint8_t& rangeDone;
        std::uint8_t& solutionTried;
        CxFlcSolution& solution;
        long outOfRangeText;
    };

    Phase Phase1()
    {
        ElsResult& r = m_record;
        return {r.N1Els, r.M1Els, r.M1minEls, r.M1maxEls, r.bRange1Done, r.bSol1Tried, r.Sol1,
                Verdict::kPhase1OutOfRange};
    }

    // Without fabric, the second phase is the bare section under all the loads: its failure
    // is not one "after strengthening".
    Phase Phase2(bool withFabric)
    {
        ElsResult& r = m_record;
        return {r.N2Els, r.M2Els, r.M2minEls, r.M2maxEls, r.bRange2Done, r.bSol2Tried, r.Sol2,
                withFabric ? Verdict::kPhase2OutOfRange : Verdict::kAllLoadsWithoutFabricOutOfRange};
    }

    // Moment range, then the plane carrying (N, M); false with the verdict on failure.
    bool Solve(const CSectionAnalyzer& model, const Phase& phase)
    {
        const MomentRangeResult range = MomentRange(model, m_project.zp, phase.N, kRangeTolerance);
        // Mmin and Mmax are stored even when the range fails, so the record shows what was found.
        phase.Mmin = range.Mmin;
        phase.Mmax = range.Mmax;
        if (range.status != RangeStatus::Ok)
            return Fail(phase, Verdict::kNoMomentRange);
        // rangeDone and solutionTried mark how far the phase got before a failure.
        phase.rangeDone = 1;
        if (!IsInside(range, phase.M))
            return Fail(phase, phase.outOfRangeText);
        phase.solutionTried = 1;
        if (!SolveEls(model, m_project.zp, phase.N, phase.M, phase.solution))
            return Fail(phase, Verdict::kNoEquilibrium);
        return true;
    }

    bool Fail(const Phase& phase, long text)
    {
        // Marks the phase's solution invalid and clears both the record's and the project's pass
        // flags. Returning false lets Solve end the check with a single return.
        phase.solution.bInvalid = 1;
        m_record.VerifELSMessage = GetText(text);
        m_record.bOk = 0;
        m_project.bVerifOk = 0;
        return false;
    }

    CProjectData& m_project;
    ElsResult& m_record;
};

} // namespace

CSectionAnalyzer ServiceModel(const CProjectData& project, const ElsResult& record, int phase, bool withFabric)
{
    CSectionAnalyzer model;
    model.BuildFromRecord(project, LimitState::Service, ModelPurpose::Verification);
    // Each fabric layer is added at its middle level, with the phase-1 strain there as its glued
    // strain. It therefore only carries the strain added after phase 1. Phase 1, or phase 2
    // without fabric, keeps the model without fabric.
    if (phase == 2 && withFabric) {
        for (const FabricLayer& layer : project.FabricLayers) {
            const double gluedStrain = record.Sol1.StrainPlane.Value(layer.middle);
            model.AddFabricEls(layer.middle, layer.area, record.SigmaAfMax, project.SystemeEf, gluedStrain);
        }
    }
    return model;
}

std::optional<CxLine> BondingPlane(const CProjectData& project)
{
    // Works on a copy of the project and a fresh record, so a phase-1 failure cannot clear the
    // caller's bVerifOk.
    CProjectData scratch = project;
    ElsResult record;
    if (!ServiceCheck(scratch, record).RunPhase1())
        return std::nullopt;
    return record.Sol1.StrainPlane;
}

void CheckEls(CProjectData& project, ElsResult& record, bool withFabric)
{
    ServiceCheck(project, record).Run(withFabric);
}
