// The report variables that trace a note back to what made it: the program and its
// version, the project's file and a fingerprint of its inputs.
#pragma once

#include <string>

class CProjectData;
class CTemplateProcessor;

// "ProgramVersion" ("VAK Version 1.00"), "ProjectFile" (the file's name, or the text that
// says the project was never saved) and "InputFingerprint": the first 12 hexadecimal digits
// of the SHA-256 of the project's inputs, which changes with any input and with nothing
// else (the derived values and the results play no part).
void AddTraceVariables(const CProjectData& project, const std::string& projectFile, CTemplateProcessor& table);

// The fingerprint alone.
std::string InputFingerprint(const CProjectData& project);
