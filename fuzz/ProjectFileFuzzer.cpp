// The project file: any bytes load or are refused; a file of the last version decides every
// field, whatever the record held before; and a record that loads saves to a file that
// loads back and saves to the same bytes.
#include "FuzzSupport.h"

#include "project/CProjectData.h"
#include "base/FileHelpers.h"

namespace {

std::string SavedBytes(const CProjectData& project, const std::string& path)
{
    fuzz::Check(project.Save(path).ok, "a loaded record saves");
    std::string bytes;
    fuzz::Check(ReadWholeFile(path, bytes), "a saved file reads");
    return bytes;
}

// A record whose every text differs from a new record's.
CProjectData Used()
{
    CProjectData project;
    for (std::string* text : {&project.Projet, &project.NomSection, &project.Affaire, &project.Note, &project.Ingenieur})
        *text = "used before";
    project.b = 12.5;
    project.SectionType = 2;
    return project;
}

bool IsLastVersion(const std::string& bytes)
{
    return bytes.size() >= 8 && bytes.compare(4, 4, std::string("\x03\0\0\0", 4)) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = fuzz::Bytes(data, size);
    const std::string input = fuzz::WriteScratch("input.vak", bytes);
    CProjectData loaded;
    if (!loaded.Load(input))
        return 0;
    const std::string path = fuzz::ScratchFolder() + "saved.vak";
    const std::string first = SavedBytes(loaded, path);
    if (IsLastVersion(bytes)) {
        CProjectData used = Used();
        fuzz::Check(static_cast<bool>(used.Load(input)), "a file loads into any record");
        fuzz::Check(SavedBytes(used, path) == first, "a file of the last version decides every field");
    }
    CProjectData again;
    fuzz::Check(static_cast<bool>(again.Load(path)), "a saved file loads");
    fuzz::Check(SavedBytes(again, path) == first, "a saved file loads back to the same record");
    return 0;
}
