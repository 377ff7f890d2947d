// The user's choices kept between runs: units and decimals of the seven unit groups, the
// interface language, the last working folder and the project's identification texts.
#pragma once

#include "base/FileHelpers.h"

#include <string>

class CProjectData;
class CSettingsStore;

// Loads the store into the application's unit table and language index, the project's
// texts and the folder the file dialogs open in; what is missing or of the wrong type
// keeps its default. The process's own folder never moves: a relative name given on the
// command line means the folder the program was started in.
void LoadSettings(CSettingsStore& store, CProjectData& project, std::string& lastDirectory);
// Writes them back into the store and saves it; on failure, the system's error.
FileWriteResult SaveSettings(CSettingsStore& store, const CProjectData& project, const std::string& lastDirectory);

// A folder on the floppy drives A: or B:, which is never remembered as the last folder.
bool IsFloppyDrive(const std::string& directory);
