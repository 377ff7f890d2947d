// Loading the language data at start-up: the CRC check of the data files, the language
// list of VAK.ini and every language's texts, note template and help document.
#pragma once

#include <string>

class CLanguages;

struct LanguageLoadResult {
    bool ok = false;
    // The fixed English message of a failure (no language is loaded to say it otherwise).
    std::string message;
};

// programDirectory ends with a separator; VAK.crc, VAK.ini and the files they name are
// taken relative to it, and the files named are bare names of regular files in it. Fills
// languages, emptied first.
LanguageLoadResult LoadLanguages(const std::string& programDirectory, CLanguages& languages);
