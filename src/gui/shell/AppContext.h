// What every window of the program shares: the project record, the prompts, the library
// of strengthening systems and the program-wide values set at start.
#pragma once

#include "project/ReinforcementLibrary.h"

#include <QIcon>

#include <functional>

class CProjectData;
class Prompts;

struct AppContext {
    CProjectData& project;
    Prompts& prompts;
    // The verdict icons of the results window.
    QIcon passedIcon;
    QIcon failedIcon;
    // The user's settings file, written again when the options dialog ends with OK.
    QString settingsPath{};
    // Told of every save of the project made outside the main window's own commands
    // (the results window saves with the note): the project's and the note's paths.
    std::function<void(const QString& project, const QString& note)> projectSaved{};
    // The strengthening systems to choose from, as read from their file (LibraryFile.h).
    ReinforcementLibrary library{};
    QString libraryPath{};
};
