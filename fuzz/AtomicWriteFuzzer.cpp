// Saving over what a folder holds. The first byte chooses what is at the target: nothing,
// a file of some mode, a read-only file, a link to a file, a link to nothing, a file of the
// user's named like a temporary file ("p.tmp"), a file with a second hard link, a folder or
// a pipe; the rest is what is saved. A save that succeeds leaves the bytes in the file the
// path names, with the old file's mode, through any link and in every hard link; one that
// fails names a reason and leaves the old file; neither leaves a temporary file of its own
// nor touches the user's.
#include "FuzzSupport.h"

#include "base/FileHelpers.h"

#include <filesystem>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

enum class Before { Nothing, File, ReadOnly, Link, DanglingLink, UsersTmp, HardLink, Folder, Pipe, kCount };

// The folder and the path saved to ("p"), set up afresh; the file that holds the old
// bytes, when there is one, is "target".
std::string Prepare(Before before, fs::perms mode)
{
    const std::string folder = fuzz::ClearScratch("save") + "/";
    fs::create_directory(folder);
    const std::string path = folder + "p";
    const std::string target = folder + "target";
    switch (before) {
    case Before::Nothing: break;
    case Before::File: fuzz::WriteScratch("save/p", "old"); fs::permissions(path, mode | fs::perms::owner_write); break;
    case Before::ReadOnly: fuzz::WriteScratch("save/p", "old"); fs::permissions(path, fs::perms::owner_read); break;
    case Before::Link: fuzz::WriteScratch("save/target", "old"); fs::permissions(target, mode | fs::perms::owner_write);
        fs::create_symlink("target", path); break;
    case Before::DanglingLink: fs::create_symlink("target", path); break;
    case Before::UsersTmp: fuzz::WriteScratch("save/p", "old"); fuzz::WriteScratch("save/p.tmp", "notes"); break;
    case Before::HardLink: fuzz::WriteScratch("save/p", "old"); fs::permissions(path, mode | fs::perms::owner_write);
        fs::create_hard_link(path, target); break;
    case Before::Folder: fs::create_directory(path); break;
    case Before::Pipe: mkfifo(path.c_str(), 0600); break;
    case Before::kCount: break;
    }
    return path;
}

std::string Contents(const std::string& path)
{
    std::string bytes;
    return ReadWholeFile(path, bytes) ? bytes : std::string("<unreadable>");
}

// A file other than the target, its link's target and the user's own p.tmp.
bool HasTemporaryFile(const std::string& folder)
{
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "p" && name != "target" && name != "p.tmp")
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const auto before = static_cast<Before>(data[0] % static_cast<int>(Before::kCount));
    // Eight bits stand for the mode's nine, owner execution aside: 0xC0 is 0600.
    const auto mode = static_cast<fs::perms>((data[1] << 1) & 0777) | fs::perms::owner_read;
    const std::string bytes = fuzz::Bytes(data + 2, size - 2);
    const std::string path = Prepare(before, mode);
    const bool link = fs::is_symlink(fs::symlink_status(path));
    const bool hadFile = fs::is_regular_file(path);
    const fs::perms oldMode = fs::status(path).permissions() & fs::perms::mask;

    const FileWriteResult result = WriteFileAtomically(path, bytes);
    const bool mayWrite = before == Before::Nothing || before == Before::File || before == Before::Link ||
                          before == Before::DanglingLink || before == Before::UsersTmp || before == Before::HardLink;
    fuzz::Check(result.ok == mayWrite, "a save fails exactly when the target may not be replaced");
    fuzz::Check(result.ok == !result.error, "a failed save has the system's error, a good one none");
    fuzz::Check(!HasTemporaryFile(fuzz::ScratchFolder() + "save"), "no temporary file is left");
    fuzz::Check(fs::is_symlink(fs::symlink_status(path)) == link, "a link stays a link");
    if (before == Before::UsersTmp)
        fuzz::Check(Contents(fuzz::ScratchFolder() + "save/p.tmp") == "notes", "the user's p.tmp is untouched");
    if (before == Before::HardLink)
        fuzz::Check(Contents(fuzz::ScratchFolder() + "save/target") == Contents(path), "a hard link sees the save");
    if (result.ok) {
        fuzz::Check(Contents(path) == bytes, "the saved bytes are in the file");
        if (hadFile)
            fuzz::Check((fs::status(path).permissions() & fs::perms::mask) == oldMode, "the file keeps its mode");
    } else if (hadFile) {
        fuzz::Check(Contents(path) == "old", "a failed save keeps the old file");
    }
    return 0;
}
