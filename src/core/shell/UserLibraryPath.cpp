// Where the user's strengthening systems are kept.
#include "UserLibraryPath.h"

#include <cstdlib>
#include <filesystem>

namespace {

constexpr const char* kApplicationFolder = "VAK";
constexpr const char* kLibraryFile = "systemes.ini";

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

} // namespace

std::string UserLibraryPath(const char* xdgDataHome, const char* home)
{
    std::filesystem::path dataHome;
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rule says.
    if (IsSet(xdgDataHome) && std::filesystem::path(xdgDataHome).is_absolute())
        dataHome = xdgDataHome;
    else if (IsSet(home))
        dataHome = std::filesystem::path(home) / ".local" / "share";
    else
        return {};
    return (dataHome / kApplicationFolder / kLibraryFile).string();
}

std::string UserLibraryPath() { return UserLibraryPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }
