/*
 * Hands chosen X events to plain function handlers. Watch keeps one Watcher per kind-and-handler
 * pair in a static list and installs it as a native event filter on the application. Each Watcher
 * passes matching XCB events to its handler. Where Connection finds no X11 application, Watch does
 * nothing.
 */
#include "platform/internal/XEvents.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <algorithm>
#include <list>

namespace {

class Watcher : public QAbstractNativeEventFilter {
public:
    Watcher(std::uint8_t kind, XEvents::Handler handler) : kind_(kind), handler_(handler) {}

    bool Serves(std::uint8_t kind, XEvents::Handler handler) const
    {
        return kind == kind_ && handler == handler_;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The high bit marks an event sent by another client; masking it lets those match too.
        if ((event->response_type & ~0x80) == kind_)
            handler_(*event);
        // False leaves every event for the toolkit to handle as usual.
        return false;
    }

private:
    std::uint8_t kind_;
    XEvents::Handler handler_;
};

}  // namespace

namespace XEvents {

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t* connection)
{
    // Takes the first screen's root.
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

void Watch(std::uint8_t kind, Handler handler)
{
    // A list keeps each watcher's address fixed as more are added.
    static std::list<Watcher> watchers;  // the application keeps their addresses
    if (!Connection())
        return;
    auto found = std::find_if(watchers.begin(), watchers.end(),
                              [&](const Watcher& watcher) { return watcher.Serves(kind, handler); });
    Watcher& watcher = found != watchers.end() ? *found : watchers.emplace_back(kind, handler);
    // Removing first means the same watcher is never installed twice on one application.
    qGuiApp->removeNativeEventFilter(&watcher);  // one watcher for each application object
    qGuiApp->installNativeEventFilter(&watcher);
}

}  // namespace XEvents
