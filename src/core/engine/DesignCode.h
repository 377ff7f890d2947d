// The rules of a design code as data of the engine: the material laws and their strain
// limits, the partial factors of each situation, the service limits and how the fabric is
// treated. The checks, the determination, the diagrams, the strain profiles and the note
// read the code of the record, never a literal of their own.
#pragma once

#include <string>

class CProjectData;

enum class Situation { Fundamental, Accidental };

// A number of a code and where it comes from, so that the note can state both.
struct CodeValue {
    double value = 0.0;
    const char* source = "";
};

struct PartialFactors {
    CodeValue concrete; // γb, γc
    CodeValue steel;    // γs
};

// The parabola-rectangle law of the concrete at the ultimate state: σ rises from 0 as
// strength [1 − (1 − ε/end)^exponent] to the strength at the end strain, then stays there
// up to the crushing strain; a fully compressed section turns about the end strain at
// (1 − end / crushing) of the height from the more compressed fibre.
struct UltimateConcreteLaw {
    double strength = 0.0;       // fbu, fcd (MPa)
    double endStrain = 0.0;      // εbc2, εc2
    double crushingStrain = 0.0; // εbu, εcu2
    double exponent = 2.0;       // n: 2 is the parabola
};

// The steel beyond its design yield stress fyd: a branch that reaches hardening × fyd at
// the characteristic strain (a hardening of 1 is the horizontal branch), up to the
// rupture strain of the code.
struct SteelHardening {
    double ratio = 1.0;                // k
    double characteristicStrain = 0.0; // εuk; unused by a horizontal branch
};

// The fabric at the ultimate state: its force is Ef × (strain − bonding strain) × area /
// areaFactor in tension, nothing in compression, and it may stretch by designStrain
// beyond the bonding strain. The bonding strain is the strain the loads present at bonding
// leave at the fabric's level (the phase-1 service plane) when fromBondingStrain is set,
// else 0: the fabric then counts its strain from that of the concrete.
struct FabricUltimateLaw {
    CodeValue areaFactor;   // the partial factor on the area: BAEL's 1.25, else 1
    CodeValue designStrain; // εfu, εfd
    bool fromBondingStrain = false;
    bool followsThickness = false; // the design strain depends on the layer's thickness
};

// A layer of fabric as its code's limits see it: its total thickness (plies × ply) and its
// width over the width of the face it is glued on.
struct FabricLayerShape {
    double thickness = 0.0;
    double widthRatio = 1.0;
};

class DesignCode {
public:
    virtual ~DesignCode() = default;

    // The code's entry in the "Règlement" list.
    virtual std::string Name() const = 0;

    // Service state.
    virtual double TensileStrength(const CProjectData& p) const = 0;
    virtual double ServiceConcreteLimit(const CProjectData& p) const = 0;
    // Negative: a tensile limit.
    virtual double ServiceSteelLimit(const CProjectData& p) const = 0;
    // Es over the modular ratio.
    virtual double ServiceConcreteModulus(const CProjectData& p) const = 0;
    // Negative: the fabric's tensile stress limit.
    virtual CodeValue FabricServiceLimit(const CProjectData& p) const = 0;

    // Ultimate state.
    virtual PartialFactors Factors(Situation situation) const = 0;
    virtual UltimateConcreteLaw ConcreteLaw(const CProjectData& p, Situation situation) const = 0;
    // The strain at which the steel breaks, in tension and compression alike.
    virtual CodeValue SteelRuptureStrain(const CProjectData& p) const = 0;
    virtual SteelHardening SteelBranch(const CProjectData& p) const = 0;
    virtual FabricUltimateLaw FabricUltimate(const CProjectData& p, const FabricLayerShape& layer) const = 0;
    // Whether the bond of the fabric is also checked by its interface stress.
    virtual bool ChecksInterfaceStress(const CProjectData& p) const = 0;
    // The partial factor of the shear reinforcement.
    virtual CodeValue ShearSteelFactor(const CProjectData& p) const = 0;
};

// The code of a choice of the "Reglement" field; BAEL for an unknown one.
const DesignCode& DesignCodeFor(unsigned choice);
// The code the record is checked under.
const DesignCode& DesignCodeOf(const CProjectData& project);
