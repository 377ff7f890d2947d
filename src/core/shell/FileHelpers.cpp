// File and path helpers: see FileHelpers.h.
#include "FileHelpers.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

#ifdef _WIN32
// On Windows a drive colon also ends the folder part: in "C:note.rtf" the name starts at index 2.
constexpr const char* kSeparators = "\\/:";
#else
constexpr const char* kSeparators = "/";
#endif

// Index just after the last separator: where the file name starts.
std::size_t NameStart(const std::string& path)
{
    const std::size_t separator = path.find_last_of(kSeparators);
    // Example: "/a/b.c" has its last separator at 2, so the name starts at 3. "b.c" has none, so
    // it starts at 0.
    return separator == std::string::npos ? 0 : separator + 1;
}

std::string TemporarySibling(const std::string& path)
{
    // The random suffix makes it unlikely that two writes to one path share a temporary file.
    std::random_device random;
    return path + ".tmp" + std::to_string(random());
}

// The MIME types the program asks the desktop about.
const char* MimeTypeOf(const std::string& extension)
{
    return extension == "rtf" ? "application/rtf" : nullptr;
}

#ifdef _WIN32
bool HasDefaultApplication(const std::string& extension)
{
    HKEY key = nullptr;
    const std::string name = "." + extension;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, name.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}
#else
bool HasDefaultApplication(const std::string& extension)
{
    const char* mime = MimeTypeOf(extension);
    if (!mime)
        return false;
    // The command is built from the fixed table above only.
    const std::string command = std::string("xdg-mime query default ") + mime + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return false;
    char buffer[256];
    std::string answer;
    while (std::fgets(buffer, sizeof buffer, pipe))
        answer += buffer;
    const int status = pclose(pipe);
    return status == 0 && answer.find(".desktop") != std::string::npos;
}
#endif

} // namespace

bool FileExists(const std::string& path)
{
    std::error_code error;
    // The error_code overload makes a path that cannot be examined give false instead of throwing.
    return std::filesystem::is_regular_file(path, error);
}

std::string ReplaceExtension(const std::string& path, const std::string& extension)
{
    const std::string suffix = !extension.empty() && extension[0] == '.' ? extension : "." + extension;
    const std::size_t dot = path.find_last_of('.');
    // The dot only counts inside the file name. In "/a.b/c" the dot is at 2 and the name starts at
    // 5, so the result is "/a.b/c.ext". "x.tar.gz" with "zip" gives "x.tar.zip".
    const bool hasExtension = dot != std::string::npos && dot >= NameStart(path);
    return (hasExtension ? path.substr(0, dot) : path) + suffix;
}

std::string DirectoryOf(const std::string& path)
{
    // The separator is kept, so "dir/file" gives "dir/" and a bare name gives "".
    return path.substr(0, NameStart(path));
}

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    if (!FileExists(path))
        return false;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // The stream is opened at its end, so tellg gives the size. A failed open gives -1, which
    // returns false.
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (size < 0 || !file.seekg(0))
        return false;
    try {
        // Allocating an outsized string can throw, and the catch below turns that into false.
        std::string contents(static_cast<std::size_t>(size), '\0');
        if (!file.read(contents.data(), size))
            return false;
        // bytes is assigned only after a complete read, so on any failure the caller's string is
        // untouched.
        bytes = std::move(contents);
    } catch (const std::exception&) { // a file too large for memory
        return false;
    }
    return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    const std::string temporary = TemporarySibling(path);
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        // Checking flush makes a buffered write error show up before the rename can replace the
        // target.
        if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    // rename replaces an existing target. On failure the temporary is removed and the target stays
    // as it was.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool IsExtensionRegistered(const std::string& extension)
{
    const std::string name = !extension.empty() && extension[0] == '.' ? extension.substr(1) : extension;
    return !name.empty() && HasDefaultApplication(name);
}
