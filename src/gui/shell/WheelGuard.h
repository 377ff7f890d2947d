// Keeps the mouse wheel from changing a drop-down list or a numeric field that does not
// have the focus: one notch while scrolling a page over a list would change a section's
// shape or a fabric width unnoticed. Installed once on the application; the wheel goes on
// to whatever holds the control, so that the page still scrolls.
#pragma once

#include <QObject>

class WheelGuard : public QObject {
    Q_OBJECT

public:
    explicit WheelGuard(QObject* parent = nullptr) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
