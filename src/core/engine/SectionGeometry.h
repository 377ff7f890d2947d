// Geometry of the concrete section and the layer lists, derived from the project record.
#pragma once

#include "CxPolynomeCurve.h"

#include <optional>

class CProjectData;

// Width b(z) over [0, h]: one constant piece per part of the section.
CxPolynomeCurve RectangleWidth(double b, double h);
// The rectangle when bs and hs are both 0, else web [0, h - hs] and flange [h - hs, h].
CxPolynomeCurve TSectionWidth(double b, double h, double bs, double hs);
// The T section when bi and hi are both 0, else lower flange, web and upper flange.
CxPolynomeCurve ISectionWidth(double b, double h, double bs, double hs, double bi, double hi);
// The width function of the record's shape; none for an unknown SectionType.
std::optional<CxPolynomeCurve> SectionWidth(const CProjectData& project);

// Level of the centroid, ∫ z b(z) dz / ∫ b(z) dz; 0 for an unknown shape or a section
// without area.
double ComputeCentroid(const CProjectData& project);
// Writes Asection, Ssection and Isection from their closed forms; needs zG.
void ComputeSectionProperties(CProjectData& project);
// Rebuild the lists of the steel layers with an area and the fabric layers with plies
// and a width (the flange layers of an I section only).
void BuildSteelLayers(CProjectData& project);
void BuildFabricLayers(CProjectData& project);
