// The user's strengthening systems on the command line: the library the program keeps, and
// the system --system chooses from it.
#pragma once

#include "project/ReinforcementSystem.h"

#include <iosfwd>
#include <optional>
#include <string>

class ReinforcementLibrary;

// Reads the user's systems into library; false, with the reason on err, when their file
// cannot be used. Without a user data folder the library keeps the built-in system alone,
// and err says so.
bool ReadUserLibrary(ReinforcementLibrary& library, std::ostream& err);

// The system of that name (UTF-8, as typed) from the user's library, in chosen; an empty
// name chooses none. False, with the reason on err (the names known, or the library's
// file that cannot be used), when no system has that name.
bool ChooseSystem(const std::string& name, std::optional<ReinforcementSystem>& chosen, std::ostream& err);
