// A page of a tabbed window: it re-applies its texts when the interface is refreshed and
// reacts when a tab switch shows it.
#pragma once

#include <QWidget>

class CPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
    // Destroying the children moves the focus, and a field's last refresh would reach the
    // slots of a page whose members are already gone: the page stops listening first.
    ~CPage() override
    {
        for (QObject* child : findChildren<QObject*>())
            disconnect(child, nullptr, this, nullptr);
    }

    // Captions from the current language and fields redisplayed (start, New, Load, Options).
    virtual void UpdateTexts() = 0;
    // The page has just been shown by a tab switch.
    virtual void OnPageActivated() {}
    // The record's derived values (DerivedValues.h) have just been derived again after a
    // change: the page shows those it shows. It never derives them itself.
    virtual void ShowDerivedValues() {}
};
