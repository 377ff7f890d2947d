// Why the file of the strengthening systems was not taken, in the program's language.
#pragma once

#include <string>

struct LibraryLoadResult;

// "PATH: the file of the strengthening systems cannot be used (CAUSE); it is left as it
// is and not written over.", CAUSE being the system's answer or the line at fault.
std::string LibraryLoadText(const LibraryLoadResult& result, const std::string& path);
