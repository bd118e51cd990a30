#pragma once
// A top-level window whose native window is taken away from outside (a tool that destroys it, a
// compositor that crashes and takes it along) is closed as a close request would close it, so a
// visit it holds ends and the program goes on answering; shown again, it gets a new native
// window.

namespace LostWindows {

// Starts watching, once for the program; where the windows are no X11 windows it does nothing.
void Watch();

}  // namespace LostWindows
