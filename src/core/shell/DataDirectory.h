// Where the program's data files are (VAK.crc, VAK.ini, the language files, the note
// templates and the help documents): beside the executable in a build folder, or in
// share/vak/ once installed (bin/vak and share/vak/VAK.ini under one prefix).
#pragma once

#include <string>

// The data folder for an executable in executableDirectory, ending with a separator: the
// executable's own folder when it holds VAK.crc, else ../share/vak/ from it when that one
// does, else the executable's folder again (so that the start-up names where it looked).
// Paths are in the file system's encoding.
std::string DataDirectory(const std::string& executableDirectory);
