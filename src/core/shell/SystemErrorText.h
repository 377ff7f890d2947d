// What the system answered when a file could not be written or read, in the program's
// language, for messages that name the cause.
#pragma once

#include <cstdint>
#include <string>
#include <system_error>

struct FileReadResult;

// The reason of a failed file operation in the current language: permission denied, no
// space left, read-only file system, file too large, file or folder not found and a
// folder where a file is expected are language texts; any other error keeps the system's own words (base/FileHelpers.h).
// An empty text when there is no error, so that a message without a cause shows alone.
// Takes the error of std::filesystem, of FileWriteResult, or errno as
// std::error_code(errno, std::generic_category()).
std::string SystemErrorText(const std::error_code& error);
// A file refused for its size: "the file is too large (N bytes; at most LIMIT)".
std::string FileTooLargeText(std::uintmax_t size, std::uintmax_t limit);
// Why a read failed: the size against the limit for a file refused as too large
// (std::errc::file_too_large), else SystemErrorText.
std::string ReadFailureText(const FileReadResult& read, std::uintmax_t limit);
