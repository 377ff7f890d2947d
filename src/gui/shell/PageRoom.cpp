// Room for every page of a tab widget.
#include "PageRoom.h"

#include <QLayout>
#include <QTabWidget>

namespace {

// The layout and the layouts within it forget the sizes they keep.
void ForgetLayoutSizes(QLayout& layout)
{
    layout.invalidate();
    for (int i = 0; i < layout.count(); ++i)
        if (QLayout* inner = layout.itemAt(i)->layout())
            ForgetLayoutSizes(*inner);
}

// A hidden page is not laid out again when its contents change, so the sizes its widgets'
// layout items and its layouts keep are those of its last showing: they are all asked again.
QSize FreshMinimumSize(QWidget& page)
{
    QList<QWidget*> widgets = page.findChildren<QWidget*>();
    widgets.append(&page);
    for (QWidget* widget : widgets) {
        widget->updateGeometry();
        if (QLayout* layout = widget->layout())
            ForgetLayoutSizes(*layout);
    }
    return page.minimumSizeHint();
}

} // namespace

void ReserveRoomForEveryPage(QTabWidget& tabs)
{
    QSize largest(0, 0);
    for (int i = 0; i < tabs.count(); ++i) {
        QWidget* page = tabs.widget(i);
        for (QTabWidget* inner : page->findChildren<QTabWidget*>())
            ReserveRoomForEveryPage(*inner);
        largest = largest.expandedTo(FreshMinimumSize(*page));
    }
    // Every page asks for the room of the largest: the shown one then never asks for more.
    for (int i = 0; i < tabs.count(); ++i)
        tabs.widget(i)->setMinimumSize(largest);
}
