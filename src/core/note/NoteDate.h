// The date and time that the calculation note prints, in the pattern of its language.
#pragma once

#include <ctime>
#include <string>

// The local date and time of when, with the pattern of the current language (strftime
// fields, numeric ones only, so that no locale is involved); the language's text for an
// invalid date when when is zero or the system cannot convert it.
std::string FormatNoteDate(std::time_t when);
