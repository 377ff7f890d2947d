// vak-crc-writer OUTPUT FILE...: writes the CRC list (VAK.crc) of the given files in the
// form CCrcList::CheckCrcFile reads. Each file is stored under its name in the output's
// folder, so it must lie in that folder itself (the check refuses names with a folder part).
#include "project/NumberFormat.h"
#include "shell/CCrcList.h"
#include "base/FileHelpers.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kTool = "vak-crc-writer";

int Fail(const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", kTool, message.c_str());
    return 1;
}

// The path of file relative to folder, when it lies inside it ("" otherwise).
fs::path RelativeInside(const fs::path& folder, const fs::path& file)
{
    const fs::path relative = file.lexically_relative(folder);
    if (relative.empty() || relative == "." || *relative.begin() == "..")
        return {};
    return relative;
}

// Compared as written first, then with links resolved (a folder reached through a link).
bool NameInFolder(const fs::path& output, const fs::path& file, std::string& name)
{
    std::error_code error;
    const fs::path folder = fs::absolute(output, error).lexically_normal().parent_path();
    fs::path relative = RelativeInside(folder, fs::absolute(file, error).lexically_normal());
    if (relative.empty()) {
        const fs::path realFolder = fs::weakly_canonical(folder, error);
        const fs::path realFile = fs::weakly_canonical(file, error);
        if (!error)
            relative = RelativeInside(realFolder, realFile);
    }
    name = relative.generic_string();
    return !relative.empty();
}

bool IsOutputItself(const fs::path& output, const fs::path& file)
{
    std::error_code error;
    return fs::equivalent(output, file, error) && !error;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT FILE...\n", kTool);
        return 2;
    }
    const std::string output = argv[1];
    CCrcList crcList;
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 2; i < argc; ++i) {
        const std::string file = argv[i];
        std::string name;
        if (!NameInFolder(output, file, name) || !IsPlainFileName(name))
            return Fail("'" + file + "' is not in the folder of '" + output + "' itself");
        if (name.find('|') != std::string::npos)
            return Fail("'" + file + "': a listed name cannot hold '|'");
        if (IsOutputItself(output, file))
            return Fail("'" + file + "' is the output itself");
        std::uint32_t crc = 0;
        if (!crcList.ComputeFileCrc(file, 0, crc))
            return Fail("cannot read '" + file + "'");
        entries.emplace_back(name, FormatHex(crc));
    }
    if (!WriteFileAtomically(output, CCrcList::EncodeList(entries)))
        return Fail("cannot write '" + output + "'");
    return 0;
}
