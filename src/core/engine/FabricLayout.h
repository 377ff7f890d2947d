// Rules that keep the fabric consistent with the section: the largest width, band height
// or offset each layer can have, the shear arrangements the geometry allows, and the
// length zf and stress SigmaFu that an arrangement gives the shear check.
#pragma once

#include <cstdint>
#include <vector>

class CProjectData;

// The dimensions of the fabric that are clamped to the section, in clamping order.
enum class FabricDimension { bAfi1, bAfi2, bAfi3, bAfs1, bAfs2, bAfs3, eAfi2, eAfs2 };

// The largest value of a dimension for the section (0 when the section leaves no room).
double FabricDimensionLimit(const CProjectData& project, FabricDimension dimension);
// Lowers the dimension to its limit when above it; true when it changed.
bool ClampFabricDimension(CProjectData& project, FabricDimension dimension);

// Arrangement codes run from 0 (no shear fabric) to 5.
constexpr std::uint8_t kArrangementCount = 6;

// The shear arrangements the section allows, in the order the page lists them; 0 (no
// shear fabric) first.
std::vector<std::uint8_t> AllowedArrangements(const CProjectData& project);

// zf and SigmaFu of the record's arrangement for its section shape; both 0 for no
// arrangement or one the shape does not have. SigmaFu follows the record's code: under
// Eurocode 2 a wrap, or a fabric continued through a flange, takes the fabric's design
// strength, and a band the stress its bond develops, never more than that strength.
struct ArrangementValues {
    double zf = 0.0;
    double SigmaFu = 0.0;
};
ArrangementValues ArrangementValuesOf(const CProjectData& project);

// Cross-section of a layer: plies x ply thickness x width, or strips x laminate thickness
// x strip width, doubled for the layers on both sides of the web (names "Afs1" .. "Afi1").
double FabricCrossSection(const CProjectData& project, std::uint16_t count, double width, bool bothSides);
// The thickness of a layer of count plies, or of count laminate strips side by side.
double LayerThickness(const CProjectData& project, std::uint16_t count);
// The width a layer bonds on a face: the band's, or count strips side by side.
double BondedWidth(const CProjectData& project, std::uint16_t count, double width);

// Whether an arrangement wraps the section or runs through its flanges, which a rigid
// laminate cannot: everything but no shear fabric (0) and bands on the side faces (3).
bool ArrangementWraps(std::uint8_t code);
