// The messages of vak-cli in the run's language: see CliMessage.h.
#include "CliMessage.h"

#include "base/Cp1252.h"
#include "shell/Languages.h"
#include "shell/StringHelpers.h"

#include <ostream>

std::string CliText(long key, const std::vector<std::string>& values)
{
    // Converted before it is filled: the values are UTF-8, the language files Windows-1252.
    return FillPlaceholders(Cp1252ToUtf8(GetText(key)), values);
}

void PrintCliMessage(std::ostream& err, long key, const std::vector<std::string>& values)
{
    err << "vak-cli: " << CliText(key, values) << "\n";
}

std::string CliCause(const std::string& text)
{
    return Cp1252ToUtf8(text);
}
