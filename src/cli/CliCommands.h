// The commands of vak-cli: verify, determine, save, note, draw, diagram and batch.
#pragma once

#include <iosfwd>
#include <string>

struct CliArguments;

enum ExitCode { kExitPassed = 0, kExitFailed = 1, kExitError = 2 };

// Runs a parsed command with the program's data files in dataDirectory (ending with a
// separator); results go to out, messages to err.
int RunCommand(const CliArguments& arguments, const std::string& dataDirectory, std::ostream& out,
               std::ostream& err);
