#pragma once
// The bench's eyes and hands on an X server: it sees top-level windows appear and disappear,
// sees when every pixel of a window has been drawn (XDamage on the root window, which reports the
// drawing of every window on the screen), and clicks through XTest as a real mouse would.

#include "bench/Clock.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// What a window shows, pixel by pixel: 0xRRGGBB, row after row.
struct WindowPicture {
    int width = 0;
    int height = 0;
    std::vector<unsigned long> pixels;
};

struct ShownWindow {
    ::Window id = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    Clock::time_point mappedAt;
};

class XScreen {
public:
    explicit XScreen(const std::string& display);
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    // The next top-level window mapped since the last call, waiting for it until the deadline.
    std::optional<ShownWindow> NextShownWindow(Clock::time_point deadline);

    // When the window had been drawn completely: the time of the last drawing into it once all
    // of its area had been drawn and nothing more followed for `quiet`.
    std::optional<Clock::time_point> CompletePaint(const ShownWindow& window, Milliseconds quiet,
                                                   Clock::time_point deadline);

    // Waits until the window has left the screen.
    bool Gone(const ShownWindow& window, Clock::time_point deadline);

    // Moves the pointer to a point of the window, presses and releases the left button, the
    // way a hand would; returns the moment of the release.
    Clock::time_point Click(const ShownWindow& window, int x, int y);

    // Moves the pointer to the screen's top-left corner, away from every window.
    void ParkPointer();

    // Asks the window to close, as a window manager's close box does.
    void Close(const ShownWindow& window);

    // Forgets the windows seen appearing and leaving so far.
    void ForgetWindows();

    // What the window shows now.
    WindowPicture Grab(const ShownWindow& window);

    // Lets pending events go by for a while, remembering what they tell.
    void Settle(Milliseconds duration);

private:
    struct Drawing {
        Clock::time_point when;
        XRectangle area;
    };

    void Pump(Clock::time_point until);
    void Take(const XEvent& event, Clock::time_point when);

    Display* display_ = nullptr;
    ::Window root_ = 0;
    int damageEventBase_ = 0;
    Damage damage_ = 0;
    Atom protocols_ = 0;
    Atom deleteWindow_ = 0;
    std::deque<ShownWindow> shown_;
    std::deque<::Window> gone_;
    std::deque<Drawing> drawings_;
};
