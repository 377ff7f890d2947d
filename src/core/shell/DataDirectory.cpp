// Where the program's data files are.
#include "DataDirectory.h"

#include "base/FileHelpers.h"

#include <filesystem>

namespace {

// The seal of the data: a folder without it holds no data the start-up would accept.
constexpr const char* kDataMarker = "VAK.crc";

std::string WithSeparator(const std::filesystem::path& folder)
{
    std::string text = folder.string();
    if (!text.empty() && text.back() != std::filesystem::path::preferred_separator)
        text += std::filesystem::path::preferred_separator;
    return text;
}

bool HoldsData(const std::string& folder) { return FileExists(folder + kDataMarker); }

} // namespace

std::string DataDirectory(const std::string& executableDirectory)
{
    const std::string beside = WithSeparator(executableDirectory);
    if (HoldsData(beside))
        return beside;
    const std::filesystem::path shared = (std::filesystem::path(beside) / ".." / "share" / "vak").lexically_normal();
    const std::string installed = WithSeparator(shared);
    return HoldsData(installed) ? installed : beside;
}
