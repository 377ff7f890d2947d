// Setting a field of the project record from the command line: NAME=VALUE.
#pragma once

#include <string>

class CProjectData;

// False with a message naming the field or the value that cannot be used, in the run's
// language as UTF-8; the record is then unchanged. VALUE is in internal units; texts
// arrive in UTF-8.
bool ApplyOverride(CProjectData& project, const std::string& assignment, std::string& error);
