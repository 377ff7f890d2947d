// The user's choices kept between runs: units and decimals of the seven unit groups, the
// interface language, the last working folder and the project's identification texts.
#pragma once

#include "base/FileHelpers.h"

#include <string>

class CProjectData;
class CSettingsStore;

// Loads the store into the application's unit table and language index, the current
// folder and the project's texts; what is missing or of the wrong type keeps its default.
void LoadSettings(CSettingsStore& store, CProjectData& project);
// Writes them back into the store and saves it; on failure, the system's error.
FileWriteResult SaveSettings(CSettingsStore& store, const CProjectData& project);

// A folder on the floppy drives A: or B:, which is never remembered as the last folder.
bool IsFloppyDrive(const std::string& directory);
