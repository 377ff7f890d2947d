// Deriving a record after the command line has set its fields.
#include "DerivedOverrides.h"

#include "CliMessage.h"
#include "base/Cp1252.h"
#include "engine/DerivedValues.h"
#include "project/CProjectData.h"
#include "project/NumberFormat.h"
#include "project/ProjectFields.h"

#include <algorithm>
#include <variant>

namespace {

// The field name is the text before the first '='. Without one, npos makes it the whole
// assignment.
std::string FieldName(const std::string& assignment) { return assignment.substr(0, assignment.find('=')); }

// What a derived field follows, for the note that says it was replaced.
std::string DerivedFrom(const std::string& field)
{
    // ftj, zp and bn have their own reasons. Every other derived field is said to follow the shear
    // arrangement.
    if (field == "ftj")
        return CliText(kCliDerivedFromFc);
    if (field == "zp")
        return CliText(kCliDerivedAtCentroid);
    if (field == "bn")
        return CliText(kCliDerivedNetWidth);
    return CliText(kCliDerivedFromShear);
}

std::string ReplacedNote(const CProjectData& project, const std::string& field, bool withValue)
{
    const ProjectField* described = FindProjectField(field);
    // The value is read through the field's double member. Without it, the note names only the
    // field and its reason.
    if (withValue && described)
        return CliText(kCliDerivedReplacedBy,
                       {field, DerivedFrom(field),
                        FormatDouble("%.6lg", project.*std::get<double CProjectData::*>(described->member))});
    return CliText(kCliDerivedReplaced, {field, DerivedFrom(field)});
}

} // namespace

DerivationOutcome DeriveAfterOverrides(CProjectData& project, const std::vector<std::string>& assignments,
                                       bool withValues)
{
    // Field names are kept once each, in first-seen order, so "--set fc=30 --set fc=35" names fc
    // once.
    std::vector<std::string> named;
    for (const std::string& assignment : assignments)
        if (std::find(named.begin(), named.end(), FieldName(assignment)) == named.end())
            named.push_back(FieldName(assignment));
    DerivationOutcome outcome;
    for (const InputProblem& change : DeriveValues(project)) {
        const std::string text = Cp1252ToUtf8(DescribeInputProblem(change));
        // A change to a field the command line set is a refusal; the last such one is kept. Other
        // changes are only reported.
        if (std::find(named.begin(), named.end(), change.field) != named.end())
            outcome.refusal = text;
        else
            outcome.changed.push_back(text);
    }
    // A named field that is derived gets a note saying its set value was replaced.
    for (const std::string& field : named)
        if (IsDerivedField(project, field))
            outcome.replaced.push_back(ReplacedNote(project, field, withValues));
    return outcome;
}
