#include "platform/internal/LostWindows.h"

#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

QWidget* TopLevelWith(xcb_window_t id)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        QWindow* window = widget->windowHandle();
        if (window && window->handle() && window->winId() == id)
            return widget;
    }
    return nullptr;
}

// The window system goes on as if the window were still there: it would wait for ever for the
// window to be closed, and show it again, when asked, as a window that no longer exists. Closed
// first (a window without its native window takes no close), it then lets go of the native
// window, so that showing it again makes a new one.
void Lost(QWidget& window)
{
    window.close();
    if (QWindow* handle = window.windowHandle())
        handle->destroy();
}

class Watcher : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
            return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        // handled once the window system has finished with this event
        if (QWidget* window = TopLevelWith(destroyed->window))
            QMetaObject::invokeMethod(
                window, [window] { Lost(*window); }, Qt::QueuedConnection);
        return false;
    }
};

}  // namespace

namespace LostWindows {

void Watch()
{
    static Watcher watcher;
    if (!qGuiApp || !qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return;
    qGuiApp->removeNativeEventFilter(&watcher);  // one watcher for each application object
    qGuiApp->installNativeEventFilter(&watcher);
}

}  // namespace LostWindows
