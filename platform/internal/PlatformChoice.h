#pragma once
// Which of Qt's platform plugins the program runs on, decided before Qt starts.

#include <string>

// On a Wayland desktop that also runs an X server (XWayland) the X11 platform: there the layer
// places every window itself, and the window manager draws the caption boxes each window asks
// for, which a Wayland compositor leaves to Qt's own drawing, where a window can neither be placed
// nor be without a maximise box. Qt's Wayland platform where no X server answers. Empty, leaving
// the choice to Qt, when the user has named a platform (QT_QPA_PLATFORM) or neither display is set.
std::string ChosenPlatform();
