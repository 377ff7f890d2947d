// The file of the strengthening systems in the user's data folder: where it lives, reading
// it at start and writing it back after the systems dialog.
#pragma once

#include <QString>

struct AppContext;
class ReinforcementLibrary;
class QWidget;

// systemes.ini in the application's data folder (~/.local/share/VAK on Linux), the file
// vak-cli reads too.
QString LibraryFilePath();
// Reads the library of the context's file; a file that cannot be used is said, and the
// library keeps to the built-in system without ever writing over that file.
void LoadLibrary(AppContext& context, QWidget* parent);
// Writes library to the context's file, creating its folder; on failure says why and
// returns false.
bool SaveLibrary(AppContext& context, const ReinforcementLibrary& library, QWidget* parent);
