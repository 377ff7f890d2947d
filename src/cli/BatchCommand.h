// vak-cli batch: many projects, or one project under many load cases, on every core.
#pragma once

#include "project/ReinforcementSystem.h"

#include <iosfwd>
#include <optional>

struct CliArguments;

// Verifies (with --determine, determines) every case on its own copy of the record, with
// system (of --system) put into each project before its values are set, and writes one
// row each, in input order, to --output or out; a case that cannot be calculated is named
// on err with its file or line and the batch goes on. Returns 0 when
// every case passed, 1 when a case failed, 2 when a case could not be calculated or the
// batch could not start. The languages must be loaded.
int RunBatch(const CliArguments& arguments, std::ostream& out, std::ostream& err,
             const std::optional<ReinforcementSystem>& system = std::nullopt);
