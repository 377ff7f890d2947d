// The results of a verification or a determination as lines of text for a terminal.
#pragma once

#include <string>

class CProjectData;

// One line per check with its verdict, then the overall verdict (UTF-8).
std::string VerificationText(const CProjectData& project);
// The areas and statuses of the determination (UTF-8).
std::string DeterminationText(const CProjectData& project);
