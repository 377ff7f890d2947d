// Plausibility of a project record before any calculation. A project file or the
// command line can bring values that no input page would accept, or a geometry that
// cannot be built (a flange thicker than the beam, steel below the section); the
// engine would then give answers that look sound and are not. The check lists every
// problem it finds, each naming its field; the verification and the determination
// refuse a record that has any.
#pragma once

#include <limits>
#include <string>
#include <vector>

class CProjectData;
struct RangedField;

// The calculation the record is checked for: the verification ignores the level zAf,
// the determination ignores the fabric layers and the shear arrangement.
enum class CheckUse { Verification, Determination, Everything };

struct InputProblem {
    std::string field;                 // the record field at fault
    long textKey = 0;                  // language text saying what is wrong ("%s" for the field)
    const RangedField* range = nullptr; // the accepted range, for an out-of-range value
    // The largest length the field may take, for a fabric layer beyond its room (the
    // text's second "%s"); not a number otherwise.
    double limit = std::numeric_limits<double>::quiet_NaN();
};

std::vector<InputProblem> FindInputProblems(const CProjectData& project, CheckUse use);

// Where each fabric layer lies: Afs1, Afs2, Afs3, then Afi1, Afi2, Afi3.
enum class FabricLayerPlace { TopFace, TopBand, UnderTopFlange, BottomFace, BottomBand, OnBottomFlange };

// The geometric rules of the check, one per kind of layer, for whoever must show what lies
// off the section (the section drawing marks it). They take sound section dimensions.

// A steel level from the lower face up to the upper face.
bool SteelLevelOnSection(const CProjectData& project, double level);
// A fabric layer within the room the section gives it (FabricDimensionLimit: its face,
// the overhang for a flange layer, the side face of its part of the section beside the
// other band for a side band); its width and offset not negative.
bool FabricLayerOnSection(const CProjectData& project, FabricLayerPlace place);
// The level zAf of the fabric to determine, from the lower face up to the upper face.
bool FabricLevelOnSection(const CProjectData& project);
// The shape and the dimensions of the concrete section, and how they fit together, pass.
bool SectionDimensionsSound(const CProjectData& project);

// The problem in the current language, the range in the current display units:
// "hs: the flange is as thick as the section or thicker."
std::string DescribeInputProblem(const InputProblem& problem);
