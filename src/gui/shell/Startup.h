// The start of the program: language data, settings, the main window (with the project
// named on the command line, if any), the settings written back when it closes.
#pragma once

#include <QString>
#include <QStringList>

// The settings file of the current user.
QString SettingsFilePath();
// Runs the program once the application object exists; the arguments after the program's
// name may name a project to open. Returns the process exit code.
int RunProgram(const QStringList& arguments);
