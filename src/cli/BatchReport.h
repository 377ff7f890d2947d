// The rows of a batch, one per case: a JSON object on a line of its own (JSON Lines) or a
// line of a CSV table, with the same columns in both forms. A row starts with where its
// case came from ("file" or "line"), then "result" (passed, failed or error), the verdicts
// and governing figures of the strengthened section, in internal units, and "error".
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

class CProjectData;

enum class BatchCalculation { Verification, Determination };

// The columns of a batch's rows; origin names the first one.
std::vector<std::string> BatchColumns(const std::string& origin, BatchCalculation calculation);
// The verdicts and figures of a calculated case, added to a row that holds its origin.
void AddResults(nlohmann::ordered_json& row, const CProjectData& project, BatchCalculation calculation, bool passed);
// A case that could not be calculated: result "error" and what was wrong.
void AddError(nlohmann::ordered_json& row, const std::string& message);

std::string JsonLine(const nlohmann::ordered_json& row);
std::string CsvLine(const std::vector<std::string>& values);
// The row's values in column order; a column the row lacks is left empty.
std::string CsvLine(const nlohmann::ordered_json& row, const std::vector<std::string>& columns);
