// File and path helpers: see FileHelpers.h.
#include "FileHelpers.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr const char* kSeparators = "\\/:";
#else
constexpr const char* kSeparators = "/";
#endif

// Index just after the last separator: where the file name starts.
std::size_t NameStart(const std::string& path)
{
    const std::size_t separator = path.find_last_of(kSeparators);
    return separator == std::string::npos ? 0 : separator + 1;
}

// Links followed before a save gives up, as the kernel's own limit on a path.
constexpr int kMaxLinkHops = 40;
constexpr const char* kTemporarySuffix = ".tmp";

FileWriteResult Failed(const std::error_code& error)
{
    return {false, error};
}

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

// The file a path finally names: a save through a link rewrites the link's target and
// keeps the link.
std::error_code FollowLinks(std::string& path)
{
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return {};
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            return error;
        path = (fs::path(path).parent_path() / target).string(); // an absolute target replaces
    }
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

// Only a regular file is replaced: a folder, a device or a pipe in the way is refused. A
// read-only file was made so on purpose: it is refused too. Its mode decides, not only the
// access check, since the superuser may write any file.
std::error_code CheckReplaceable(const std::string& path, const fs::file_status& status)
{
    if (fs::is_directory(status))
        return std::make_error_code(std::errc::is_a_directory);
    if (!fs::is_regular_file(status))
        return std::make_error_code(std::errc::operation_not_permitted);
    const fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((status.permissions() & writable) == fs::perms::none)
        return std::make_error_code(std::errc::permission_denied);
#ifndef _WIN32
    if (access(path.c_str(), W_OK) != 0)
        return LastError();
#endif
    return {};
}

#ifdef _WIN32
std::error_code WriteTemporary(const std::string& temporary, const std::string& bytes, const fs::perms* mode)
{
    std::error_code error;
    fs::remove(temporary, error);
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file)
        return std::make_error_code(std::errc::io_error);
    if (mode)
        fs::permissions(temporary, *mode, error);
    return error;
}

void SyncFolder(const std::string&) {}
#else
std::error_code WriteAll(int file, const std::string& bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = write(file, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return LastError();
        if (written == 0)
            return std::make_error_code(std::errc::io_error);
        done += static_cast<std::size_t>(written);
    }
    return {};
}

// Every byte, the mode of the file replaced, then the disk, so that the rename never
// exposes a partial file; the close is checked too, as some file systems report a failed
// write only there. A leftover of a save cut short is removed first, and a link planted
// under the temporary name is not followed.
std::error_code WriteTemporary(const std::string& temporary, const std::string& bytes, const fs::perms* mode)
{
    unlink(temporary.c_str());
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0)
        return LastError();
    std::error_code error = WriteAll(file, bytes);
    if (!error && mode && fchmod(file, static_cast<mode_t>(*mode)) != 0)
        error = LastError();
    if (!error && fsync(file) != 0)
        error = LastError();
    if (close(file) != 0 && !error)
        error = LastError();
    return error;
}

// The rename itself reaches the disk only with its folder; a folder that cannot be
// flushed still holds the renamed file, so this is done on a best-effort basis.
void SyncFolder(const std::string& path)
{
    const std::string folder = DirectoryOf(path);
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    fsync(handle);
    close(handle);
}
#endif

} // namespace

std::string SystemErrorWords(const std::error_code& error)
{
#ifdef __GLIBC__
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
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kSeparators) == std::string::npos;
}

std::string ReplaceExtension(const std::string& path, const std::string& extension)
{
    const std::string suffix = !extension.empty() && extension[0] == '.' ? extension : "." + extension;
    const std::size_t dot = path.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && dot >= NameStart(path);
    return (hasExtension ? path.substr(0, dot) : path) + suffix;
}

std::string DirectoryOf(const std::string& path)
{
    return path.substr(0, NameStart(path));
}

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    return ReadWholeFileWithError(path, bytes).ok;
}

namespace {

FileReadResult ReadFailed(std::errc error, std::uintmax_t size = 0)
{
    return {false, std::make_error_code(error), size};
}

// Opens a regular file for reading and gives its size; the stream is at its start.
FileReadResult OpenForReading(const std::string& path, std::ifstream& file)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found)
        return ReadFailed(std::errc::no_such_file_or_directory);
    if (error)
        return {false, error};
    if (fs::is_directory(status))
        return ReadFailed(std::errc::is_a_directory);
    // A device or a pipe could be read for ever.
    if (!fs::is_regular_file(status))
        return ReadFailed(std::errc::invalid_argument);
    errno = 0;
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
    if (opened.size > maxBytes)
        return ReadFailed(std::errc::file_too_large, opened.size);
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
    const std::size_t length = opened.size < count ? static_cast<std::size_t>(opened.size) : count;
    return ReadBytes(file, length, opened.size, bytes);
}

FileWriteResult WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    std::string target = path;
    if (const std::error_code error = FollowLinks(target))
        return Failed(error);
    std::error_code error;
    const fs::file_status old = fs::status(target, error);
    const bool replacing = fs::exists(old);
    if (replacing)
        if (const std::error_code refused = CheckReplaceable(target, old))
            return Failed(refused);
    const fs::perms mode = old.permissions() & fs::perms::mask;
    const std::string temporary = target + kTemporarySuffix;
    error = WriteTemporary(temporary, bytes, replacing ? &mode : nullptr);
    if (!error)
        fs::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return Failed(error);
    }
    SyncFolder(target);
    return {true, {}};
}
