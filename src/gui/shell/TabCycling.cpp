// Ctrl+Tab through the pages of a window.
#include "TabCycling.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace {

void AddStep(QWidget& window, QKeySequence::StandardKey keys, std::function<void(int)> step, int direction)
{
    auto* action = new QAction(&window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // The lambda owns its copy of step and lives with the action, which the window owns and keeps
    // in its actions.
    QObject::connect(action, &QAction::triggered, &window, [step = std::move(step), direction] { step(direction); });
    window.addAction(action);
}

} // namespace

void AddTabCycling(QWidget& window, std::function<void(int step)> step)
{
    AddStep(window, QKeySequence::NextChild, step, +1);
    AddStep(window, QKeySequence::PreviousChild, std::move(step), -1);
}

int NeighbourIndex(int current, int step, int count)
{
    // Adding count after % keeps backward steps in range: current 0, step -1, count 4 gives (-1 %
    // 4 + 4) % 4 = 3. With no pages the current index comes back unchanged.
    return count > 0 ? ((current + step) % count + count) % count : current;
}
