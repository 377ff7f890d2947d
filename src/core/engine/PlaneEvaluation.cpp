// Evaluation of strain planes in a section model.
#include "PlaneEvaluation.h"

#include "CSectionAnalyzer.h"
#include "project/CxFlcSolution.h"
#include "project/CxLine.h"

#include <algorithm>

namespace {

// The compressed part of the height, [low, high]; none when nothing is compressed.
struct CompressedRange {
    double low = 0.0;
    double high = 0.0;
};

// Concrete counts where the strain a + b z reaches the model's threshold. The range found is
// clipped to the section's faces.
bool FindCompressedRange(const CSectionAnalyzer& model, CxLine& plane, CxFlcSolution& s, CompressedRange& range)
{
    const double zb = model.Bottom();
    const double zt = model.Top();
    const double threshold = model.ConcreteThreshold();
    // A flat plane compresses all or nothing. Its slope is then replaced in the caller's plane, so
    // callers that need the original pass a copy.
    if (plane.b == 0.0) {
        if (plane.a < threshold)
            return false;
        range = {zb, zt};
        s.Epsbc = plane.a;
        plane.b = kFlatSlope;
        return true;
    }
    // Example with zb 0, zt 1, a -0.001, b 0.002 and threshold 0: zNeutral and zThreshold are both
    // 0.5, the range is [0.5, 1] and Epsbc is 0.001.
    s.zNeutral = -plane.a / plane.b;
    s.zThreshold = (threshold - plane.a) / plane.b;
    // A positive slope makes the strain grow upward, so the compressed part lies at the top. A
    // negative slope puts it at the bottom.
    if (plane.b > 0.0) {
        if (s.zThreshold >= zt)
            return false;
        range = {std::max(s.zThreshold, zb), zt};
        s.Epsbc = plane.Value(zt);
    } else {
        if (s.zThreshold <= zb)
            return false;
        range = {zb, std::min(s.zThreshold, zt)};
        s.Epsbc = plane.Value(zb);
    }
    // Epsbc is the strain at the most compressed face, never taken below zero.
    s.Epsbc = std::max(s.Epsbc, 0.0);
    return true;
}

} // namespace

void EvaluateConcrete(const CSectionAnalyzer& model, CxLine& plane, CxFlcSolution& s)
{
    // The plane is stored before FindCompressedRange can change its slope, so StrainPlane keeps a
    // zero slope for a flat plane.
    s.StrainPlane = plane;
    // These are cleared first, so a plane that compresses no concrete leaves zero force, zero
    // lever arm and zero stress.
    s.Fbc = s.zbc = s.Epsbc = s.Sigbc = 0.0;
    CompressedRange range;
    if (!FindCompressedRange(model, plane, s, range))
        return;
    s.Sigbc = model.ConcreteLaw().Value(s.Epsbc);
    // A compressed part thinner than kMinCompressedHeight keeps its face stress but adds no force.
    if (range.high - range.low < kMinCompressedHeight)
        return;
    // Stress over the height: σ(z) = law(a + slope z), times the width b(z).
    CSectionAnalyzer::Workspace& work = model.Scratch();
    // The composed law goes into the model's shared workspace, which each evaluation overwrites.
    model.ConcreteLaw().ComposeInto(plane, work.stressOverHeight);
    const CxPolynomeCurve::ProductIntegrals force =
        work.stressOverHeight.IntegrateProduct(model.Width(), range.low, range.high, work.productBreaks);
    s.Fbc = force.integral;
    // zbc is the centroid of the concrete force; it stays 0 when that force vanishes.
    if (s.Fbc != 0.0)
        s.zbc = force.firstMoment / s.Fbc;
}

void EvaluateLayers(const CSectionAnalyzer& model, const CxLine& plane, CxFlcSolution& s)
{
    const auto& layers = model.Layers();
    s.EpsLayer.resize(layers.size());
    s.SigLayer.resize(layers.size());
    for (std::size_t j = 0; j < layers.size(); ++j) {
        s.EpsLayer[j] = plane.Value(layers[j].level);
        s.SigLayer[j] = layers[j].law.Value(s.EpsLayer[j]);
    }
}

double CarriedForce(const CSectionAnalyzer& model, const CxFlcSolution& s)
{
    double force = s.Fbc;
    const auto& layers = model.Layers();
    for (std::size_t j = 0; j < layers.size(); ++j)
        force += layers[j].area * s.SigLayer[j];
    return force;
}

double CarriedMoment(const CSectionAnalyzer& model, const CxFlcSolution& s, double zp)
{
    // The concrete force acts at zbc and each layer at its level; every lever arm is measured from
    // zp.
    double moment = (s.zbc - zp) * s.Fbc;
    const auto& layers = model.Layers();
    for (std::size_t j = 0; j < layers.size(); ++j)
        moment += (layers[j].level - zp) * layers[j].area * s.SigLayer[j];
    return moment;
}

CxMatrix EvaluatePlane(const CSectionAnalyzer& model, double strainBottom, double strainTop, double zp,
                       double targetN, double targetM, CxFlcSolution& s)
{
    CxLine plane;
    // The plane is fixed by the two fibre strains, the unknowns of the Newton solvers.
    plane.ThroughPoints(model.Bottom(), strainBottom, model.Top(), strainTop);
    EvaluateConcrete(model, plane, s);
    EvaluateLayers(model, plane, s);
    s.N = CarriedForce(model, s);
    s.M = CarriedMoment(model, s, zp);
    CxMatrix residual(2, 1);
    // The residual is the carried force or moment minus the target, the sign Newton's update
    // subtracts.
    residual(0, 0) = s.N - targetN;
    residual(1, 0) = s.M - targetM;
    return residual;
}

void FillSolution(const CSectionAnalyzer& model, CxFlcSolution& s)
{
    const double zb = model.Bottom();
    const double zt = model.Top();
    const CxLine& plane = s.StrainPlane;
    // The compressed height is clipped to the faces. Example: a positive slope with zNeutral 0.3,
    // zb 0 and zt 1 gives hComp 0.7.
    if (plane.b > 0.0 && zt > s.zNeutral)
        s.hComp = zt - std::max(zb, s.zNeutral);
    else if (plane.b < 0.0 && zb < s.zNeutral)
        s.hComp = std::min(zt, s.zNeutral) - zb;
    else if (plane.b == 0.0 && plane.a >= 0.0)
        s.hComp = zt - zb;
    else
        s.hComp = 0.0;

    const CxPolynomeCurve& law = model.ConcreteLaw();
    const double threshold = model.ConcreteThreshold();
    s.EpsBottom = plane.Value(zb);
    s.EpsTop = plane.Value(zt);
    // A face stress comes from the law only where the strain reaches the concrete threshold;
    // otherwise it is 0.
    s.SigBottom = s.EpsBottom >= threshold ? law.Value(s.EpsBottom) : 0.0;
    s.SigTop = s.EpsTop >= threshold ? law.Value(s.EpsTop) : 0.0;
    s.EpsMin = std::min(s.EpsBottom, s.EpsTop);
    // SigTensMin is the law's value at the least strain, and only when that strain is tensile.
    s.SigTensMin = s.EpsMin < 0.0 ? law.Value(s.EpsMin) : 0.0;
    s.zLayer.clear();
    for (const CSectionAnalyzer::Layer& layer : model.Layers())
        s.zLayer.push_back(layer.level);
}
