// The user's strengthening systems on the command line.
#include "UserSystems.h"

#include "CliMessage.h"
#include "base/Cp1252.h"
#include "project/ReinforcementLibrary.h"
#include "shell/LibraryLoadText.h"
#include "shell/StringHelpers.h"
#include "shell/UserLibraryPath.h"

#include <ostream>

namespace {

// The message of a library file that cannot be used, as UTF-8. The path is in the file
// system's encoding, not Windows-1252: it goes in after the text is converted.
std::string LibraryFailure(const LibraryLoadResult& result, const std::string& path)
{
    return FillPlaceholders(CliCause(LibraryLoadText(result, "%s")), {path});
}

std::string KnownNames(const ReinforcementLibrary& library)
{
    std::string names;
    for (const ReinforcementSystem& system : library.Systems())
        names += (names.empty() ? "" : ", ") + Cp1252ToUtf8(system.name);
    return names;
}

// The library's spelling of a name typed in UTF-8; nullptr when Windows-1252 cannot hold
// it, so that no name matches through a "?".
const ReinforcementSystem* FindTyped(const ReinforcementLibrary& library, const std::string& name)
{
    const std::string cp1252 = Utf8ToCp1252(name);
    return Cp1252ToUtf8(cp1252) == name ? library.Find(cp1252) : nullptr;
}

} // namespace

bool ReadUserLibrary(ReinforcementLibrary& library, std::ostream& err)
{
    const std::string path = UserLibraryPath();
    if (path.empty()) {
        PrintCliMessage(err, kCliNoDataFolder);
        return true;
    }
    const LibraryLoadResult loaded = library.Load(path);
    if (!loaded)
        err << "vak-cli: " << LibraryFailure(loaded, path) << "\n";
    return static_cast<bool>(loaded);
}

bool ChooseSystem(const std::string& name, std::optional<ReinforcementSystem>& chosen, std::ostream& err)
{
    if (name.empty())
        return true;
    ReinforcementLibrary library;
    if (!ReadUserLibrary(library, err))
        return false;
    const ReinforcementSystem* system = FindTyped(library, name);
    if (!system) {
        PrintCliMessage(err, kCliUnknownSystem, {name, KnownNames(library)});
        return false;
    }
    chosen = *system;
    return true;
}
