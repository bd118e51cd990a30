#include "platform/internal/LostWindows.h"

#include "platform/internal/XEvents.h"

#include <xcb/xcb.h>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

namespace {

// Destroying the window that had the keyboard hands the keyboard to the screen's root window,
// and the program's own request to give it to another window, stamped with the time of the last
// input the program saw, comes too late for the X server to take. The window the lost one was
// opened from takes it back now, unless a window manager has given it to a window meanwhile.
void GiveKeyboardBack(QWindow* opener)
{
    xcb_connection_t* connection = XEvents::Connection();
    if (!connection || !opener || !opener->isVisible() || !opener->handle())
        return;
    const xcb_window_t root = XEvents::Root(connection);
    xcb_get_input_focus_reply_t* focus =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool onNoWindow = focus && (focus->focus == XCB_NONE || focus->focus == root ||
                                      focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT);
    std::free(focus);
    if (!onNoWindow)
        return;
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(opener->winId()),
                        XCB_CURRENT_TIME);
    xcb_flush(connection);
}

// The window system goes on as if the window were still there: it would wait for ever for the
// window to be closed, and show it again, when asked, as a window that no longer exists. Closed
// first (a window without its native window takes no close), it then lets go of the native
// window, so that showing it again makes a new one.
void Lost(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    QWindow* opener = handle ? handle->transientParent() : nullptr;
    window.close();
    if ((handle = window.windowHandle()))
        handle->destroy();
    GiveKeyboardBack(opener);
}

// handled once the window system has finished with the event
void Destroyed(const xcb_generic_event_t& event)
{
    const auto& destroyed = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
    QWidget* window = QWidget::find(destroyed.window);
    if (window && window->isWindow())
        QMetaObject::invokeMethod(
            window, [window] { Lost(*window); }, Qt::QueuedConnection);
}

}  // namespace

namespace LostWindows {

void Watch() { XEvents::Watch(XCB_DESTROY_NOTIFY, Destroyed); }

}  // namespace LostWindows
