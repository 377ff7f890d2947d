// How a control shows that its value is at fault: a red frame, and the reason as its
// tooltip. The dynamic property "inputProblem" tells whether a control is marked.
#pragma once

class QString;
class QWidget;

// Marks the control with the reason; an empty reason clears the mark.
void MarkProblem(QWidget* control, const QString& reason);
