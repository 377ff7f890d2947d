// The settings file: read into the store and into the program's settings. The store written
// back reads back and writes the same file again.
#include "FuzzSupport.h"

#include "project/CProjectData.h"
#include "shell/CSettingsStore.h"
#include "base/FileHelpers.h"
#include "shell/Settings.h"

#include <filesystem>

namespace {

std::string Rewritten(const std::string& path)
{
    CSettingsStore store(path);
    fuzz::Check(store.Load(), "a written settings file reads");
    fuzz::Check(store.Save().ok, "a settings file is written");
    std::string bytes;
    ReadWholeFile(path, bytes);
    return bytes;
}

// The settings name a working folder, which must never become the process's own.
void LoadIntoTheProgram(CSettingsStore& store)
{
    std::error_code ignored;
    const std::filesystem::path current = std::filesystem::current_path(ignored);
    CProjectData project;
    std::string lastFolder;
    LoadSettings(store, project, lastFolder);
    fuzz::Check(std::filesystem::current_path(ignored) == current, "loading the settings keeps the current folder");
    SaveSettings(store, project, lastFolder);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::WriteScratch("settings.reg", fuzz::Bytes(data, size));
    CSettingsStore store(path);
    if (!store.Load())
        return 0;
    LoadIntoTheProgram(store);
    const std::string first = Rewritten(path);
    fuzz::Check(Rewritten(path) == first, "a written settings file reads back the same");
    return 0;
}
