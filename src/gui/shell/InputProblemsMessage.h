// Tells the user, in one warning, every problem the plausibility check finds in the
// project: when a file brings such values, and before a calculation refuses them.
#pragma once

#include "engine/InputCheck.h"

struct AppContext;
class QWidget;

// True when there were problems to tell.
bool TellInputProblems(AppContext& context, QWidget* parent, CheckUse use);
