// The start of the program: language data, settings, the main window run as a modal
// dialog, the settings written back when it closes.
#pragma once

#include <QString>

struct AppContext;

// The settings file of the current user.
QString SettingsFilePath();
// The maker's details of the about dialog, read from VAK.ini's [Maker] section.
void LoadMakerDetails(const QString& programDirectory, AppContext& context);
// Runs the program once the application object exists; returns the process exit code.
int RunProgram();
