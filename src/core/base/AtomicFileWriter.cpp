// Writing a file so that its old contents stay whole: see AtomicFileWriter.h.
#include "AtomicFileWriter.h"

#include "FileHelpers.h"

#include <cerrno>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Links followed before a save gives up, as the kernel's own limit on a path.
constexpr int kMaxLinkHops = 40;
// Names tried before a folder full of look-alikes is given up on.
constexpr int kNameAttempts = 100;
// Bytes gathered before they go to the file: a batch writes millions of short rows.
constexpr std::size_t kBufferSize = 1 << 16;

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
std::error_code CheckReplaceable(const std::string& path, const struct stat& old)
{
    if (S_ISDIR(old.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(old.st_mode))
        return std::make_error_code(std::errc::operation_not_permitted);
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return std::make_error_code(std::errc::permission_denied);
    if (access(path.c_str(), W_OK) != 0)
        return LastError();
    return {};
}

std::string RandomLetters()
{
    static thread_local std::mt19937_64 generator{std::random_device{}() ^ static_cast<std::uint64_t>(getpid())};
    const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string text(6, ' ');
    for (char& c : text)
        c = letters[generator() % (sizeof letters - 1)];
    return text;
}

// A file of a new name beside base ("NAME.x7k2q9.tmp"), created by this call and no
// other: an existing file, or a link planted under the name, is never opened.
int CreateBeside(const std::string& base, mode_t mode, std::string& name, std::error_code& error)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = base + "." + RandomLetters() + ".tmp";
        const int file = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (file >= 0)
            return file;
        if (errno != EEXIST) {
            error = LastError();
            return -1;
        }
    }
    error = std::make_error_code(std::errc::file_exists);
    return -1;
}

// The old file's mode, and its owner when the superuser saves someone else's file, set
// before a byte is written: the owner first, since changing it may clear the mode's
// special bits.
std::error_code TakeOwnerAndMode(int file, const struct stat& old)
{
    if (geteuid() == 0 && fchown(file, old.st_uid, old.st_gid) != 0)
        return LastError();
    if (fchmod(file, old.st_mode & 07777) != 0)
        return LastError();
    return {};
}

std::error_code WriteAll(int file, const char* bytes, std::size_t size)
{
    for (std::size_t done = 0; done < size;) {
        const ssize_t written = write(file, bytes + done, size - done);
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

// Every byte of from, from its start, over the start of to, which is cut to their length
// and flushed to the disk.
std::error_code CopyContents(int from, int to)
{
    if (lseek(from, 0, SEEK_SET) != 0 || lseek(to, 0, SEEK_SET) != 0)
        return LastError();
    char chunk[kBufferSize];
    off_t length = 0;
    for (;;) {
        const ssize_t got = read(from, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return LastError();
        if (got == 0)
            break;
        if (const std::error_code error = WriteAll(to, chunk, static_cast<std::size_t>(got)))
            return error;
        length += got;
    }
    if (ftruncate(to, length) != 0 || fsync(to) != 0)
        return LastError();
    return {};
}

std::error_code CloseChecked(int file)
{
    // Some file systems report a failed write only when the file is closed.
    return close(file) != 0 ? LastError() : std::error_code();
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

// Rewrites a file that has other hard links in place, so that they all see the new
// contents. Its old contents are first copied aside, flushed, and copied back if the
// rewrite fails; if even that fails, the copy stays, as it is the only whole one.
std::error_code RewriteInPlace(const std::string& target, int contents, const struct stat& old)
{
    const int file = open(target.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0)
        return LastError();
    std::string asideName;
    std::error_code error;
    const int aside = CreateBeside(target, S_IRUSR | S_IWUSR, asideName, error);
    if (aside >= 0) {
        error = TakeOwnerAndMode(aside, old);
        if (!error)
            error = CopyContents(file, aside);
        if (!error) {
            error = CopyContents(contents, file);
            if (error && CopyContents(aside, file))
                asideName.clear(); // the old contents live only there now
        }
        close(aside);
        if (!asideName.empty())
            unlink(asideName.c_str());
    }
    const std::error_code closed = CloseChecked(file);
    return error ? error : closed;
}

} // namespace

AtomicFileWriter::~AtomicFileWriter()
{
    Abandon();
}

std::error_code AtomicFileWriter::Open(const std::string& path)
{
    Abandon();
    m_target = path;
    m_written = 0;
    m_error = FollowLinks(m_target);
    if (m_error)
        return m_error;
    struct stat old {};
    const bool replacing = stat(m_target.c_str(), &old) == 0;
    if (replacing)
        m_error = CheckReplaceable(m_target, old);
    if (m_error)
        return m_error;
    // A new file takes the usual mode (the process's mask applies); a replaced one starts
    // private and takes its old mode before it holds anything.
    m_file = CreateBeside(m_target, replacing ? S_IRUSR | S_IWUSR : 0666, m_temporary, m_error);
    if (m_file >= 0 && replacing)
        m_error = TakeOwnerAndMode(m_file, old);
    if (m_error)
        Abandon();
    return m_error;
}

std::error_code AtomicFileWriter::Write(std::string_view bytes)
{
    if (m_file < 0 && !m_error)
        m_error = std::make_error_code(std::errc::bad_file_descriptor);
    if (m_error)
        return m_error;
    m_buffer.append(bytes);
    m_written += bytes.size();
    return m_buffer.size() >= kBufferSize ? Flush() : std::error_code();
}

std::error_code AtomicFileWriter::Flush()
{
    if (!m_error)
        m_error = WriteAll(m_file, m_buffer.data(), m_buffer.size());
    m_buffer.clear();
    return m_error;
}

std::error_code AtomicFileWriter::Commit()
{
    if (m_file < 0 && !m_error)
        m_error = std::make_error_code(std::errc::bad_file_descriptor);
    if (!m_error)
        Flush();
    if (!m_error && fsync(m_file) != 0)
        m_error = LastError();
    if (!m_error)
        m_error = PutInPlace();
    const std::error_code error = m_error;
    Abandon();
    return error;
}

std::error_code AtomicFileWriter::PutInPlace()
{
    struct stat now {};
    if (stat(m_target.c_str(), &now) == 0 && S_ISREG(now.st_mode) && now.st_nlink > 1)
        return RewriteInPlace(m_target, m_file, now);
    if (const std::error_code error = CloseChecked(m_file)) {
        m_file = -1;
        return error;
    }
    m_file = -1;
    if (rename(m_temporary.c_str(), m_target.c_str()) != 0)
        return LastError();
    m_temporary.clear(); // it is the target now
    SyncFolder(m_target);
    return {};
}

void AtomicFileWriter::Abandon()
{
    if (m_file >= 0)
        close(m_file);
    m_file = -1;
    if (!m_temporary.empty())
        unlink(m_temporary.c_str());
    m_temporary.clear();
    m_buffer.clear();
}
