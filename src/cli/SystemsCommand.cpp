// vak-cli systems.
#include "SystemsCommand.h"

#include "CliArguments.h"
#include "CliCommands.h"
#include "CliMessage.h"
#include "JsonReport.h"
#include "UserSystems.h"
#include "base/Cp1252.h"
#include "project/NumberFormat.h"
#include "project/ReinforcementLibrary.h"

#include <ostream>

namespace {

// Fifteen significant digits give back any value typed in decimals, without the binary
// tail of seventeen.
std::string Number(double value) { return FormatDouble("%.15lg", value); }

// Indents the field name by two spaces and pads it to 22 columns, so every value starts in the
// same column: "  SystemeEf" (11 characters) gets 11 blanks. A name over 20 characters would be
// cut by the resize.
std::string Row(const char* field, const std::string& value, const char* unit = "")
{
    std::string row = std::string("  ") + field;
    if (value.empty()) // no approval given: no blanks at the end of the line
        return row + "\n";
    row.resize(22, ' ');
    return row + value + (*unit ? std::string(" ") + unit : "") + "\n";
}

std::string SystemText(const ReinforcementSystem& s, bool builtIn)
{
    // Any kind other than laminate strips is worded as fabric plies. The row shows the kind's
    // number first, then those words.
    const long kind = s.kind == kLaminateStrips ? kCliLaminateStrips : kCliFabricPlies;
    // Names and approvals are held in Windows-1252 and converted here for the UTF-8 output. Only a
    // built-in system gets the marker after its name.
    return Cp1252ToUtf8(s.name) + (builtIn ? " (" + CliText(kCliBuiltIn) + ")" : "") + "\n"
           + Row("TypeRenfort", std::to_string(static_cast<int>(s.kind)) + " (" + CliText(kind) + ")")
           + Row("SystemeEf", Number(s.modulus), "MPa") + Row("SystemeEpaisseur", Number(s.thickness), "m")
           + Row("SystemeEpsFk", Number(s.ruptureStrain)) + Row("SystemeCoefAf", Number(s.ultimateFactor))
           + Row("SystemeSigmaElsMax", Number(s.serviceStressLimit), "MPa")
           + Row("SystemeTauMax", Number(s.interfaceStressLimit), "MPa")
           + Row("SystemeAncrage", Number(s.anchorageLength), "m") + Row("SystemeReference", Cp1252ToUtf8(s.approval));
}

nlohmann::ordered_json SystemsJson(const ReinforcementLibrary& library)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < library.Systems().size(); ++i) {
        nlohmann::ordered_json system = SystemJson(library.Systems()[i]);
        // IsBuiltIn is asked by index, so the flag follows the system's position in Systems().
        system["builtIn"] = ReinforcementLibrary::IsBuiltIn(i);
        list.push_back(std::move(system));
    }
    return list;
}

std::string SystemsText(const ReinforcementLibrary& library)
{
    std::string text;
    for (std::size_t i = 0; i < library.Systems().size(); ++i)
        text += (i == 0 ? "" : "\n") + SystemText(library.Systems()[i], ReinforcementLibrary::IsBuiltIn(i));
    return text;
}

} // namespace

int ListSystems(const CliArguments& a, std::ostream& out, std::ostream& err)
{
    ReinforcementLibrary library;
    // Without a data folder ReadUserLibrary still returns true, so the list is printed anyway.
    // Only an unusable library file stops the command here.
    if (!ReadUserLibrary(library, err))
        return kExitError;
    // The JSON is indented by two and given a closing newline; the text form already ends each row
    // with one.
    out << (a.json ? SystemsJson(library).dump(2) + "\n" : SystemsText(library));
    return kExitPassed;
}
