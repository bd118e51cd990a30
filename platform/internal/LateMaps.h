#pragma once
// A window the program has hidden stays hidden: a window manager that was slow to carry out an
// earlier request to show it (bringing the program back from the taskbar, say) maps it after the
// program has hidden it, and the toolkit, taking the window for shown, would leave it on the
// screen and complain when it shows the window next. Such a window is taken off the screen again.

namespace LateMaps {

// Starts watching, once for the program; where the windows are no X11 windows it does nothing.
void Watch();

}  // namespace LateMaps
