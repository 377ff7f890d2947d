// The projects opened or saved last, newest first, kept with the user's settings. Paths
// are kept as the file system names them (its own encoding), never as project texts.
#pragma once

#include <string>
#include <vector>

class CSettingsStore;

constexpr std::size_t kMaxRecentFiles = 5;

// Puts path first, once, and keeps at most kMaxRecentFiles.
void AddRecentFile(std::vector<std::string>& files, const std::string& path);

std::vector<std::string> LoadRecentFiles(CSettingsStore& store);
// Writes them into the store (not to disk: the settings are saved as a whole).
void StoreRecentFiles(CSettingsStore& store, const std::vector<std::string>& files);
