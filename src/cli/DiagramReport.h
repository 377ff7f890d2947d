// The interaction diagrams of vak-cli diagram as CSV or JSON: every point of each boundary
// (N, M, the strain limit its plane turns about, the strains of the top and bottom
// fibres) and the factored load of each check, in internal units with the precision that
// reads back to the same double.
#pragma once

#include "engine/InteractionDiagram.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// One object per check: its name, its load, and its curves with their points.
nlohmann::ordered_json DiagramsJson(const std::vector<InteractionDiagram>& diagrams);
// A header line, then one line per point and one per load:
// check,curve,index,N,M,pivot_level,pivot_strain,pivot_limit,strain_top,strain_bottom,passed
// where curve is "after", "before" or "load"; a load line leaves the plane's columns empty.
std::string DiagramsCsv(const std::vector<InteractionDiagram>& diagrams);
