// The mechanical model of one check of the section: the width over the height, the
// concrete law, the steel and fabric layers with their laws, and the strain limits that
// every admissible strain plane respects. A fresh model is built for every check and
// phase, solved, read and discarded.
//
// Conventions (engine-wide): compression positive; levels z upward from the bottom fibre;
// laws give stress (MPa) as a piecewise polynomial of strain; areas in m².
#pragma once

#include "Bael99Code.h"
#include "MaterialLaws.h"
#include "CStrainLimitList.h"
#include "CxPolynomeCurve.h"
#include "project/CxFlcSolution.h"

#include <optional>
#include <vector>

class CProjectData;

// Limit states a model is built for.
enum class LimitState { Service = 1, Fundamental = 2, Accidental = 4 };
// The verification uses the smoothed ultimate steel law and fills the service limits
// of its records; the determination uses the plain law and its own limit fields.
enum class ModelPurpose { Verification, Determination };

class CSectionAnalyzer {
public:
    // Stands for an unbounded end of a law.
    static constexpr double kUnbounded = 1e100;

    struct Layer {
        CxPolynomeCurve law;
        double level = 0.0;
        double area = 0.0; // effective area
        double minStrain = 0.0;
        double maxStrain = 0.0;
    };

    void SetRectangle(double b, double h);
    void SetTSection(double b, double h, double bs, double hs);
    void SetISection(double b, double h, double bs, double hs, double bi, double hi);

    // Linear concrete σ = Eb ε, limited to σbc / Eb at both fibres.
    void SetConcreteLawEls(double sigmaBc, double Eb);
    // Parabola-rectangle concrete up to its strength, crushing at its crushing strain at
    // both fibres and limited to its end strain at (1 − end / crushing) of the height from
    // the more compressed fibre.
    void SetConcreteLawElu(const UltimateConcreteLaw& law);

    // The code whose laws the layers added next take, with the record's choices (the
    // record's code, when built from one).
    void SetDesignCode(const DesignCode& code, const CProjectData& project);

    void AddSteelEls(double level, double area, double sigmaSLim, double fe, double Es);
    void AddSteelEluSmooth(double level, double area, double fe, double gammaS, double Es);
    void AddSteelEluPlain(double level, double area, double fe, double gammaS, double Es);
    // Fabric glued on a section strained by eps1 at its level: it only sees the added strain.
    void AddFabricEls(double level, double area, double sigmaFLim, double Ef, double eps1);
    // Fabric at the ultimate state under its code's law, glued on a section strained by
    // bondingStrain at its level (0 when the law counts from the concrete's strain).
    void AddFabricElu(double level, double area, const FabricUltimateLaw& law, double bondingStrain, double Ef);
    // Fabric whose area a determination looks for: linear in tension and compression,
    // from the strain at bonding.
    void AddFabricUnknown(double level, double area, const FabricUltimateLaw& law, double bondingStrain, double Ef);

    // Width function by SectionType, then concrete and steel for the state. Fabric is
    // never added here; layers added before keep their places at the front. An unknown
    // SectionType builds nothing.
    void BuildForState(CProjectData& project, LimitState state, ModelPurpose purpose);
    // The same model from a record that is only read: the service limits are not written
    // into it. False, and nothing built, for an unknown SectionType.
    bool BuildFromRecord(const CProjectData& project, LimitState state, ModelPurpose purpose);

    bool HasSection() const { return m_hasSection; }
    const CxPolynomeCurve& Width() const { return m_width; }
    double Bottom() const { return m_width.First(); }
    double Top() const { return m_width.Last(); }
    const CxPolynomeCurve& ConcreteLaw() const { return m_concreteLaw; }
    double ConcreteThreshold() const { return 0.0; }
    double ConcreteStrainMin() const { return 0.0; }
    double ConcreteStrainMax() const { return m_concreteStrainMax; }
    const std::vector<Layer>& Layers() const { return m_layers; }
    // The determination varies the area of its fabric layer.
    void SetLayerArea(int i, double area) { m_layers[static_cast<std::size_t>(i)].area = area; }
    const CStrainLimitList& Limits() const { return m_limits; }
    // Distinct layer levels, ascending.
    const std::vector<double>& Levels() const { return m_levels; }
    int EdgeSubdivisions() const { return 0; }

    // A plane (intercept, slope) through a pivot that reaches the limit of an entry of the
    // strain limits; plain numbers, so that ordering them moves bytes only.
    struct PivotCandidate {
        double intercept = 0.0;
        double slope = 0.0;
        int entry = 0;
    };
    // Room that the evaluations of strain planes reuse, sized when the model is built, so
    // that solving allocates nothing per plane. A model serves one thread at a time.
    struct Workspace {
        CxPolynomeCurve stressOverHeight; // the concrete law as a function of the level
        std::vector<double> productBreaks; // the breakpoints of that law times the width
        CxFlcSolution boundaryPlane;      // the planes a moment range walks through
        std::vector<PivotCandidate> pivotCandidates; // the planes a pivot plane is chosen from
    };
    Workspace& Scratch() const { return m_workspace; }

private:
    void SetWidth(CxPolynomeCurve width);
    void AddLayer(CxPolynomeCurve law, double level, double area, double minStrain, double maxStrain);
    void InsertLevel(double level);
    void FitWorkspace();
    void BuildService(const CProjectData& project);
    // The slope of the code's inclined steel branch past the yield point; none for a
    // horizontal branch.
    std::optional<double> HardeningSlope(double fsu, double epsY) const;
    void BuildUltimate(const CProjectData& project, LimitState state, ModelPurpose purpose);

    // The code whose laws and limits the model takes: the record's, once built from one.
    const DesignCode* m_code = &Bael99();
    // The steel's rupture strain and branch past fyd under the code and the record.
    double m_rupture = Material::kSteelRuptureStrain;
    SteelHardening m_branch;
    bool m_hasSection = false;
    CxPolynomeCurve m_width;
    CxPolynomeCurve m_concreteLaw;
    double m_concreteStrainMax = 0.0;
    std::vector<Layer> m_layers;
    CStrainLimitList m_limits;
    std::vector<double> m_levels;
    mutable Workspace m_workspace;
};
