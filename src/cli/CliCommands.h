// The commands of vak-cli: verify, determine, save, note and draw.
#pragma once

#include <iosfwd>
#include <string>

struct CliArguments;

enum ExitCode { kExitPassed = 0, kExitFailed = 1, kExitError = 2 };

// Runs a parsed command; results go to out, messages to err.
int RunCommand(const CliArguments& arguments, const std::string& programDirectory, std::ostream& out,
               std::ostream& err);
