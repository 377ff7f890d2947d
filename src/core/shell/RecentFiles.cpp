// The list of recent projects in the settings.
#include "RecentFiles.h"

#include "CRegistryKey.h"
#include "shell/ProgramVersion.h"

#include <algorithm>

namespace {

const char* const kRecentKey = "Recent";

// The names are one-based: index 0 gives "File1" and index 4 gives "File5".
std::string EntryName(std::size_t index) { return "File" + std::to_string(index + 1); }

} // namespace

void AddRecentFile(std::vector<std::string>& files, const std::string& path)
{
    // Every earlier copy of the path is dropped before it goes to the front, so it appears once;
    // adding B to [A, B, C] gives [B, A, C].
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    if (files.size() > kMaxRecentFiles)
        files.resize(kMaxRecentFiles);
}

std::vector<std::string> LoadRecentFiles(CSettingsStore& store)
{
    std::vector<std::string> files;
    CRegistryKey key(store);
    // A missing settings root or "Recent" key gives an empty list.
    if (!key.OpenPath(kSettingsRoot) || !key.OpenSubkey(kRecentKey))
        return files;
    for (std::size_t i = 0; i < kMaxRecentFiles; ++i) {
        std::string path;
        // Unreadable or empty entries are skipped, so gaps between slots close up.
        if (key.ReadString(EntryName(i), path) && !path.empty())
            files.push_back(path);
    }
    return files;
}

void StoreRecentFiles(CSettingsStore& store, const std::vector<std::string>& files)
{
    CRegistryKey key(store);
    key.CreatePath(kSettingsRoot);
    key.CreateSubkey(kRecentKey);
    // Every slot is written, and those past the list get an empty string, so a shorter list leaves
    // no stale entry; loading skips those empties.
    for (std::size_t i = 0; i < kMaxRecentFiles; ++i)
        key.WriteString(EntryName(i), i < files.size() ? files[i] : std::string());
}
