// vak-cli: verification, determination, project files, notes and drawings from the command line.
#include "CliArguments.h"
#include "CliCommands.h"

#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

namespace {

// The folder of the executable, where VAK.ini and the language files are, with a
// separator at the end.
std::string ProgramDirectory(const char* argv0)
{
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        executable = std::filesystem::absolute(argv0, error);
    std::string directory = executable.parent_path().string();
    return directory + std::string(1, std::filesystem::path::preferred_separator);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (!words.empty() && (words[0] == "--help" || words[0] == "-h")) {
        std::cout << UsageText();
        return kExitPassed;
    }
    CliArguments arguments;
    std::string error;
    if (!ParseArguments(words, arguments, error)) {
        std::cerr << "vak-cli: " << error << "\n" << UsageText();
        return kExitError;
    }
    return RunCommand(arguments, ProgramDirectory(argv[0]), std::cout, std::cerr);
}
