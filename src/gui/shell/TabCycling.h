// Ctrl+Tab through the pages of a window wherever the focus is: in a field, a list or on a
// button outside the tabs, not only on the tab bar itself.
#pragma once

#include <functional>

class QTabWidget;
class QWidget;

// Ctrl+Tab calls step(+1) and Ctrl+Shift+Tab step(-1), from anywhere in the window.
void AddTabCycling(QWidget& window, std::function<void(int step)> step);
// The index `step` pages away from the current one, round the ends.
int NeighbourIndex(int current, int step, int count);
