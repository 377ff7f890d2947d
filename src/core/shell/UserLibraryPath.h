// Where the user's strengthening systems are kept: the file the program and vak-cli share,
// in the user's data folder under the application's name, as the XDG base directories
// place it (the desktop program's QStandardPaths::AppDataLocation for "VAK").
#pragma once

#include <string>

// $XDG_DATA_HOME/VAK/systemes.ini, or $HOME/.local/share/VAK/systemes.ini when
// XDG_DATA_HOME is unset, empty or not an absolute path (the XDG rule). Empty when HOME is
// needed and unset or empty: the user has no data folder. Either value may be null (unset).
// Paths are in the file system's encoding.
std::string UserLibraryPath(const char* xdgDataHome, const char* home);
// The same from the process's environment.
std::string UserLibraryPath();
