// Deriving a record after the command line has set its fields: a value the calculation
// derives is replaced whoever gave it, and the user is told when they did; an input that
// the section no longer allows is refused when they set it, else its change is told.
#pragma once

#include <string>
#include <vector>

class CProjectData;

// The messages are in the run's language, as UTF-8.
struct DerivationOutcome {
    std::vector<std::string> replaced; // derived values that were set: what replaces them
    std::vector<std::string> changed;  // inputs the section no longer allows, and what they became
    std::string refusal;               // why the record cannot be used as set; empty when it can
};

// Derives the record (DerivedValues.h) after the NAME=VALUE assignments were applied. With
// withValues, a note names the value that replaces the one set ("... replaced by 0.72").
DerivationOutcome DeriveAfterOverrides(CProjectData& project, const std::vector<std::string>& assignments,
                                       bool withValues);
