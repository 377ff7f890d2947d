// The file of the user's strengthening systems: read into a library, which, written back,
// reads back the same systems and writes the same file again; a file it refused is never
// written over.
#include "FuzzSupport.h"

#include "base/FileHelpers.h"
#include "project/ReinforcementLibrary.h"

namespace {

std::string Written(const ReinforcementLibrary& library, const std::string& name)
{
    const std::string path = fuzz::WriteScratch(name, std::string());
    fuzz::Check(library.Save(path).ok, "a library is written");
    std::string bytes;
    ReadWholeFile(path, bytes);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = fuzz::Bytes(data, size);
    const std::string path = fuzz::WriteScratch("systemes.ini", input);
    ReinforcementLibrary library;
    if (!library.Load(path)) {
        fuzz::Check(!library.Save(path).ok, "a refused file is not written over");
        std::string kept;
        ReadWholeFile(path, kept);
        fuzz::Check(kept == input, "a refused file is left as it was");
        fuzz::Check(library.Systems().size() == 1, "a refused file adds no system");
        return 0;
    }
    const std::string first = Written(library, "first.ini");
    ReinforcementLibrary reread;
    fuzz::Check(static_cast<bool>(reread.Load(fuzz::WriteScratch("reread.ini", first))), "a written library reads");
    fuzz::Check(reread.Systems() == library.Systems(), "a written library reads back the same systems");
    fuzz::Check(Written(reread, "second.ini") == first, "a library read back writes the same file");
    return 0;
}
