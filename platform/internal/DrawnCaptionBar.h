#pragma once
// The caption bar the program draws itself on Qt's Wayland platform. There the compositor may
// leave the bar to the program, and Qt's own has a minimise, maximise and close box on every
// window, whatever the window allows; a compositor that maximises a window of fixed size cuts the
// program off. So the windows are frameless there and each draws its caption with only the boxes
// it has: a close box where the window can be closed, a minimise box where it can be minimised;
// no window has a maximise box. Dragging the bar moves the window. Under X11 the window manager
// draws the caption bar and knows what each window allows.

#include <QMargins>
#include <Qt>

class QWidget;

namespace DrawnCaptionBar {

// Whether the program draws the caption bars of its windows.
bool Drawn();

// The flags of a window to be created: frameless where the program draws its caption bar.
Qt::WindowFlags FlagsFor(Qt::WindowFlags flags);

// The room a window leaves around its inside: the bar above it, a thin edge on the other sides;
// none where the window system draws the bar.
QMargins Room();

// Lays the bar across the top of a window that has left the room for it, and draws the edge
// around the window; the boxes follow the window's flags. The bar belongs to the window.
void Add(QWidget& window);

}  // namespace DrawnCaptionBar
