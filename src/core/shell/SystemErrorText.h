// What the system answered when a file could not be written or read, in the program's
// language, for messages that name the cause.
#pragma once

#include <string>
#include <system_error>

// The reason of a failed file operation in the current language: permission denied, no
// space left, read-only file system, file too large and file or folder not found are
// language texts; any other error keeps the system's own words (base/FileHelpers.h).
// An empty text when there is no error, so that a message without a cause shows alone.
// Takes the error of std::filesystem, of FileWriteResult, or errno as
// std::error_code(errno, std::generic_category()).
std::string SystemErrorText(const std::error_code& error);
