#include "platform/internal/LateMaps.h"

#include "platform/internal/XEvents.h"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <cstring>

namespace {

QWindow* TopLevelWith(xcb_window_t id)
{
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->handle() && window->winId() == id)
            return window;
    return nullptr;
}

// Unmapped the way the toolkit hides a window, with the notice that tells the window manager the
// window is withdrawn; the toolkit then learns from the unmapping that the window is off the
// screen.
void TakeOff(xcb_window_t id)
{
    xcb_connection_t* connection = XEvents::Connection();
    if (!connection)
        return;
    const xcb_window_t root = XEvents::Root(connection);
    xcb_unmap_window(connection, id);
    xcb_unmap_notify_event_t withdrawn;
    std::memset(&withdrawn, 0, sizeof withdrawn);
    withdrawn.response_type = XCB_UNMAP_NOTIFY;
    withdrawn.event = root;
    withdrawn.window = id;
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&withdrawn));
    xcb_flush(connection);
}

// handled once the toolkit has taken the mapping in; shown again meanwhile, the window stays
void Mapped(const xcb_generic_event_t& event)
{
    const xcb_window_t id = reinterpret_cast<const xcb_map_notify_event_t&>(event).window;
    QWindow* window = TopLevelWith(id);
    if (!window || window->isVisible())
        return;
    QMetaObject::invokeMethod(
        window,
        [window = QPointer<QWindow>(window), id] {
            if (window && !window->isVisible() && window->handle() && window->winId() == id)
                TakeOff(id);
        },
        Qt::QueuedConnection);
}

}  // namespace

namespace LateMaps {

void Watch() { XEvents::Watch(XCB_MAP_NOTIFY, Mapped); }

}  // namespace LateMaps
