// Why a project file was not opened, in the program's language, for the messages that
// name the file and its cause.
#pragma once

#include "project/CProjectData.h"

#include <string>

// The cause of a failed load ("ce n'est pas un fichier de projet VAK"); empty after a
// load that succeeded.
std::string ProjectLoadCause(const ProjectLoadResult& result);
