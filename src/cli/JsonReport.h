// The results of a verification or a determination as JSON objects, every number in
// internal units with the precision that reads back to the same double, fields in the
// order of their records.
#pragma once

#include <nlohmann/json.hpp>

class CProjectData;
class CxFlcSolution;

nlohmann::ordered_json SolutionJson(const CxFlcSolution& solution);
nlohmann::ordered_json VerificationJson(const CProjectData& project);
nlohmann::ordered_json DeterminationJson(const CProjectData& project);
