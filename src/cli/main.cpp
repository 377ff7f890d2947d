// vak-cli: verification, determination, project files, notes, drawings and batches of cases from the command line.
#include "CliArguments.h"
#include "CliCommands.h"
#include "shell/DataDirectory.h"

#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#else
#include <unistd.h>
#endif

namespace {

// The folder of the executable itself, links resolved.
std::string ExecutableDirectory(const char* argv0)
{
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        executable = std::filesystem::absolute(argv0, error);
    return executable.parent_path().string();
}

// A progress bar on standard error when it is a terminal, unless the results scroll on
// that terminal too: they show the progress themselves.
bool ShowsProgress(const CliArguments& arguments)
{
    return isatty(2) && (!arguments.output.empty() || !isatty(1));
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
    arguments.progress = ShowsProgress(arguments);
    return RunCommand(arguments, DataDirectory(ExecutableDirectory(argv[0])), std::cout, std::cerr);
}
