// What a determination found, state by state, in the words and figures the command line
// reports.
#pragma once

#include <optional>

class CProjectData;
class CxFlcSolution;

// The outcome of one state in words: "area found", "no solution", ...
const char* DeterminationStatusName(unsigned status);
// The fabric area found for a state (m2), when its status says one was found.
std::optional<double> AreaFound(unsigned status, const CxFlcSolution& solution);
// Every state needs no fabric or found an area.
bool EveryStateDetermined(const CProjectData& project);
