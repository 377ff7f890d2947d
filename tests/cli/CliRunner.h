// Running the built vak-cli from the end-to-end tests, next to the built data, on the
// example projects.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

struct CliRun {
    int status = -1;
    std::string out;
};

// Runs a shell command and keeps its standard output and exit status.
inline CliRun RunShell(const std::string& command)
{
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer;
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.out.append(buffer.data(), read);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Runs the tool with arguments (already quoted where needed); standard error is dropped
// unless asked for, then it is mixed with the output.
inline CliRun Cli(const std::string& arguments, bool withErrors = false)
{
    return RunShell(std::string("\"") + VAK_CLI + "\" " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null"));
}

// Runs the tool with its standard error written to the file errors.
inline CliRun CliWithErrorsIn(const std::string& arguments, const std::string& errors)
{
    return RunShell(std::string("\"") + VAK_CLI + "\" " + arguments + " 2>\"" + errors + "\"");
}

inline std::string Example(const char* name) { return std::string("\"") + VAK_EXAMPLES + "/" + name + "\""; }
