// How far each check of a verified record stands from its limits: the governing quantity
// beside its limit and their ratio, 1 at the limit and above 1 beyond it. One function
// computes them for the results window, the note, the status bar, vak-cli and batch.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

class CProjectData;

// A quantity against the limit it must not pass. Not computed (every member not a number)
// when the check did not reach the quantity: a refused record, a plane not found.
struct Margin {
    double value = std::numeric_limits<double>::quiet_NaN();
    double limit = std::numeric_limits<double>::quiet_NaN();
    double ratio = std::numeric_limits<double>::quiet_NaN();

    bool Computed() const { return ratio == ratio; }
    // Beyond its limit; a ratio not computed is not "beyond", its check says why it failed.
    bool Exceeded() const { return Computed() && ratio > 1.0; }
};

// The margins of the checks, the worse of the two states when the section is checked
// before strengthening too.
struct CheckMargins {
    enum Item {
        kServiceConcrete,     // σbc against 0.6 fc, both phases
        kServiceSteel,        // the steel stress nearest its limit, in tension or compression
        kServiceFabric,       // the fabric's tension against its service limit
        kServiceMoment,       // M2 within the service moment range at N2
        kUltimateMoment,      // MElu within Mmin ... Mmax at NElu, fundamental
        kUltimateInterface,   // the largest interface stress against 2 MPa, fundamental
        kAccidentalMoment,
        kAccidentalInterface,
        kShearForce,          // V against Vb + Vs + the share of the fabric laid; VRd,max when the struts crush
        kShearFabricMaximum,  // Af/sf required against the arrangement's maximum
        kShearFabricLaid,     // Af/sf required against the fabric laid
        kItemCount
    };

    std::array<Margin, kItemCount> items;

    const Margin& operator[](Item item) const { return items[item]; }
    // The largest ratio computed; not a number when none was.
    double Governing() const;
};

// The key of an item in the JSON of vak-cli and in batch rows ("ElsSteelRatio").
const char* MarginKey(CheckMargins::Item item);
// The language text that names an item ("Contrainte des aciers").
long MarginCaptionText(CheckMargins::Item item);
// The unit group of an item's value and limit; Af/sf is an area per metre of beam.
int MarginUnitGroup(CheckMargins::Item item);
bool MarginPerLength(CheckMargins::Item item);

// The items of each check, in the order the results and the note list them.
enum class MarginCheck { Service, Fundamental, Accidental, Shear };
std::vector<CheckMargins::Item> MarginItems(MarginCheck check);
// The item of the check with the largest ratio computed; none when none was.
std::optional<CheckMargins::Item> GoverningItem(const CheckMargins& margins, MarginCheck check);

// The margins of a record after Verify.
CheckMargins ComputeCheckMargins(const CProjectData& verified);

// One quantity measured as the margins measure it, so that a table can mark the value
// beyond its limit. A value of the limit's sign against it:
Margin MarginAgainst(double value, double limit);
// a stress against the limit on its side (compression positive, tension negative; a zero
// limit means none on that side):
Margin StressMargin(double stress, double compressionLimit, double tensionLimit);
// a moment within the range resisted at its axial force:
Margin MomentMargin(double M, double Mmin, double Mmax);
// the one nearer its limit, a computed one before one that is not:
Margin WorseMargin(const Margin& a, const Margin& b);

// A ratio with two decimals ("0.87"); "> 100" for one of 100 or more, infinite included,
// which no one reads further; "-" when not computed.
std::string FormatRatio(double ratio);
