// CSV and JSON forms of the interaction diagrams.
#include "DiagramReport.h"

#include "project/NumberFormat.h"

using json = nlohmann::ordered_json;

namespace {

// Any combination other than Fundamental is named "accidental", so the check column only ever
// holds these two names.
const char* CheckName(Combination combination)
{
    return combination == Combination::Fundamental ? "fundamental" : "accidental";
}

// A strengthened curve is "after" and any other is "before"; the load line uses "load" in the same
// column.
const char* StateName(const InteractionCurve& curve) { return curve.strengthened ? "after" : "before"; }

const char* LimitName(const PlanePivot& pivot) { return pivot.minimum ? "minimum" : "maximum"; }

// The pivot is nested as level, strain and the limit it turns about, matching the flat pivot_*
// columns of the CSV.
json PointJson(const DiagramPoint& point)
{
    return {{"N", point.N}, {"M", point.M},
            {"pivot", {{"level", point.pivot.level}, {"strain", point.pivot.strain}, {"limit", LimitName(point.pivot)}}},
            {"strainTop", point.strainTop}, {"strainBottom", point.strainBottom}};
}

json CurveJson(const InteractionCurve& curve)
{
    json points = json::array();
    for (const DiagramPoint& point : curve.points)
        points.push_back(PointJson(point));
    return {{"state", StateName(curve)}, {"passed", curve.passed}, {"points", points}};
}

// Enough digits to read back the same double.
std::string Number(double value) { return FormatDouble("%.17g", value); }

// The columns must stay in the order of the header written by DiagramsCsv; the index counts the
// point within its own curve from 0.
std::string CsvPoint(const InteractionDiagram& diagram, const InteractionCurve& curve, std::size_t index)
{
    const DiagramPoint& p = curve.points[index];
    return std::string(CheckName(diagram.combination)) + "," + StateName(curve) + "," + std::to_string(index) + "," +
           Number(p.N) + "," + Number(p.M) + "," + Number(p.pivot.level) + "," + Number(p.pivot.strain) + "," +
           LimitName(p.pivot) + "," + Number(p.strainTop) + "," + Number(p.strainBottom) + "," +
           (curve.passed ? "1" : "0") + "\n";
}

// A load line fills only check, N, M and passed: the index and the five plane columns stay empty,
// so each line still has eleven fields.
std::string CsvLoad(const InteractionDiagram& diagram)
{
    const LoadPoint& load = diagram.load;
    return std::string(CheckName(diagram.combination)) + ",load,," + Number(load.N) + "," + Number(load.M) +
           ",,,,,," + (load.passed ? "1" : "0") + "\n";
}

} // namespace

// Each diagram gives one object, with its load written once per check beside all of its curves.
json DiagramsJson(const std::vector<InteractionDiagram>& diagrams)
{
    json list = json::array();
    for (const InteractionDiagram& diagram : diagrams) {
        json curves = json::array();
        for (const InteractionCurve& curve : diagram.curves)
            curves.push_back(CurveJson(curve));
        list.push_back({{"check", CheckName(diagram.combination)},
                        {"load", {{"N", diagram.load.N}, {"M", diagram.load.M}, {"passed", diagram.load.passed}}},
                        {"curves", curves}});
    }
    return {{"diagrams", list}};
}

std::string DiagramsCsv(const std::vector<InteractionDiagram>& diagrams)
{
    // The header is written even when the list is empty, so no diagrams gives a text of the header
    // alone.
    std::string csv = "check,curve,index,N,M,pivot_level,pivot_strain,pivot_limit,strain_top,strain_bottom,passed\n";
    for (const InteractionDiagram& diagram : diagrams) {
        for (const InteractionCurve& curve : diagram.curves)
            for (std::size_t i = 0; i < curve.points.size(); ++i)
                csv += CsvPoint(diagram, curve, i);
        // The load line comes after every point of that diagram's curves, so each check's block
        // ends with its load.
        csv += CsvLoad(diagram);
    }
    return csv;
}
