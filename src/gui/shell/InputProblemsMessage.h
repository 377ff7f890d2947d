// Tells the user every problem the plausibility check finds in the project: in one warning
// when a file brings such values or before a calculation refuses them, and at the controls
// themselves, marked, after every change.
#pragma once

#include "engine/InputCheck.h"

struct AppContext;
class QWidget;

// True when there were problems to tell.
bool TellInputProblems(AppContext& context, QWidget* parent, CheckUse use);
// Marks every numeric field "field_<name>" and drop-down list "list_<name>" under root whose
// record field has problems, with their messages as its tooltip, and clears the others.
void MarkInputProblems(QWidget* root, const std::vector<InputProblem>& problems);
