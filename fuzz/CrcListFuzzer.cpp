// The CRC list check, on a folder that holds data files, a subfolder, a pipe and links to a
// device and to the parent folder: whatever the list names, the check ends. The first byte
// chooses the form: the rest is the list file itself, or the plain text "name|CRC|...",
// scrambled and encoded as the writer tool does, so that the names reach the file system.
#include "FuzzSupport.h"

#include "shell/CCrcList.h"
#include "shell/StringHelpers.h"

#include <filesystem>
#include <string_view>

#include <sys/stat.h>

namespace {

const std::string& DataFolder()
{
    static const std::string folder = [] {
        const std::string path = fuzz::ClearScratch("crc") + "/";
        std::filesystem::create_directories(path + "sub");
        fuzz::WriteScratch("crc/a.txt", "123456789");
        fuzz::WriteScratch("crc/empty.txt", "");
        fuzz::WriteScratch("crc/sub/b.txt", "123456789");
        mkfifo((path + "pipe").c_str(), 0600);
        std::error_code ignored;
        std::filesystem::create_symlink("/dev/zero", path + "zero", ignored);
        std::filesystem::create_symlink("..", path + "up", ignored);
        return path;
    }();
    return folder;
}

std::string EncodedList(const std::string& text)
{
    const std::vector<std::string> pieces = Split(text, std::string_view("|", 1));
    std::vector<std::pair<std::string, std::string>> entries;
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2)
        entries.emplace_back(pieces[i], pieces[i + 1]);
    return CCrcList::EncodeList(entries);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string rest = fuzz::Bytes(data + 1, size - 1);
    const std::string list = DataFolder() + "VAK.crc";
    fuzz::WriteScratch("crc/VAK.crc", (data[0] & 1) ? EncodedList(rest) : rest);
    CCrcList().CheckCrcFile(list);
    return 0;
}
