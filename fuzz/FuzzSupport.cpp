// What the fuzz targets share: see FuzzSupport.h.
#include "FuzzSupport.h"

#include "base/FileHelpers.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace fuzz {

namespace {

// When /dev/shm is a directory it is used; otherwise the system's temporary folder. Errors go to
// the error_code, so on failure temp_directory_path gives an empty path, and the pattern becomes
// the relative "vak-fuzz-XXXXXX".
fs::path TemporaryRoot()
{
    std::error_code error;
    const fs::path memory = "/dev/shm";
    if (fs::is_directory(memory, error))
        return memory;
    return fs::temp_directory_path(error);
}

// Registered with atexit; a removal that fails is ignored, so the exit goes on.
void RemoveScratchFolder()
{
    std::error_code ignored;
    fs::remove_all(ScratchFolder(), ignored);
}

} // namespace

// Never destroyed: the removal at exit still needs the name.
const std::string& ScratchFolder()
{
    // The lambda runs only on the first call, so the folder is created and its removal registered
    // once per process. mkdtemp replaces the X's in place, which is why the pattern's own buffer
    // is passed.
    static const std::string* const folder = [] {
        std::string pattern = (TemporaryRoot() / "vak-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("vak fuzz: cannot create a scratch folder");
            std::abort();
        }
        auto* path = new std::string(pattern + "/");
        std::atexit(RemoveScratchFolder);
        return path;
    }();
    return *folder;
}

// "wb" truncates any earlier file of that name. Failure to open, write all bytes or close aborts.
std::string WriteScratch(const std::string& name, const std::string& bytes)
{
    const std::string path = ScratchFolder() + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // The write's result is kept before fclose, so the file is closed even after a short write.
    const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (!file || std::fclose(file) != 0 || !written) {
        std::perror(("vak fuzz: cannot write " + path).c_str());
        std::abort();
    }
    return path;
}

// A path that does not exist is no error; the path is returned either way, and callers create it
// again as they need.
std::string ClearScratch(const std::string& name)
{
    const std::string path = ScratchFolder() + name;
    std::error_code ignored;
    fs::remove_all(path, ignored);
    return path;
}

std::vector<std::string> SplitAtNul(const std::string& bytes)
{
    // It starts with one empty part, so an empty input gives one empty part and "a\0" gives "a"
    // and "".
    std::vector<std::string> parts(1);
    for (char c : bytes) {
        if (c == '\0')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

void Check(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "vak fuzz: property broken: %s\n", property);
    std::abort();
}

} // namespace fuzz
