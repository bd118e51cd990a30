/*
 * Watches an X display from outside and drives it: it records each top-level window mapped,
 * unmapped or destroyed, and every rectangle damaged on the root window, each stamped with the
 * time it was read, and uses XTest to move the pointer and click. Events arrive only through Pump,
 * so every wait pumps until its condition or deadline. The queues are shared between the waits:
 * CompletePaint drops drawings older than its window, Gone clears the gone list, and ForgetWindows
 * empties both window lists.
 */
#include "bench/XScreen.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// A hand rests this long between moving, pressing and releasing.
constexpr Milliseconds kHandPause{50};

int MillisecondsUntil(Clock::time_point until)
{
    const double left = MillisecondsBetween(Clock::now(), until);
    // Rounds up by a millisecond so poll does not wake just short of the deadline; a deadline
    // already passed gives zero, and poll returns at once.
    return left <= 0 ? 0 : static_cast<int>(left) + 1;
}

// Marks the part of `area` (screen coordinates) inside the window; returns how many pixels
// were drawn for the first time.
long Mark(std::vector<char>& drawn, const ShownWindow& window, const XRectangle& area)
{
    // Clips the area to the window; without overlap, left reaches right or top reaches bottom and
    // the loops do nothing.
    const int left = std::max<int>(area.x, window.x);
    const int top = std::max<int>(area.y, window.y);
    const int right = std::min<int>(area.x + area.width, window.x + window.width);
    const int bottom = std::min<int>(area.y + area.height, window.y + window.height);
    long fresh = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            // Relative to the window's top-left: screen point (105, 52) in a window at (100, 50)
            // and 342 wide is index 2·342 + 5 = 689.
            char& pixel = drawn[static_cast<std::size_t>((y - window.y) * window.width + (x - window.x))];
            // Only pixels not yet marked count, so a redrawn pixel is not subtracted twice from
            // the caller's undrawn count.
            fresh += pixel == 0;
            pixel = 1;
        }
    return fresh;
}

bool Overlaps(const ShownWindow& window, const XRectangle& area)
{
    // Strict comparisons: rectangles that only touch at an edge do not overlap.
    return area.x < window.x + window.width && window.x < area.x + area.width &&
           area.y < window.y + window.height && window.y < area.y + area.height;
}

// Other programs' windows may be gone by the time the bench asks about them (a splash screen,
// a dialog closed at once); Xlib's default handler would end the bench for that. A failed
// request returns nothing, which the callers handle.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

XScreen::XScreen(const std::string& display)
{
    display_ = XOpenDisplay(display.c_str());
    if (!display_)
        throw std::runtime_error("cannot open display " + display);
    int damageError = 0;
    int testEvent = 0;
    int testError = 0;
    int major = 0;
    int minor = 0;
    if (!XDamageQueryExtension(display_, &damageEventBase_, &damageError) ||
        !XTestQueryExtension(display_, &testEvent, &testError, &major, &minor))
        throw std::runtime_error("the X server lacks XDamage or XTest");
    XSetErrorHandler(IgnoreError);
    root_ = DefaultRootWindow(display_);
    // Delivers map, unmap and destroy notices for the root's children, which Take turns into
    // shown_ and gone_.
    XSelectInput(display_, root_, SubstructureNotifyMask);
    // Raw rectangles report every drawn rectangle separately, each becoming one entry in
    // drawings_, with no subtract needed to keep events coming.
    damage_ = XDamageCreate(display_, root_, XDamageReportRawRectangles);
    protocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
    deleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    // The selection and damage object are in place before the constructor returns, so no later map
    // or drawing is missed.
    XSync(display_, False);
}

XScreen::~XScreen()
{
    XDamageDestroy(display_, damage_);
    XCloseDisplay(display_);
}

void XScreen::Take(const XEvent& event, Clock::time_point when)
{
    // Damage events are numbered from the base the server gave the extension.
    if (event.type == damageEventBase_ + XDamageNotify) {
        drawings_.push_back({when, reinterpret_cast<const XDamageNotifyEvent&>(event).area});
    } else if (event.type == MapNotify && !event.xmap.override_redirect) {
        XWindowAttributes attributes{};
        // Fails when the window is already gone, and the map is then dropped.
        if (XGetWindowAttributes(display_, event.xmap.window, &attributes)) {
            // A window larger than the screen is drawn completely once its part on the screen is.
            const int width =
                std::min(attributes.width, DisplayWidth(display_, DefaultScreen(display_)) - attributes.x);
            const int height =
                std::min(attributes.height, DisplayHeight(display_, DefaultScreen(display_)) - attributes.y);
            shown_.push_back({event.xmap.window, attributes.x, attributes.y, width, height, when});
        }
    } else if (event.type == UnmapNotify) {
        gone_.push_back(event.xunmap.window);
    } else if (event.type == DestroyNotify) {
        gone_.push_back(event.xdestroywindow.window);
    }
}

void XScreen::Pump(Clock::time_point until)
{
    // Blocks only when no event is already queued, and no later than the deadline.
    if (!XPending(display_)) {
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        poll(&connection, 1, MillisecondsUntil(until));
    }
    while (XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
        // Stamped when read, so the times include any queueing delay.
        Take(event, Clock::now());
    }
}

void XScreen::Settle(Milliseconds duration)
{
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(duration);
    while (Clock::now() < until)
        Pump(until);
}

std::optional<ShownWindow> XScreen::NextShownWindow(Clock::time_point deadline)
{
    // Windows come back in the order they were mapped.
    while (shown_.empty() && Clock::now() < deadline)
        Pump(deadline);
    if (shown_.empty())
        return std::nullopt;
    ShownWindow window = shown_.front();
    shown_.pop_front();
    return window;
}

std::optional<Clock::time_point> XScreen::CompletePaint(const ShownWindow& window, Milliseconds quiet,
                                                        Clock::time_point deadline)
{
    // Drawings before the window was mapped belong to what lay there before.
    while (!drawings_.empty() && drawings_.front().when < window.mappedAt)
        drawings_.pop_front();
    std::vector<char> drawn(static_cast<std::size_t>(window.width * window.height), 0);
    // Pixels of the window no drawing has covered yet; a 342 by 230 window starts at 78,660.
    long undrawn = static_cast<long>(drawn.size());
    std::optional<Clock::time_point> last;
    const auto settleTime = std::chrono::duration_cast<Clock::duration>(quiet);
    // seen keeps its place across pumps, so each drawing is marked once while drawings_ grows.
    for (std::size_t seen = 0;;) {
        for (; seen < drawings_.size(); ++seen) {
            if (!Overlaps(window, drawings_[seen].area))
                continue;
            undrawn -= Mark(drawn, window, drawings_[seen].area);
            last = drawings_[seen].when;
        }
        const auto now = Clock::now();
        // Done once every pixel is drawn and no overlapping drawing has come for the quiet time;
        // the answer is the time of the last drawing, not now. A quiet of zero returns as soon as
        // all pixels are drawn.
        if (undrawn == 0 && now - *last >= settleTime)
            return last;
        if (now >= deadline)
            return std::nullopt;
        // While pixels remain it waits up to the deadline; once all are drawn it wakes when the
        // quiet time would end.
        Pump(undrawn == 0 ? std::min(deadline, *last + settleTime) : deadline);
    }
}

bool XScreen::Gone(const ShownWindow& window, Clock::time_point deadline)
{
    for (;;) {
        // Clears the whole list, so windows others saw go are forgotten too.
        if (std::find(gone_.begin(), gone_.end(), window.id) != gone_.end()) {
            gone_.clear();
            return true;
        }
        if (Clock::now() >= deadline)
            return false;
        Pump(deadline);
    }
}

Clock::time_point XScreen::Click(const ShownWindow& window, int x, int y)
{
    // Coordinates are relative to the window's place when it was mapped.
    XTestFakeMotionEvent(display_, DefaultScreen(display_), window.x + x, window.y + y, CurrentTime);
    XFlush(display_);
    Settle(kHandPause);
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XFlush(display_);
    Settle(kHandPause);
    // The click is timed from the release, when Qt buttons emit clicked.
    const auto released = Clock::now();
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XFlush(display_);
    return released;
}

void XScreen::ParkPointer()
{
    // Moves the pointer to the screen's top-left corner, away from the buttons that are clicked.
    XTestFakeMotionEvent(display_, DefaultScreen(display_), 0, 0, CurrentTime);
    XFlush(display_);
    Settle(kHandPause);
}

void XScreen::Close(const ShownWindow& window)
{
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window.id;
    message.xclient.message_type = protocols_;
    message.xclient.format = 32;
    // The WM_DELETE_WINDOW request of the WM_PROTOCOLS convention, which Qt handles as a request
    // to close the window.
    message.xclient.data.l[0] = static_cast<long>(deleteWindow_);
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window.id, False, NoEventMask, &message);
    XFlush(display_);
}

void XScreen::ForgetWindows()
{
    shown_.clear();
    gone_.clear();
}

WindowPicture XScreen::Grab(const ShownWindow& window)
{
    XImage* image = XGetImage(display_, window.id, 0, 0, static_cast<unsigned>(window.width),
                              static_cast<unsigned>(window.height), AllPlanes, ZPixmap);
    if (!image)
        throw std::runtime_error("cannot read the pixels of a window");
    WindowPicture picture{window.width, window.height, {}};
    picture.pixels.reserve(static_cast<std::size_t>(window.width * window.height));
    for (int y = 0; y < window.height; ++y)
        for (int x = 0; x < window.width; ++x)
            picture.pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return picture;
}
