// File and path helpers shared by the start-up, the CRC check and the commands.
#pragma once

#include <string>

// Reads the whole file as bytes; an empty file gives an empty string. False when the
// file cannot be opened or fully read (output unchanged).
bool ReadWholeFile(const std::string& path, std::string& bytes);
