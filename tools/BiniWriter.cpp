// vak-bini-writer INPUT.ini OUTPUT: converts an INI file into the checksummed binary form
// that CIniReader reads. The input is read with CIniReader's own rules (so a last line
// without a newline is lost, names are lower-cased) and the output holds exactly what the
// program would have read from the input.
#include "shell/CIniReader.h"
#include "base/FileHelpers.h"

#include <cstdio>

namespace {

constexpr const char* kTool = "vak-bini-writer";

int Fail(const char* what, const char* path)
{
    std::fprintf(stderr, "%s: %s '%s'\n", kTool, what, path);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s INPUT.ini OUTPUT\n", kTool);
        return 2;
    }
    CIniReader reader;
    if (!reader.Open(argv[1]))
        return Fail("cannot read", argv[1]);
    if (!WriteFileAtomically(argv[2], CIniReader::EncodeBinary(reader.Sections(), reader.GlobalKeys())))
        return Fail("cannot write", argv[2]);
    return 0;
}
