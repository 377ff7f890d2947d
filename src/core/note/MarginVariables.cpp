// The summary of the checks in the note.
#include "MarginVariables.h"

#include "CTemplateProcessor.h"
#include "engine/CheckMargins.h"
#include "project/CUnitTable.h"
#include "shell/Languages.h"

namespace {

// Printed for the name, value and limit of a check that has no governing item.
const std::string kDash = "-";

struct CheckSuffix {
    MarginCheck check;
    const char* suffix;
};

// Each suffix is appended to the names, e.g. "MarginValueELU". The four checks are added in this
// order.
constexpr CheckSuffix kChecks[] = {{MarginCheck::Service, "ELS"},
                                   {MarginCheck::Fundamental, "ELU"},
                                   {MarginCheck::Accidental, "ELUA"},
                                   {MarginCheck::Shear, "ELUT"}};

std::string Quantity(CheckMargins::Item item, double value)
{
    // Per-length items get "/m" after the formatted unit.
    return UnitOf(MarginUnitGroup(item)).Format(value, 0, true) + (MarginPerLength(item) ? "/m" : "");
}

void AddCheck(const CheckMargins& margins, const CheckSuffix& c, CTemplateProcessor& table)
{
    const std::string suffix = c.suffix;
    const std::optional<CheckMargins::Item> item = GoverningItem(margins, c.check);
    // Without a governing item a default Margin stands in, and its ratio and ok flag are still
    // written.
    const Margin margin = item ? margins[*item] : Margin();
    table.AddVariable("MarginName" + suffix, item ? GetText(MarginCaptionText(*item)) : kDash);
    table.AddVariable("MarginValue" + suffix, item ? Quantity(*item, margin.value) : kDash);
    table.AddVariable("MarginLimit" + suffix, item ? Quantity(*item, margin.limit) : kDash);
    table.AddVariable("MarginRatio" + suffix, FormatRatio(margin.ratio));
    // "1" unless the margin reports it is exceeded, for tests such as "bMarginOkELU=1".
    table.AddVariable("bMarginOk" + suffix, margin.Exceeded() ? "0" : "1");
}

} // namespace

void AddMarginVariables(const CProjectData& verified, CTemplateProcessor& table)
{
    const CheckMargins margins = ComputeCheckMargins(verified);
    for (const CheckSuffix& c : kChecks)
        AddCheck(margins, c, table);
    // The governing ratio over all the margins, added after the four checks.
    table.AddVariable("GoverningRatio", FormatRatio(margins.Governing()));
}
