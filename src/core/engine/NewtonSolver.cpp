// Newton solvers of the strain-plane equilibrium.
#include "NewtonSolver.h"

#include "CSectionAnalyzer.h"
#include "project/CxFlcSolution.h"
#include "CxMatrix.h"
#include "PlaneEvaluation.h"

#include <cmath>

namespace {

// The same bound serves both components: the force residual in MN and the moment residual in MN.m.
constexpr double kForceTolerance = 1e-4;   // MN and MN.m
// Forward-difference increment added to one fibre strain for each column of the Jacobian.
constexpr double kDifferenceStep = 1e-8;   // strain increment of the Jacobian
constexpr double kStartStrain = 1e-4;
constexpr double kMaxEluStep = 1e-4;

struct NewtonOptions {
    double startBottom;
    double startTop;
    int maxUpdates;
    bool limitStep;
};

bool Converged(const CxMatrix& r)
{
    return std::abs(r(0, 0)) <= kForceTolerance && std::abs(r(1, 0)) <= kForceTolerance;
}

bool IsFinite(const CxMatrix& r) { return std::isfinite(r(0, 0)) && std::isfinite(r(1, 0)); }

// Residuals at the iterate are written into the caller's solution, while the Jacobian's shifted
// planes go into m_shifted. This way, on convergence, the solution still holds the plane of the
// converged x for FillSolution.
class Newton {
public:
    Newton(const CSectionAnalyzer& model, double zp, double N, double M)
        : m_model(model), m_zp(zp), m_N(N), m_M(M) {}

    bool Solve(const NewtonOptions& options, CxFlcSolution& solution)
    {
        StartSolution(solution);
        double x[2] = {options.startBottom, options.startTop};
        // Each pass evaluates, tests and only then steps. A limit of 199 updates thus allows 200
        // evaluations, and convergence found at the last one still succeeds.
        for (int updates = 0;; ++updates) {
            const CxMatrix r = Residual(x, solution);
            // A NaN or infinite residual ends the solve, since no step could be taken from it.
            if (!IsFinite(r))
                return false;
            if (Converged(r)) {
                FillSolution(m_model, solution);
                return true;
            }
            CxMatrix step;
            if (updates == options.maxUpdates || !Step(x, r, step))
                return false;
            for (int k = 0; k < 2; ++k)
                x[k] -= options.limitStep ? Limited(step(k, 0)) : step(k, 0);
        }
    }

private:
    void StartSolution(CxFlcSolution& solution) const
    {
        const auto& layers = m_model.Layers();
        // The areas are copied only when Reset produced one entry per model layer.
        solution.Reset(static_cast<int>(layers.size()));
        if (solution.AreaLayer.size() == layers.size())
            for (std::size_t j = 0; j < layers.size(); ++j)
                solution.AreaLayer[j] = layers[j].area;
    }

    CxMatrix Residual(const double x[2], CxFlcSolution& solution) const
    {
        return EvaluatePlane(m_model, x[0], x[1], m_zp, m_N, m_M, solution);
    }

    // step = J⁻¹ r, J by forward differences; false when J is singular.
    bool Step(const double x[2], const CxMatrix& r, CxMatrix& step)
    {
        CxMatrix jacobian(2, 2);
        for (int k = 0; k < 2; ++k) {
            double shifted[2] = {x[0], x[1]};
            shifted[k] += kDifferenceStep;
            const CxMatrix rk = Residual(shifted, m_shifted);
            for (int i = 0; i < 2; ++i)
                jacobian(i, k) = (rk(i, 0) - r(i, 0)) / kDifferenceStep;
        }
        CxMatrix inverse;
        if (!jacobian.Inverse(inverse)) {
            // The matrix error left by the failed inverse is cleared before the solve reports
            // failure.
            CxMatrix::ClearError();
            return false;
        }
        // The step is subtracted from x, so this is the Newton update x - J⁻¹ r.
        step = inverse.Multiply(r);
        return true;
    }

    static double Limited(double step)
    {
        return std::abs(step) > kMaxEluStep ? std::copysign(kMaxEluStep, step) : step;
    }

    const CSectionAnalyzer& m_model;
    double m_zp;
    double m_N;
    double m_M;
    // The planes of the Jacobian's differences, kept from one step to the next.
    CxFlcSolution m_shifted;
};

} // namespace

bool SolveEls(const CSectionAnalyzer& model, double zp, double N, double M, CxFlcSolution& solution)
{
    // Compression is positive, so for M ≥ 0 the start has the top fibre at +1e-4 and the bottom at
    // -1e-4; a negative M mirrors it.
    const bool positive = M >= 0.0;
    const NewtonOptions options{positive ? -kStartStrain : kStartStrain, positive ? kStartStrain : -kStartStrain,
                                199, false};
    return Newton(model, zp, N, M).Solve(options, solution);
}

bool SolveElu(const CSectionAnalyzer& model, double zp, double N, double M, CxFlcSolution& solution)
{
    // Ultimate solves always start with the top fibre compressed, whatever the sign of M.
    const NewtonOptions options{-kStartStrain, kStartStrain, 299, true};
    return Newton(model, zp, N, M).Solve(options, solution);
}
