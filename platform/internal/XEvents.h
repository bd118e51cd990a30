#pragma once
// The X events the layer's watchers need, seen before the toolkit handles them; where the windows
// are no X11 windows nothing is watched.

#include <xcb/xcb.h>
#include <cstdint>

namespace XEvents {

// The program's connection to the X server; null where the windows are no X11 windows.
xcb_connection_t* Connection();

// The screen's root window, to which the window manager's requests go.
xcb_window_t Root(xcb_connection_t* connection);

using Handler = void (*)(const xcb_generic_event_t& event);

// Hands every X event of this kind (XCB_MAP_NOTIFY, ...) to the handler from now on: once for
// each application object, however often it is asked for the same kind and handler.
void Watch(std::uint8_t kind, Handler handler);

}  // namespace XEvents
