// Setting fields of the project record from the command line.
#include "FieldOverride.h"

#include "CliMessage.h"
#include "project/CProjectData.h"
#include "project/InputRanges.h"
#include "project/ProjectFields.h"
#include "base/Cp1252.h"
#include "shell/TypedNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// from_chars reads the whole text in base 10, so an empty text, a leading plus or blank, trailing
// characters, overflow, or a value outside low..high all fail.
bool ReadInteger(const std::string& text, long long low, long long high, long long& value)
{
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(text.data(), last, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == last && value >= low && value <= high;
}

bool ReadBoolean(const std::string& text, bool& value)
{
    // Only these four spellings are accepted, case-sensitive; "TRUE" or "yes" fail and leave value
    // untouched.
    if (text != "0" && text != "1" && text != "true" && text != "false")
        return false;
    value = text == "1" || text == "true";
    return true;
}

template <typename Integer>
bool SetInteger(CProjectData& p, Integer CProjectData::*member, const std::string& text)
{
    long long value = 0;
    // The range is checked against the member's own type before narrowing, so "300" is refused for
    // a uint8_t member instead of being stored as 44.
    if (!ReadInteger(text, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max(), value))
        return false;
    p.*member = static_cast<Integer>(value);
    return true;
}

bool SetValue(CProjectData& p, const ProjectField::Member& member, const std::string& text)
{
    // Each member type is tried in turn; a number is stored only when it reads as a finite value,
    // so inf or nan are refused.
    if (const auto* number = std::get_if<double CProjectData::*>(&member)) {
        double value = 0.0;
        if (text.empty() || !ReadPlainNumber(text, value) || !std::isfinite(value))
            return false;
        p.*(*number) = value;
        return true;
    }
    if (const auto* flag = std::get_if<bool CProjectData::*>(&member))
        return ReadBoolean(text, p.*(*flag));
    if (const auto* text32 = std::get_if<std::string CProjectData::*>(&member)) {
        // Text fields are stored in CP1252; any limit on their length was already checked by
        // ApplyOverride before this point.
        p.*(*text32) = Utf8ToCp1252(text);
        return true;
    }
    if (const auto* whole = std::get_if<std::int32_t CProjectData::*>(&member))
        return SetInteger(p, *whole, text);
    if (const auto* byte = std::get_if<std::uint8_t CProjectData::*>(&member))
        return SetInteger(p, *byte, text);
    // The member is taken to be uint16_t here; std::get would throw if it held none of the types
    // tried above.
    return SetInteger(p, std::get<std::uint16_t CProjectData::*>(member), text);
}

} // namespace

bool ApplyOverride(CProjectData& project, const std::string& assignment, std::string& error)
{
    // Only the first '=' splits, so "Name=a=b" gives Name the value "a=b"; an empty value is still
    // passed on to the field's reader.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) {
        error = CliText(kCliSetNeedsEquals, {assignment});
        return false;
    }
    const std::string name = assignment.substr(0, equals);
    const std::string value = assignment.substr(equals + 1);
    const ProjectField* field = FindProjectField(name);
    if (!field) {
        error = CliText(kCliUnknownField, {name});
        return false;
    }
    // The program's field would not take the whole text: it is refused, never cut.
    const std::size_t longest = TextLengthLimit(name);
    // The length is measured in the stored CP1252 form; a limit of 0 means the field has no limit
    // and the check is skipped.
    if (longest > 0 && Utf8ToCp1252(value).size() > longest) {
        error = CliText(kCliTextTooLong, {name, std::to_string(longest)});
        return false;
    }
    // Every refusal happens before or inside SetValue, which writes only on success, so a false
    // return leaves the record unchanged.
    if (!SetValue(project, field->member, value)) {
        error = CliText(kCliUnreadableValue, {value, name});
        return false;
    }
    return true;
}
