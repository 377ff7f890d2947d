// The results of a verification or a determination as JSON objects, every number in
// internal units with the precision that reads back to the same double, fields in the
// order of their records.
#pragma once

#include <nlohmann/json.hpp>

#include <vector>

class CProjectData;
class CxFlcSolution;
struct InputProblem;
struct ReinforcementSystem;

nlohmann::ordered_json SolutionJson(const CxFlcSolution& solution);
// The regulation of the record by its number and name, the Eurocode's parameters, and the
// code values the checks use.
nlohmann::ordered_json DesignCodeJson(const CProjectData& project);
// A strengthening system under the names of its project fields (SystemeNom, TypeRenfort,
// SystemeEf..., the rupture strain as SystemeEpsFk), in internal units.
nlohmann::ordered_json SystemJson(const ReinforcementSystem& system);
// The strengthening system the checks used is "System", beside "DesignCode".
// Every record, then the margins of the checks under keys ending in "Ratio", the largest
// as "GoverningRatio" (null when not computed).
nlohmann::ordered_json VerificationJson(const CProjectData& project);
nlohmann::ordered_json MarginsJson(const CProjectData& project);
nlohmann::ordered_json DeterminationJson(const CProjectData& project);
// Each problem of the plausibility check: its field and its message in the current language.
nlohmann::ordered_json InputProblemsJson(const std::vector<InputProblem>& problems);
