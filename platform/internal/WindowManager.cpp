#include "platform/internal/WindowManager.h"

#include "platform/internal/XEvents.h"

#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using XEvents::Connection;
using XEvents::Root;

// the value of WM_STATE of a minimised window
constexpr std::uint32_t kIconicState = 3;

// A window manager asked to unroll a window while it is still rolling it up may leave the frame
// rolled up (metacity does); it is asked once it is done.
constexpr auto kRollUpTime = 200ms;

// A window manager sets the frame's widths at once when asked; one that never answers costs
// this much once per showing.
constexpr auto kFrameReportPatience = 200ms;

// the frame the window manager told of last, for any window
QMargins lastTold;

// An atom names the same thing for as long as the X server runs, so each is asked for once.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    static std::map<std::pair<xcb_connection_t*, std::string>, xcb_atom_t> known;
    auto [entry, isNew] = known.try_emplace({connection, name}, XCB_ATOM_NONE);
    if (!isNew)
        return entry->second;
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    entry->second = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return entry->second;
}

// Creating the native window through the widget's own winId() would also mark it native, which
// changes how the window system activates it.
xcb_window_t IdOf(QWidget& window)
{
    window.createWinId();
    return static_cast<xcb_window_t>(window.windowHandle()->winId());
}

// A 32-bit list property of a window; empty when the window lacks it.
std::vector<std::uint32_t> Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                    xcb_atom_t type)
{
    const auto cookie = xcb_get_property(connection, 0, window, name, type, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::vector<std::uint32_t> values;
    if (reply && reply->format == 32 && reply->type == type) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

// What the running window manager says it supports, as it said last. A window manager that
// starts, or changes what it supports, writes the list on the root window again, and the toolkit
// has the X server tell the program of every change of the root window's properties.
struct KnownFeatures {
    xcb_connection_t* connection = nullptr;
    xcb_atom_t name = XCB_ATOM_NONE;
    std::optional<std::vector<std::uint32_t>> features;
} wmFeatures;

void ForgetFeaturesOnChange(const xcb_generic_event_t& event)
{
    const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
    if (change.atom == wmFeatures.name && wmFeatures.connection &&
        change.window == Root(wmFeatures.connection))
        wmFeatures.features.reset();
}

const std::vector<std::uint32_t>& WindowManagerFeatures(xcb_connection_t* connection)
{
    if (wmFeatures.connection != connection || !wmFeatures.features) {
        XEvents::Watch(XCB_PROPERTY_NOTIFY, ForgetFeaturesOnChange);
        wmFeatures.connection = connection;
        wmFeatures.name = Atom(connection, "_NET_SUPPORTED");
        wmFeatures.features = Property(connection, Root(connection), wmFeatures.name, XCB_ATOM_ATOM);
    }
    return *wmFeatures.features;
}

bool Supports(const std::vector<std::uint32_t>& features, xcb_atom_t feature)
{
    return std::find(features.begin(), features.end(), feature) != features.end();
}

void SendToWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t message)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = message;
    xcb_send_event(connection, 0, Root(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

// _NET_WM_STATE requests: remove or add a state
constexpr std::uint32_t kRemoveState = 0;
// ... asked for by an application
constexpr std::uint32_t kFromApplication = 1;

void AskToRemoveState(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t state)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom(connection, "_NET_WM_STATE");
    event.data.data32[0] = kRemoveState;
    event.data.data32[1] = state;
    event.data.data32[3] = kFromApplication;
    xcb_send_event(connection, 0, Root(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

// Keeps the states of the program's windows as they should be: a dialog marked to be left off the
// taskbar before it is shown, and a window the window manager has rolled up unrolled. Some window
// managers mark a rolled-up window minimised as well; the toolkit would take that for a minimise
// and the program would go to the taskbar with it, so the marks of a rolled-up window are not
// passed on.
class StateWatch : public QAbstractNativeEventFilter {
public:
    explicit StateWatch(xcb_connection_t* connection)
        : connection_(connection),
          wmState_(Atom(connection, "WM_STATE")),
          netWmState_(Atom(connection, "_NET_WM_STATE")),
          shaded_(Atom(connection, "_NET_WM_STATE_SHADED")),
          skipTaskbar_(Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"))
    {
    }

    // The toolkit keeps the states it finds on a window it is about to show, adding its own.
    void LeaveOffTaskbar(xcb_window_t window)
    {
        // Only the program marks its windows so, and the window manager takes the states off a
        // window it no longer shows (without one they stay): a window the program has never marked
        // has no mark yet, and only one marked before need be asked.
        if (!marked_.insert(window).second) {
            const auto states = Property(connection_, window, netWmState_, XCB_ATOM_ATOM);
            if (std::find(states.begin(), states.end(), skipTaskbar_) != states.end())
                return;
        }
        xcb_change_property(connection_, XCB_PROP_MODE_APPEND, window, netWmState_, XCB_ATOM_ATOM, 32, 1,
                            &skipTaskbar_);
        xcb_flush(connection_);
        ownChange_.insert(window);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & ~0x80) {
            case XCB_PROPERTY_NOTIFY:
                return StatesChanged(*static_cast<const xcb_property_notify_event_t*>(message));
            case XCB_DESTROY_NOTIFY: {
                const xcb_window_t gone = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
                marked_.erase(gone);
                ownChange_.erase(gone);
                return false;
            }
            default:
                return false;
        }
    }

private:
    bool StatesChanged(const xcb_property_notify_event_t& change)
    {
        if (change.atom != wmState_ && change.atom != netWmState_)
            return false;
        // The toolkit would read the states again on the news of the program's own mark; it writes
        // them itself right after, before showing the window, and reads them on that news.
        if (change.atom == netWmState_ && ownChange_.erase(change.window))
            return true;
        // a window manager that cannot roll windows up does not, and states taken off are none
        if (change.state == XCB_PROPERTY_DELETE || !Supports(WindowManagerFeatures(connection_), shaded_))
            return false;
        const auto states = Property(connection_, change.window, netWmState_, XCB_ATOM_ATOM);
        if (std::find(states.begin(), states.end(), shaded_) == states.end())
            return false;
        const xcb_window_t window = change.window;
        if (unrolling_.insert(window).second)
            QTimer::singleShot(kRollUpTime, qGuiApp, [this, window] {
                unrolling_.erase(window);
                AskToRemoveState(connection_, window, shaded_);
            });
        return true;
    }

    xcb_connection_t* connection_;
    xcb_atom_t wmState_;
    xcb_atom_t netWmState_;
    xcb_atom_t shaded_;
    xcb_atom_t skipTaskbar_;
    std::set<xcb_window_t> unrolling_;
    std::set<xcb_window_t> marked_;     // ever marked to be left off the taskbar
    std::set<xcb_window_t> ownChange_;  // marked, the news of it still to come
};

StateWatch& WatchStates(xcb_connection_t* connection)
{
    static StateWatch* watch = nullptr;
    if (!watch) {
        watch = new StateWatch(connection);
        qGuiApp->installNativeEventFilter(watch);
        // it lives as long as the connection, to the end of the program
    }
    return *watch;
}

// The screen in the X server's pixels: the toolkit's figures for it are in its own pixels,
// which are the server's divided by the scale and rounded.
QRect ServerScreen(xcb_connection_t* connection, const QScreen& screen)
{
    if (QGuiApplication::screens().size() == 1) {
        const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        return QRect(0, 0, root->width_in_pixels, root->height_in_pixels);
    }
    const QRect geometry = screen.geometry();
    return QRect(geometry.topLeft(), geometry.size() * screen.devicePixelRatio());
}

QPoint CentredClient(const QRect& screen, const QSize& client, const QMargins& frame)
{
    const QSize outer = client.grownBy(frame);
    return QPoint(screen.x() + (screen.width() - outer.width()) / 2 + frame.left(),
                  screen.y() + (screen.height() - outer.height()) / 2 + frame.top());
}

// The frame's widths are the window manager's, in the X server's pixels. On a scaled screen the
// window is placed in those pixels too, since the toolkit's own would put it off centre by up to
// a scaled pixel; the toolkit is given the place it rounds to first, and learns the exact one
// from the X server.
void CentreFrameOnScreen(QWidget& window, const QMargins& frame)
{
    const QScreen& screen = *QGuiApplication::primaryScreen();
    const qreal scale = window.devicePixelRatioF();
    const QMargins scaledFrame(qRound(frame.left() / scale), qRound(frame.top() / scale),
                               qRound(frame.right() / scale), qRound(frame.bottom() / scale));
    const QRect rounded(CentredClient(screen.geometry(), window.size(), scaledFrame), window.size());
    window.setGeometry(rounded);
    xcb_connection_t* connection = Connection();
    // unscaled, the toolkit's pixels are the X server's (and weston's window manager for XWayland,
    // which takes a window's place from its creation, is not told it again)
    if (!connection || !window.internalWinId() || scale == 1)
        return;
    // the toolkit would otherwise send its place only as the window is shown, after the exact one
    window.windowHandle()->setGeometry(rounded);
    const xcb_window_t id = IdOf(window);
    // the size the toolkit gives the window on the screen, which it may not have been given yet
    const QPoint client = CentredClient(ServerScreen(connection, screen), window.size() * scale, frame);
    const std::array<std::uint32_t, 2> place{static_cast<std::uint32_t>(client.x()),
                                             static_cast<std::uint32_t>(client.y())};
    xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place.data());
    xcb_flush(connection);
}

}  // namespace

namespace WindowManager {

std::optional<QMargins> FrameExtents(QWidget& window, bool askAfresh)
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return QMargins();
    const auto id = IdOf(window);
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    auto read = [&]() -> std::optional<QMargins> {
        const auto values = Property(connection, id, extents, XCB_ATOM_CARDINAL);
        if (values.size() != 4)
            return std::nullopt;
        // left, right, top, bottom
        return QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]), static_cast<int>(values[1]),
                        static_cast<int>(values[3]));
    };
    if (!askAfresh)
        return read();
    const auto features = WindowManagerFeatures(connection);
    if (!Supports(features, extents))
        return QMargins();  // no window manager, or one that draws no frames it would tell of
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!Supports(features, request))
        return std::nullopt;
    // what a window manager left on a hidden window may be out of date (openbox leaves zeros)
    xcb_delete_property(connection, id, extents);
    SendToWindowManager(connection, id, request);
    const auto deadline = std::chrono::steady_clock::now() + kFrameReportPatience;
    for (;;) {
        if (auto told = read())
            return told;
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(2ms);
    }
}

bool IsMinimised(const QWindow& window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window.handle())
        return window.windowStates() & Qt::WindowMinimized;
    const xcb_atom_t state = Atom(connection, "WM_STATE");
    const auto values = Property(connection, static_cast<xcb_window_t>(window.winId()), state, state);
    return !values.empty() && values[0] == kIconicState;
}

// A window manager that tells only later gets the frame it gave last time meanwhile, or, for a
// window shown for the first time, the frame it gave the window shown before.
void CentredByFrame::Centre(QWidget& window)
{
    const QMargins guess = toldBefore_.value_or(lastTold);
    // weston's window manager for XWayland puts a window where it was created, whatever the
    // client asks later, and tells no frame
    if (!window.internalWinId())
        CentreFrameOnScreen(window, guess);
    window.createWinId();
    toldBefore_ = FrameExtents(window, !window.windowHandle()->isExposed());
    CentreFrameOnScreen(window, toldBefore_.value_or(guess));
    if (toldBefore_) {
        lastTold = *toldBefore_;
    } else {
        waiting_ = &window;
        centredWith_ = guess;
        qGuiApp->installNativeEventFilter(this);
    }
}

bool CentredByFrame::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (!waiting_ || type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->window != waiting_->internalWinId() ||
        change->atom != Atom(Connection(), "_NET_FRAME_EXTENTS"))
        return false;
    QWidget& window = *std::exchange(waiting_, nullptr);
    qGuiApp->removeNativeEventFilter(this);
    toldBefore_ = FrameExtents(window, false);
    if (toldBefore_) {
        lastTold = *toldBefore_;
        if (*toldBefore_ != centredWith_)
            CentreFrameOnScreen(window, *toldBefore_);
    }
    return false;
}

void BeforeShowing(QWidget& window)
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return;
    StateWatch& watch = WatchStates(connection);
    if (window.windowType() == Qt::Dialog)
        watch.LeaveOffTaskbar(IdOf(window));
}

void AskForCaptionOnly(QWidget& window)
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return;
    enum : std::uint32_t {
        kFunctionsGiven = 1u << 0,
        kDecorationsGiven = 1u << 1,
        kMove = 1u << 2,
        kBorder = 1u << 1,
        kTitle = 1u << 3,
    };
    // flags, functions, decorations, input mode, status
    const std::array<std::uint32_t, 5> hints{kFunctionsGiven | kDecorationsGiven, kMove, kBorder | kTitle, 0,
                                             0};
    const xcb_atom_t motifHints = Atom(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, IdOf(window), motifHints, motifHints, 32,
                        hints.size(), hints.data());
    xcb_flush(connection);
}

}  // namespace WindowManager
