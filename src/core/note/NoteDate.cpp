// The date of the calculation note.
#include "NoteDate.h"

#include "shell/Languages.h"

namespace {

constexpr long kDatePatternText = 560;
constexpr long kInvalidDateText = 561;

} // namespace

std::string FormatNoteDate(std::time_t when)
{
    // Zero counts as no date; localtime also returns null for a time the system cannot convert.
    const std::tm* local = when != 0 ? std::localtime(&when) : nullptr;
    if (!local)
        return GetText(kInvalidDateText);
    char text[128] = "";
    const std::string pattern = GetText(kDatePatternText);
    // The length strftime returns bounds the string, and it is zero when the text does not fit.
    return std::string(text, std::strftime(text, sizeof text, pattern.c_str(), local));
}
