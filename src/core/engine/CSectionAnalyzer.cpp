// Section model builders: width, material laws, layers and strain limits.
#include "CSectionAnalyzer.h"

#include "project/CxLine.h"
#include "Eurocode2Concrete.h"
#include "SectionGeometry.h"
#include "ShellSort.h"
#include "project/CProjectData.h"

namespace {

// Levels closer than this to the previous kept level are merged by InsertLevel: 0.1 and 0.1 + 5e-9
// leave the single level 0.1.
constexpr double kLevelTolerance = 1e-8;
// Half width of the rounded corners of the smoothed ultimate steel law.
constexpr double kCornerHalfWidth = 0.00005;
// Slope (MPa per unit strain) of the nearly flat plateaus of the smoothed steel law.
constexpr double kPlateauSlope = 0.01;
// Ends of the smoothed steel law.
constexpr double kSmoothSteelEnd = 1e10;
// Upper strain limits of the fabric, which takes no compression worth limiting.
constexpr double kFabricServiceMaxStrain = 100000.0;
constexpr double kFabricUltimateMaxStrain = 100.0;

// The intercept y - slope·x puts the point (x, y) on the line: x = 2, y = 5, slope 1 gives
// intercept 3.
CxLine LineThrough(double x, double y, double slope)
{
    return CxLine(y - slope * x, slope);
}

// Every use here passes one more break than pieces; the size is the piece count, and the breaks
// and pieces are set in the order given.
CxPolynomeCurve Curve(std::initializer_list<double> breaks, std::initializer_list<CxPolynome> pieces)
{
    CxPolynomeCurve curve;
    curve.SetSize(static_cast<int>(pieces.size()));
    int i = 0;
    for (double x : breaks)
        curve.SetBreak(i++, x);
    i = 0;
    for (const CxPolynome& piece : pieces)
        curve.SetPiece(i++, piece);
    return curve;
}

// A law through the origin, stress = slope × strain, as the elastic concrete and steel take it.
CxPolynome Linear(double slope) { return CxPolynome::FromLine(CxLine(0.0, slope)); }

CxPolynome Constant(double value)
{
    CxPolynome p;
    p.SetCoefficients(value);
    return p;
}

// The service limits the model is built with, for the results of the verification or
// of the determination.
void WriteServiceLimits(CProjectData& p, ModelPurpose purpose)
{
    // The concrete limit and lower steel limit come from the record's design code; the upper steel
    // limit is fe itself.
    const DesignCode& code = DesignCodeOf(p);
    const double sigmaBc = code.ServiceConcreteLimit(p);
    const double sigmaSLim = code.ServiceSteelLimit(p);
    if (purpose == ModelPurpose::Verification) {
        // Verification writes the same limits into both the current and the before records;
        // determination has its own fields.
        for (ElsResult* record : {&p.Els, &p.ElsBefore}) {
            record->SigmabcMax = sigmaBc;
            record->SigmaAsMax = p.fe;
            record->SigmaAsMin = sigmaSLim;
        }
    } else {
        p.Determination.SigmabcMaxDet = sigmaBc;
        p.Determination.SigmaAsMaxDet = p.fe;
        p.Determination.SigmaAsMinDet = sigmaSLim;
    }
}

} // namespace

// The rupture strain and hardening branch are cached here because AddSteelEluSmooth and
// AddSteelEluPlain read them, so this must come before any ultimate steel layer; BuildFromRecord
// calls it first.
void CSectionAnalyzer::SetDesignCode(const DesignCode& code, const CProjectData& project)
{
    m_code = &code;
    m_rupture = code.SteelRuptureStrain(project).value;
    m_branch = code.SteelBranch(project);
}

void CSectionAnalyzer::SetWidth(CxPolynomeCurve width)
{
    m_width = std::move(width);
    // Marks the model as having a section; the workspace is refitted because the width's piece
    // count sizes the product breaks.
    m_hasSection = true;
    FitWorkspace();
}

void CSectionAnalyzer::SetRectangle(double b, double h) { SetWidth(RectangleWidth(b, h)); }

void CSectionAnalyzer::SetTSection(double b, double h, double bs, double hs)
{
    SetWidth(TSectionWidth(b, h, bs, hs));
}

void CSectionAnalyzer::SetISection(double b, double h, double bs, double hs, double bi, double hi)
{
    SetWidth(ISectionWidth(b, h, bs, hs, bi, hi));
}

// BuildFromRecord sets the width before this, so Bottom and Top are known; both fibres get the
// limit sigmaBc / Eb with no lower bound, e.g. 15 / 15000 = 0.001.
void CSectionAnalyzer::SetConcreteLawEls(double sigmaBc, double Eb)
{
    m_concreteLaw = Curve({-kUnbounded, kUnbounded}, {Linear(Eb)});
    m_concreteStrainMax = sigmaBc / Eb;
    m_limits.Add(Bottom(), CStrainLimitList::kNoLowerBound, m_concreteStrainMax);
    m_limits.Add(Top(), CStrainLimitList::kNoLowerBound, m_concreteStrainMax);
    FitWorkspace();
}

void CSectionAnalyzer::SetConcreteLawElu(const UltimateConcreteLaw& law)
{
    const double fbu = law.strength;
    const double eps2 = law.endStrain;
    const double epsBu = law.crushingStrain;
    // The rising branch from 0 to ε2 (its first piece reaches down to the tension the
    // concrete's threshold cuts off), then the plateau.
    const RisingBranch branch = ParabolaRisingBranch(fbu, eps2, law.exponent);
    // The curve's first break is replaced by -kUnbounded, so only knots 1 to rising are copied;
    // the plateau fbu then runs to +kUnbounded.
    const int rising = static_cast<int>(branch.pieces.size());
    m_concreteLaw.SetSize(rising + 1);
    m_concreteLaw.SetBreak(0, -kUnbounded);
    for (int i = 1; i <= rising; ++i)
        m_concreteLaw.SetBreak(i, branch.knots[static_cast<std::size_t>(i)]);
    m_concreteLaw.SetBreak(rising + 1, kUnbounded);
    for (int i = 0; i < rising; ++i)
        m_concreteLaw.SetPiece(i, branch.pieces[static_cast<std::size_t>(i)]);
    m_concreteLaw.SetPiece(rising, Constant(fbu));
    m_concreteStrainMax = epsBu;
    const double zb = Bottom();
    const double zt = Top();
    // The strain eps2 is reached at this depth from either face when the opposite face is at
    // epsBu: h = 0.5, eps2 = 0.002, epsBu = 0.0035 give about 0.2857.
    const double pivotDepth = (zt - zb) * eps2 / epsBu;
    m_limits.Add(zb, CStrainLimitList::kNoLowerBound, epsBu);
    m_limits.Add(zt, CStrainLimitList::kNoLowerBound, epsBu);
    m_limits.Add(zb + pivotDepth, CStrainLimitList::kNoLowerBound, eps2);
    m_limits.Add(zt - pivotDepth, CStrainLimitList::kNoLowerBound, eps2);
    FitWorkspace();
}

void CSectionAnalyzer::AddLayer(CxPolynomeCurve law, double level, double area, double minStrain,
                                double maxStrain)
{
    // Each layer adds its own strain limit and level; the workspace grows with the layer and limit
    // counts.
    m_layers.push_back({std::move(law), level, area, minStrain, maxStrain});
    m_limits.Add(level, minStrain, maxStrain);
    InsertLevel(level);
    FitWorkspace();
}

// The level is sorted in with the others, then any level within kLevelTolerance of the last kept
// one is dropped, so the levels stay ascending and distinct.
void CSectionAnalyzer::InsertLevel(double level)
{
    std::vector<double> sorted = m_levels;
    sorted.push_back(level);
    ShellSort(sorted);
    m_levels.clear();
    for (double z : sorted)
        if (m_levels.empty() || z - m_levels.back() >= kLevelTolerance)
            m_levels.push_back(z);
}

void CSectionAnalyzer::AddSteelEls(double level, double area, double sigmaSLim, double fe, double Es)
{
    AddLayer(Curve({-kUnbounded, kUnbounded}, {Linear(Es)}), level, area, sigmaSLim / Es, fe / Es);
}

// Five pieces: a plateau, a cubic corner, the elastic line, a corner, a plateau. Each corner spans
// 2d about ±epsY and matches value and slope at both ends. With fe = 500, gammaS = 1.15, Es =
// 200000: fsu ≈ 434.78, epsY ≈ 0.002174.
void CSectionAnalyzer::AddSteelEluSmooth(double level, double area, double fe, double gammaS, double Es)
{
    const double fsu = fe / gammaS;
    const double epsY = fsu / Es;
    const double rupture = m_rupture;
    const double d = kCornerHalfWidth;
    const std::optional<double> hardening = HardeningSlope(fsu, epsY);
    const double slope = hardening ? *hardening : kPlateauSlope;
    // A horizontal branch is nearly flat, reaching fsu at the rupture strain; a hardening
    // one starts at the yield point.
    const CxLine lowerPlateau = hardening ? LineThrough(-epsY, -fsu, slope) : LineThrough(-rupture, -fsu, slope);
    const CxLine upperPlateau = hardening ? LineThrough(epsY, fsu, slope) : LineThrough(rupture, fsu, slope);
    const CxPolynome lowerCorner =
        CxPolynome::Hermite(-epsY - d, lowerPlateau.Value(-epsY - d), slope, -epsY + d, Es * (-epsY + d), Es);
    // For a horizontal branch the end value equals the upper plateau's value at epsY + d, as that
    // plateau passes through (rupture, fsu) with slope kPlateauSlope.
    const CxPolynome upperCorner = CxPolynome::Hermite(
        epsY - d, Es * (epsY - d), Es, epsY + d,
        hardening ? upperPlateau.Value(epsY + d) : fsu - (rupture - epsY - d) * kPlateauSlope, slope);
    CxPolynomeCurve law = Curve({-kSmoothSteelEnd, -epsY - d, -epsY + d, epsY - d, epsY + d, kSmoothSteelEnd},
                                {CxPolynome::FromLine(lowerPlateau), lowerCorner, Linear(Es), upperCorner,
                                 CxPolynome::FromLine(upperPlateau)});
    // The strain limits are ±rupture whatever the branch.
    AddLayer(std::move(law), level, area, -rupture, rupture);
}

// A law with sharp corners at ±fsu / Es: beyond them either constant ±fsu or the hardening line
// through the yield point.
void CSectionAnalyzer::AddSteelEluPlain(double level, double area, double fe, double gammaS, double Es)
{
    const double fsu = fe / gammaS;
    const double epsY = fsu / Es;
    const std::optional<double> hardening = HardeningSlope(fsu, epsY);
    const CxPolynome below = hardening ? CxPolynome::FromLine(LineThrough(-epsY, -fsu, *hardening)) : Constant(-fsu);
    const CxPolynome above = hardening ? CxPolynome::FromLine(LineThrough(epsY, fsu, *hardening)) : Constant(fsu);
    CxPolynomeCurve law = Curve({-kUnbounded, -fsu / Es, fsu / Es, kUnbounded}, {below, Linear(Es), above});
    const double rupture = m_rupture;
    AddLayer(std::move(law), level, area, -rupture, rupture);
}

std::optional<double> CSectionAnalyzer::HardeningSlope(double fsu, double epsY) const
{
    const SteelHardening& branch = m_branch;
    if (branch.ratio == 1.0)
        return std::nullopt;
    return (branch.ratio - 1.0) * fsu / (branch.characteristicStrain - epsY);
}

void CSectionAnalyzer::AddFabricEls(double level, double area, double sigmaFLim, double Ef, double eps1)
{
    // σ = Ef (ε - ε1) below ε1; the fabric takes no compression.
    CxPolynomeCurve law = Curve({-kUnbounded, eps1, kUnbounded},
                                {CxPolynome::FromLine(CxLine(-Ef * eps1, Ef)), Constant(0.0)});
    // The lower strain limit is the strain at which the stress reaches sigmaFLim in magnitude
    // below eps1; the upper one barely limits.
    AddLayer(std::move(law), level, area, eps1 + sigmaFLim / Ef, kFabricServiceMaxStrain);
}

void CSectionAnalyzer::AddFabricElu(double level, double area, const FabricUltimateLaw& law, double bondingStrain,
                                    double Ef)
{
    // σ = Ef (ε − ε0) below ε0; the fabric takes no compression. Adding 0.0 makes the
    // intercept of a law without bonding strain +0, as the plain linear law's.
    const double intercept = -Ef * bondingStrain + 0.0;
    CxPolynomeCurve stress = Curve({-kUnbounded, bondingStrain, kUnbounded},
                                   {CxPolynome::FromLine(CxLine(intercept, Ef)), Constant(0.0)});
    // The area is divided by the approval's factor, and the fabric may stretch by its design
    // strain beyond the bonding strain: bonding 0 and design 0.01 give the limit -0.01.
    AddLayer(std::move(stress), level, area / law.areaFactor.value, bondingStrain - law.designStrain.value,
             kFabricUltimateMaxStrain);
}

// Like AddFabricElu, but one linear law over every strain, without the zero branch above the
// bonding strain.
void CSectionAnalyzer::AddFabricUnknown(double level, double area, const FabricUltimateLaw& law, double bondingStrain,
                                        double Ef)
{
    const CxLine stress(-Ef * bondingStrain + 0.0, Ef);
    AddLayer(Curve({-kUnbounded, kUnbounded}, {CxPolynome::FromLine(stress)}), level, area / law.areaFactor.value,
             bondingStrain - law.designStrain.value, kFabricUltimateMaxStrain);
}

void CSectionAnalyzer::BuildForState(CProjectData& project, LimitState state, ModelPurpose purpose)
{
    // Limits are written back only when a width existed and the state is Service.
    if (BuildFromRecord(project, state, purpose) && state == LimitState::Service)
        WriteServiceLimits(project, purpose);
}

bool CSectionAnalyzer::BuildFromRecord(const CProjectData& project, LimitState state, ModelPurpose purpose)
{
    // Without a width nothing is changed, not even the design code.
    std::optional<CxPolynomeCurve> width = SectionWidth(project);
    if (!width)
        return false;
    SetDesignCode(DesignCodeOf(project), project);
    SetWidth(std::move(*width));
    if (state == LimitState::Service)
        BuildService(project);
    else
        BuildUltimate(project, state, purpose);
    return true;
}

void CSectionAnalyzer::BuildService(const CProjectData& p)
{
    // The same steel limit serves every steel layer of the record.
    const double sigmaSLim = m_code->ServiceSteelLimit(p);
    SetConcreteLawEls(m_code->ServiceConcreteLimit(p), m_code->ServiceConcreteModulus(p));
    for (const SteelLayer& steel : p.SteelLayers)
        AddSteelEls(steel.level, steel.area, sigmaSLim, p.fe, CProjectData::Es);
}

void CSectionAnalyzer::BuildUltimate(const CProjectData& p, LimitState state, ModelPurpose purpose)
{
    // Every state other than Fundamental takes the accidental factors and law.
    const Situation situation = state == LimitState::Fundamental ? Situation::Fundamental : Situation::Accidental;
    const double gammaS = m_code->Factors(situation).steel.value;
    SetConcreteLawElu(m_code->ConcreteLaw(p, situation));
    for (const SteelLayer& steel : p.SteelLayers) {
        // Verification uses the smooth steel law, determination the plain one with sharp corners.
        if (purpose == ModelPurpose::Verification)
            AddSteelEluSmooth(steel.level, steel.area, p.fe, gammaS, CProjectData::Es);
        else
            AddSteelEluPlain(steel.level, steel.area, p.fe, gammaS, CProjectData::Es);
    }
}

// The product of the law and the width has at most one piece per breakpoint of either.
void CSectionAnalyzer::FitWorkspace()
{
    // Reserving after each change lets evaluations and pivot searches reuse these buffers instead
    // of allocating.
    m_workspace.stressOverHeight.Reserve(m_concreteLaw.PieceCount());
    m_workspace.productBreaks.reserve(static_cast<std::size_t>(m_concreteLaw.PieceCount() + m_width.PieceCount() + 2));
    m_workspace.boundaryPlane.EpsLayer.resize(m_layers.size());
    m_workspace.boundaryPlane.SigLayer.resize(m_layers.size());
    m_workspace.pivotCandidates.reserve(static_cast<std::size_t>(m_limits.Count()));
}
