// vak-cli systems: the strengthening systems a project can take with --system.
#pragma once

#include <iosfwd>

struct CliArguments;

// Lists the user's library, the built-in system first: as text, each system's name (the
// built-in one marked) then its values under the names of the project fields that --set
// and batch columns take, each with its unit; with --json as a JSON array. 0, or 2 when the library's file cannot be used (the reason on err). The languages
// must be loaded.
int ListSystems(const CliArguments& arguments, std::ostream& out, std::ostream& err);
