// File and path helpers shared by the start-up, the CRC check, the commands and the tools.
// Paths are single-byte strings in the platform's form.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

// The outcome of a write; when it failed, the system's error. This layer reads no language
// texts: shell/SystemErrorText.h says the error in the program's language.
struct FileWriteResult {
    bool ok = false;
    std::error_code error;
    explicit operator bool() const { return ok; }
};

// The system's own words for an error ("Permission denied"), in English whatever the
// user's locale, ASCII so that they read the same in Windows-1252 and in UTF-8.
std::string SystemErrorWords(const std::error_code& error);

// True when the path names an existing regular file, through links (a folder, a device or
// a pipe is not a file).
bool FileExists(const std::string& path);
// True for a bare file name: not empty, no folder part, neither "." nor "..".
bool IsPlainFileName(const std::string& name);
// The path with the extension of its file name replaced by extension (with or without
// its dot), or added when the name has none; only the last extension is replaced.
std::string ReplaceExtension(const std::string& path, const std::string& extension);
// The folder part of a path, ending with a separator; empty for a bare file name.
std::string DirectoryOf(const std::string& path);
// Reads the whole file as bytes; an empty file gives an empty string. False when the
// file cannot be opened or fully read (output unchanged).
bool ReadWholeFile(const std::string& path, std::string& bytes);
// The outcome of a read; when it failed, the system's error: not found, permission
// denied, a folder, not a regular file, too large, out of memory, an input/output error.
struct FileReadResult {
    bool ok = false;
    std::error_code error;
    // The file's size in bytes, once it was opened: that of a file refused as too large.
    std::uintmax_t size = 0;
    explicit operator bool() const { return ok; }
};
// No bound on the size of a read.
constexpr std::uintmax_t kAnyFileSize = std::numeric_limits<std::uintmax_t>::max();
// As ReadWholeFile, with the reason of a failure. A file larger than maxBytes is refused
// before any of it is read: std::errc::file_too_large, with its size in the result.
FileReadResult ReadWholeFileWithError(const std::string& path, std::string& bytes,
                                      std::uintmax_t maxBytes = kAnyFileSize);
// The first count bytes of a file, or all of it when it is shorter, and its size in the
// result: what a reader checks before it reads the rest (output unchanged on failure).
FileReadResult ReadFileStart(const std::string& path, std::size_t count, std::string& bytes);
// Writes bytes in place of the file that path names, through an AtomicFileWriter: a
// failed write never destroys a good file, the file keeps its mode, owner and links, and
// a read-only target, a folder, a device or a pipe is refused.
FileWriteResult WriteFileAtomically(const std::string& path, const std::string& bytes);
