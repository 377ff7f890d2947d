// The mark of a control whose value is at fault.
#include "ProblemMark.h"

#include <QString>
#include <QWidget>

namespace {

const char* const kProblemProperty = "inputProblem";
const QString kMarkedStyle = QStringLiteral("*[inputProblem=\"true\"] { border: 2px solid rgb(200, 0, 0); }");

} // namespace

void MarkProblem(QWidget* control, const QString& reason)
{
    const bool marked = !reason.isEmpty();
    control->setToolTip(reason);
    // The tooltip is refreshed on every call, but the property and style sheet change only when
    // the marked state flips, since setting a style sheet makes Qt restyle the control.
    if (control->property(kProblemProperty).toBool() == marked)
        return;
    control->setProperty(kProblemProperty, marked);
    control->setStyleSheet(marked ? kMarkedStyle : QString());
}
