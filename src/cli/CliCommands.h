// The commands of vak-cli: verify, determine, save, note, draw, diagram, batch and systems.
#pragma once

#include <iosfwd>
#include <string>

struct CliArguments;
struct FileWriteResult;

enum ExitCode { kExitPassed = 0, kExitFailed = 1, kExitError = 2 };

// Why a file was not written, in the chosen language, as UTF-8 for the terminal.
std::string WriteFailureReason(const FileWriteResult& written);

// Runs a parsed command with the program's data files in dataDirectory (ending with a
// separator); results go to out, messages to err.
int RunCommand(const CliArguments& arguments, const std::string& dataDirectory, std::ostream& out,
               std::ostream& err);
