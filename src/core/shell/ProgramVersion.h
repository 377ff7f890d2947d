// The program's version and the names derived from it.
#pragma once

constexpr const char* kProgramVersion = "1.00";
// Shown by the about dialog and the project page.
constexpr const char* kVersionLabel = "VAK Version 1.00";
// Root of the per-user settings.
constexpr const char* kSettingsRoot = "Software\\Quenardais\\VAK_1.00";
