// Loading the language data at start-up: the CRC check of the data files, the language
// list of VAK.ini and every language's texts, note templates (BAEL, and Eurocode 2 where
// VAK.ini names one) and help document.
#pragma once

#include <cstdint>
#include <string>

class CLanguages;

// The largest language file read: 4 MiB, for VAK.ini, VAK.crc and each text table
// (VAK_*.txt). A text table holds a few hundred short lines, about 10 KB, and the other two
// less than 1 KB; a file hundreds of times that size is not one of them, and reading it
// would hold the start-up. Every data file the CRC list names is first refused above
// kMaxSealedFileBytes (CCrcList.h) without being read.
constexpr std::uintmax_t kMaxLanguageFileBytes = 4u << 20;

struct LanguageLoadResult {
    bool ok = false;
    // The fixed English message of a failure (no language is loaded to say it otherwise).
    std::string message;
};

// programDirectory ends with a separator; VAK.crc, VAK.ini and the files they name are
// taken relative to it, and the files named are bare names of regular files in it. Fills
// languages, emptied first. A file that is missing, cannot be read or is too large is
// named in the message, with its cause.
LanguageLoadResult LoadLanguages(const std::string& programDirectory, CLanguages& languages);
