// Room for every page of a tab widget at once.
#pragma once

class QTabWidget;

// Gives the tab widget the room of its largest page, tab widgets within its pages first. A
// hidden page does not tell its tab widget when its captions or values grow, so that
// showing it would widen the window; called after every change of what the pages show,
// a tab switch never changes the window's size.
void ReserveRoomForEveryPage(QTabWidget& tabs);
