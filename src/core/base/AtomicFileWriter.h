// Writing a file so that its old contents stay whole until the new ones are complete.
// The bytes go to a temporary file of the writer's own beside the target: a new name,
// created exclusively and given the target's mode (and, for the superuser, its owner)
// before a byte is written, so that a save cut short never leaves a copy more readable
// than the file, and never touches a file the writer did not create. Commit puts the
// bytes in place: by a rename, or, when the target has other hard links, by rewriting it
// in place after its old contents are copied aside, so that every link stays.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    // An uncommitted file is abandoned: the target stays as it was.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Starts writing the file that path names, through links. A folder, a device, a pipe
    // or a read-only file in the way is refused, as is a folder that cannot be written.
    std::error_code Open(const std::string& path);
    // Adds bytes; after a failure, every later call gives the same error.
    std::error_code Write(std::string_view bytes);
    // Every byte to the disk, then in place of the target. On failure the target keeps
    // its old contents and the temporary file is removed.
    std::error_code Commit();
    // Removes the temporary file; the target stays as it was.
    void Abandon();

    std::uint64_t BytesWritten() const { return m_written; }

private:
    std::error_code Flush();
    std::error_code PutInPlace();

    std::string m_target;
    std::string m_temporary;
    std::string m_buffer;
    std::uint64_t m_written = 0;
    std::error_code m_error;
    int m_file = -1;
};
