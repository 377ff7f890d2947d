// Wheel events for unfocused value controls.
#include "WheelGuard.h"

#include "CNumEdit.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>

namespace {

bool IsUnfocusedValueControl(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    const bool valueControl = qobject_cast<QComboBox*>(object) || qobject_cast<QAbstractSpinBox*>(object)
                              || qobject_cast<CNumEdit*>(object);
    return valueControl && !widget->hasFocus();
}

} // namespace

// Filtered and ignored, the event goes on to the control's parent, which may scroll.
bool WheelGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && IsUnfocusedValueControl(watched)) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
