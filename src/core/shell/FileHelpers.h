// File and path helpers shared by the start-up, the CRC check, the commands and the tools.
// Paths are single-byte strings in the platform's form.
#pragma once

#include <string>

// True when the path names an existing file (a folder is not a file).
bool FileExists(const std::string& path);
// The path with the extension of its file name replaced by extension (with or without
// its dot), or added when the name has none; only the last extension is replaced.
std::string ReplaceExtension(const std::string& path, const std::string& extension);
// The folder part of a path, ending with a separator; empty for a bare file name.
std::string DirectoryOf(const std::string& path);
// Reads the whole file as bytes; an empty file gives an empty string. False when the
// file cannot be opened or fully read (output unchanged).
bool ReadWholeFile(const std::string& path, std::string& bytes);
// Writes bytes to a temporary file in the target's folder, then renames it over the
// target, so that a failed write never destroys a good file.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);
// Whether the desktop has a program that opens files of this extension ("rtf" or ".rtf").
bool IsExtensionRegistered(const std::string& extension);
