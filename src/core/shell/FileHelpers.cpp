// File and path helpers: see FileHelpers.h.
#include "FileHelpers.h"

#include <fstream>
#include <iterator>
#include <sstream>

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream contents;
    contents << file.rdbuf();
    if (file.bad())
        return false;
    bytes = contents.str();
    return true;
}
