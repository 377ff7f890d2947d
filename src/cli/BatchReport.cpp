// The rows of a batch in JSON Lines and CSV.
#include "BatchReport.h"

#include "DeterminationSummary.h"
#include "JsonReport.h"
#include "engine/CheckVerdict.h"
#include "project/CProjectData.h"

#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

using json = nlohmann::ordered_json;

namespace {

// A bound of a moment range, when the range was obtained.
json Ranged(std::uint8_t done, double value) { return done ? json(value) : json(); }

json Optional(const std::optional<double>& value) { return value ? json(*value) : json(); }

// An area that the record marks as absent with a negative value.
json Area(double value) { return value < 0.0 ? json() : json(value); }

void AddService(json& row, const ElsResult& r)
{
    row["N2Els"] = r.N2Els;
    row["M2Els"] = r.M2Els;
    row["M2minEls"] = Ranged(r.bRange2Done, r.M2minEls);
    row["M2maxEls"] = Ranged(r.bRange2Done, r.M2maxEls);
}

// suffix: "" for the fundamental combination, "A" for the accidental one.
void AddUltimate(json& row, const EluResult& r, const std::string& suffix)
{
    row["NElu" + suffix] = r.NElu;
    row["MElu" + suffix] = r.MElu;
    row["MminElu" + suffix] = Ranged(r.bRangeDone, r.MminElu);
    row["MmaxElu" + suffix] = Ranged(r.bRangeDone, r.MmaxElu);
}

void AddVerification(json& row, const CProjectData& p)
{
    const std::pair<const char*, Check> checks[] = {{"ELS", Check::Service},
                                                    {"ELUFundamental", Check::Fundamental},
                                                    {"Shear", Check::Shear},
                                                    {"ELUAccidental", Check::Accidental}};
    for (const auto& [name, check] : checks)
        row[name] = CheckPassed(p, check);
    AddService(row, p.Els);
    AddUltimate(row, p.Elu, "");
    row["VElu"] = p.Elu.VElu;
    row["Afsf"] = Area(p.Elu.Afsf);
    row["AfsfLaid"] = Area(p.Elu.AfsfLaid);
    AddUltimate(row, p.EluA, "A");
    row.update(MarginsJson(p));
}

void AddDetermination(json& row, const CProjectData& p)
{
    const DeterminationResult& d = p.Determination;
    const std::tuple<const char*, const char*, unsigned, const CxFlcSolution&> states[] = {
        {"ELS", "AfEls", d.StatusDetEls, d.SolDetEls2},
        {"ELUFundamental", "AfElu", d.StatusDetElu, d.SolDetElu},
        {"ELUAccidental", "AfEluA", d.StatusDetEluA, d.SolDetEluA}};
    for (const auto& [name, area, status, solution] : states) {
        row[name] = DeterminationStatusName(status);
        row[area] = Optional(AreaFound(status, solution));
    }
    row["Af_max"] = Area(d.Af_max);
}

std::string CsvValue(const json& value)
{
    // A figure that is not a finite number is an empty cell, as a value not reached.
    if (value.is_null() || (value.is_number_float() && !std::isfinite(value.get<double>())))
        return {};
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// A value as a CSV field: in quotes, its quotes doubled, when it holds a separator.
std::string CsvField(const std::string& value)
{
    if (value.find_first_of(",\"\r\n") == std::string::npos)
        return value;
    std::string quoted = "\"";
    for (char c : value)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

} // namespace

// The columns are the keys that the row of a calculated case holds, whatever its figures.
std::vector<std::string> BatchColumns(const std::string& origin, BatchCalculation calculation)
{
    json row = {{origin, nullptr}};
    AddResults(row, CProjectData(), calculation, false);
    std::vector<std::string> columns;
    for (const auto& item : row.items())
        columns.push_back(item.key());
    columns.push_back("error");
    return columns;
}

void AddResults(json& row, const CProjectData& project, BatchCalculation calculation, bool passed)
{
    row["result"] = passed ? "passed" : "failed";
    if (calculation == BatchCalculation::Determination)
        AddDetermination(row, project);
    else
        AddVerification(row, project);
}

void AddError(json& row, const std::string& message)
{
    row["result"] = "error";
    row["error"] = message;
}

std::string JsonLine(const json& row)
{
    // A path or a value read from a table need not be valid UTF-8.
    return row.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

std::string CsvLine(const std::vector<std::string>& values)
{
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i)
        line += (i == 0 ? "" : ",") + CsvField(values[i]);
    return line + "\n";
}

std::string CsvLine(const json& row, const std::vector<std::string>& columns)
{
    std::vector<std::string> values;
    for (const std::string& column : columns)
        values.push_back(row.contains(column) ? CsvValue(row.at(column)) : std::string());
    return CsvLine(values);
}
