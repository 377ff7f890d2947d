// The fabric determination.
#include "Determination.h"

#include "CSectionAnalyzer.h"
#include "DerivedValues.h"
#include "InputCheck.h"
#include "LoadCombinations.h"
#include "MaterialLaws.h"
#include "MomentRange.h"
#include "NewtonSolver.h"
#include "UltimateCheck.h"
#include "UltimateDetermination.h"
#include "project/CProjectData.h"

#include <algorithm>

namespace {

// Largest service area tried (m²) and the width at which its bisection stops.
constexpr double kMaxServiceArea = 1.0;
constexpr double kServiceAreaTolerance = 1e-8;

// Bounds included: the determination looks for the least area that carries M.
bool Carries(const MomentRangeResult& range, double M)
{
    return range.status == RangeStatus::Ok && range.Mmin <= M && M <= range.Mmax;
}

class Determination {
public:
    explicit Determination(CProjectData& project) : m_p(project), m_r(project.Determination) {}

    void Run()
    {
        m_r.Af_max = -1.0;
        DeriveValues(m_p);
        if (!FindInputProblems(m_p, CheckUse::Determination).empty()) {
            Refuse();
            return;
        }
        m_r.SigmaAfMaxDet = Material::kFabricServiceLimit;
        m_r.StatusDetEls = Service();
        m_r.StatusDetElu = Ultimate(Combination::Fundamental, m_r.NuDet, m_r.MuDet, m_r.SolDetElu);
        m_r.StatusDetEluA = Ultimate(Combination::Accidental, m_r.NuDetA, m_r.MuDetA, m_r.SolDetEluA);
    }

private:
    // No figure of an earlier run stays to be read as this record's.
    void Refuse()
    {
        m_r = DeterminationResult();
        m_r.StatusDetEls = m_r.StatusDetElu = m_r.StatusDetEluA = kInputRefused;
    }

    void RecordArea(double area) { m_r.Af_max = std::max(m_r.Af_max, area); }

    DeterminationStatus Service()
    {
        const CProjectData& p = m_p;
        m_r.N1Det = p.gG1 * p.NG1 + p.gQ1 * p.NQ1;
        m_r.M1Det = p.gG1 * p.MG1 + p.gQ1 * p.MQ1;
        m_r.N2Det = p.gG1 * p.NG2 + p.gQ1 * p.NQ2 + m_r.N1Det;
        m_r.M2Det = p.gG1 * p.MG2 + p.gQ1 * p.MQ2 + m_r.M1Det;
        CSectionAnalyzer bare;
        bare.BuildForState(m_p, LimitState::Service, ModelPurpose::Determination);
        m_r.SolDetEls1.bInvalid = 1;
        m_r.SolDetEls2.bInvalid = 1;

        const MomentRangeResult range = MomentRange(bare, p.zp, m_r.N1Det, kRangeTolerance);
        m_r.M1minDet = range.Mmin;
        m_r.M1maxDet = range.Mmax;
        if (range.status != RangeStatus::Ok)
            return kPhase1RangeFailed;
        if (!IsInside(range, m_r.M1Det))
            return kPhase1OutOfRange;
        if (!SolveEls(bare, p.zp, m_r.N1Det, m_r.M1Det, m_r.SolDetEls1)) {
            m_r.SolDetEls1.bInvalid = 1;
            return kPhase1NotSolved;
        }
        return ServicePhase2();
    }

    // Fabric glued at zAf on the phase-1 strain, as the first layer, its area found by bisection.
    DeterminationStatus ServicePhase2()
    {
        const double gluedStrain = m_r.SolDetEls1.StrainPlane.Value(m_p.zAf);
        CSectionAnalyzer model;
        model.AddFabricEls(m_p.zAf, 0.0, m_r.SigmaAfMaxDet, CProjectData::Ef, gluedStrain);
        model.BuildForState(m_p, LimitState::Service, ModelPurpose::Verification);
        const MomentRangeResult bare = MomentRange(model, m_p.zp, m_r.N2Det, kRangeTolerance);
        if (bare.status != RangeStatus::Ok)
            return kNoSolution;
        if (Carries(bare, m_r.M2Det))
            return kNoFabricNeeded;
        if (!CarriesWithArea(model, kMaxServiceArea))
            return kNoSolution;
        double low = 0.0;
        double high = kMaxServiceArea;
        while (high - low > kServiceAreaTolerance) {
            const double middle = (low + high) / 2.0;
            model.SetLayerArea(0, middle);
            const MomentRangeResult range = MomentRange(model, m_p.zp, m_r.N2Det, kRangeTolerance);
            if (range.status != RangeStatus::Ok)
                return kNoSolution;
            (Carries(range, m_r.M2Det) ? high : low) = middle;
        }
        model.SetLayerArea(0, high);
        if (!SolveEls(model, m_p.zp, m_r.N2Det, m_r.M2Det, m_r.SolDetEls2)) {
            m_r.SolDetEls2.bInvalid = 1;
            return kNoSolution;
        }
        RecordArea(high);
        return kAreaFound;
    }

    bool CarriesWithArea(CSectionAnalyzer& model, double area) const
    {
        model.SetLayerArea(0, area);
        return Carries(MomentRange(model, m_p.zp, m_r.N2Det, kRangeTolerance), m_r.M2Det);
    }

    DeterminationStatus Ultimate(Combination combination, double& N, double& M, CxFlcSolution& solution)
    {
        const UltimateLoads loads = CombineUltimate(m_p, combination);
        N = loads.N;
        M = loads.M;
        const DeterminationStatus status = DetermineUltimate(m_p, combination, N, M, solution);
        if (status == kAreaFound)
            RecordArea(solution.AreaLayer[0]);
        return status;
    }

    CProjectData& m_p;
    DeterminationResult& m_r;
};

} // namespace

void Determine(CProjectData& project)
{
    Determination(project).Run();
}
