// File and path helpers: see FileHelpers.h.
#include "FileHelpers.h"

#include "AtomicFileWriter.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

#ifndef _WIN32
#include <locale.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
// On Windows a backslash, a slash or a drive colon each ends the folder part, so "C:a.txt" has the
// file name "a.txt".
constexpr const char* kSeparators = "\\/:";
#else
constexpr const char* kSeparators = "/";
#endif

// Index just after the last separator: where the file name starts.
std::size_t NameStart(const std::string& path)
{
    // Example: "dir/a.txt" has its last separator at 3, so the name starts at 4; "a.txt" has none
    // and starts at 0.
    const std::size_t separator = path.find_last_of(kSeparators);
    return separator == std::string::npos ? 0 : separator + 1;
}

} // namespace

std::string SystemErrorWords(const std::error_code& error)
{
#ifdef __GLIBC__
    // Made once, on the first call, in the "C" locale so that the words never follow the user's
    // locale; when newlocale fails, the error code's own message is used.
    static const locale_t english = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (english)
        return strerror_l(error.value(), english);
#endif
    return error.message();
}

bool FileExists(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool IsPlainFileName(const std::string& name)
{
    // Any separator means a folder part, so "a/b" and, on Windows, "C:a" are refused.
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kSeparators) == std::string::npos;
}

std::string ReplaceExtension(const std::string& path, const std::string& extension)
{
    // "txt" and ".txt" both give the suffix ".txt".
    const std::string suffix = !extension.empty() && extension[0] == '.' ? extension : "." + extension;
    const std::size_t dot = path.find_last_of('.');
    // A dot before the name's start belongs to a folder: "dir.v2/file" has no extension and gives
    // "dir.v2/file.txt", while "a.b.c" gives "a.b.txt".
    const bool hasExtension = dot != std::string::npos && dot >= NameStart(path);
    return (hasExtension ? path.substr(0, dot) : path) + suffix;
}

std::string DirectoryOf(const std::string& path)
{
    // The separator is kept: "dir/a.txt" gives "dir/".
    return path.substr(0, NameStart(path));
}

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    // The reason of a failure is dropped; the output is only assigned after a full read, so it
    // stays unchanged on failure.
    return ReadWholeFileWithError(path, bytes).ok;
}

namespace {

FileReadResult ReadFailed(std::errc error, std::uintmax_t size = 0)
{
    // Size 0 for failures found before the file's size is known.
    return {false, std::make_error_code(error), size};
}

// Opens a regular file for reading and gives its size; the stream is at its start.
FileReadResult OpenForReading(const std::string& path, std::ifstream& file)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // The type is tested before error, so a missing file gives no_such_file_or_directory whether
    // or not status also set error.
    if (status.type() == fs::file_type::not_found)
        return ReadFailed(std::errc::no_such_file_or_directory);
    if (error)
        return {false, error};
    if (fs::is_directory(status))
        return ReadFailed(std::errc::is_a_directory);
    // A device or a pipe could be read for ever.
    if (!fs::is_regular_file(status))
        return ReadFailed(std::errc::invalid_argument);
    // Cleared so that a value left by an earlier call is not taken for this open's failure; a
    // stream need not set errno, hence the io_error fallback.
    errno = 0;
    // Opened at its end (ate), so tellg gives the size before seekg rewinds to the start.
    file.open(path, std::ios::binary | std::ios::ate);
    if (!file)
        return errno != 0 ? FileReadResult{false, std::error_code(errno, std::generic_category())}
                          : ReadFailed(std::errc::io_error);
    const std::streamoff size = static_cast<std::streamoff>(file.tellg());
    if (size < 0 || !file.seekg(0))
        return ReadFailed(std::errc::io_error);
    return {true, {}, static_cast<std::uintmax_t>(size)};
}

// Reads length bytes from the stream's position.
FileReadResult ReadBytes(std::ifstream& file, std::size_t length, std::uintmax_t size, std::string& bytes)
{
    try {
        // Read into a local string, so bytes is replaced only once every byte has arrived; an
        // allocation too large for memory throws here.
        std::string contents(length, '\0');
        if (!file.read(contents.data(), static_cast<std::streamsize>(length)))
            return ReadFailed(std::errc::io_error, size);
        bytes = std::move(contents);
    } catch (const std::exception&) { // a file too large for memory
        return ReadFailed(std::errc::not_enough_memory, size);
    }
    return {true, {}, size};
}

} // namespace

FileReadResult ReadWholeFileWithError(const std::string& path, std::string& bytes, std::uintmax_t maxBytes)
{
    std::ifstream file;
    const FileReadResult opened = OpenForReading(path, file);
    if (!opened)
        return opened;
    // Refused before any byte is read, with the size kept for the caller's message.
    if (opened.size > maxBytes)
        return ReadFailed(std::errc::file_too_large, opened.size);
    // Where size_t is narrower than uintmax_t, a size beyond it cannot be held in a string.
    if (opened.size > std::numeric_limits<std::size_t>::max())
        return ReadFailed(std::errc::not_enough_memory, opened.size);
    return ReadBytes(file, static_cast<std::size_t>(opened.size), opened.size, bytes);
}

FileReadResult ReadFileStart(const std::string& path, std::size_t count, std::string& bytes)
{
    std::ifstream file;
    const FileReadResult opened = OpenForReading(path, file);
    if (!opened)
        return opened;
    // The smaller of the size and count: a 10-byte file read with count 16 gives 10 bytes, while
    // the result still reports size 10.
    const std::size_t length = opened.size < count ? static_cast<std::size_t>(opened.size) : count;
    return ReadBytes(file, length, opened.size, bytes);
}

FileWriteResult WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    AtomicFileWriter writer;
    // Each step runs only after the previous one succeeded, so the first error is the one returned
    // and ok is true only when all three succeeded.
    std::error_code error = writer.Open(path);
    if (!error)
        error = writer.Write(bytes);
    if (!error)
        error = writer.Commit();
    return {!error, error};
}
