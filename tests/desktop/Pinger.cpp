// A window manager's liveness check, done from outside: sends _NET_WM_PING to a window at a
// steady interval and times each answer, which the window sends back to the root window.
//
// Usage: pinger WINDOW-ID INTERVAL-MS DURATION-MS [close]
// With "close" it first asks the window to close, as a window manager's close box does; pings
// answered after that show the request has been handled.
// Prints one line per ping ("ping N sent-at-ms delay-ms", delay -1 when never answered) and a
// summary line "pings N answered A max-delay-ms M". Waits up to five seconds after the last ping
// for late answers. Exit code 0 when it ran, 2 on bad usage or no display.

#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr long kLateAnswerMs = 5000;

struct Ping {
    Clock::time_point sent;
    long delayMs = -1;
};

long MsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

class Pinger {
public:
    Pinger(Display* display, Window target) : display_(display), target_(target)
    {
        root_ = DefaultRootWindow(display_);
        protocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
        ping_ = XInternAtom(display_, "_NET_WM_PING", False);
        // The answer goes to the root window, to whoever listens there to its structure (some
        // toolkits answer for the structure, window managers listen for the substructure).
        XSelectInput(display_, root_, StructureNotifyMask | SubstructureNotifyMask);
    }

    void SendProtocol(Atom protocol, long number)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = target_;
        event.xclient.message_type = protocols_;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(protocol);
        event.xclient.data.l[1] = number;
        event.xclient.data.l[2] = static_cast<long>(target_);
        XSendEvent(display_, target_, False, NoEventMask, &event);
        XFlush(display_);
    }

    void AskToClose() { SendProtocol(XInternAtom(display_, "WM_DELETE_WINDOW", False), CurrentTime); }

    // Each ping carries its own number in the timestamp field, so an answer names its ping.
    void Send()
    {
        pings_.push_back({Clock::now()});
        SendProtocol(ping_, static_cast<long>(pings_.size()));
    }

    void ReadAnswers()
    {
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type != ClientMessage || event.xclient.message_type != protocols_ ||
                static_cast<Atom>(event.xclient.data.l[0]) != ping_ ||
                static_cast<Window>(event.xclient.data.l[2]) != target_)
                continue;
            const long number = event.xclient.data.l[1];
            if (number < 1 || number > static_cast<long>(pings_.size()))
                continue;
            Ping& ping = pings_[static_cast<std::size_t>(number - 1)];
            if (ping.delayMs < 0)
                ping.delayMs = MsBetween(ping.sent, Clock::now());
        }
    }

    // Reads answers until the deadline.
    void WaitUntil(Clock::time_point deadline)
    {
        pollfd socket{ConnectionNumber(display_), POLLIN, 0};
        for (Clock::time_point now = Clock::now(); now < deadline; now = Clock::now()) {
            ReadAnswers();
            poll(&socket, 1, static_cast<int>(std::max(1L, MsBetween(now, deadline))));
        }
        ReadAnswers();
    }

    bool AllAnswered() const
    {
        return std::all_of(pings_.begin(), pings_.end(), [](const Ping& p) { return p.delayMs >= 0; });
    }

    void Report(Clock::time_point start) const
    {
        long worst = 0;
        std::size_t answered = 0;
        for (std::size_t i = 0; i < pings_.size(); ++i) {
            const Ping& ping = pings_[i];
            std::printf("ping %zu %ld %ld\n", i + 1, MsBetween(start, ping.sent), ping.delayMs);
            if (ping.delayMs >= 0) {
                ++answered;
                worst = std::max(worst, ping.delayMs);
            }
        }
        std::printf("pings %zu answered %zu max-delay-ms %ld\n", pings_.size(), answered, worst);
    }

private:
    Display* display_;
    Window target_;
    Window root_;
    Atom protocols_;
    Atom ping_;
    std::vector<Ping> pings_;
};

}  // namespace

int main(int argc, char** argv)
{
    const bool close = argc == 5 && std::string_view(argv[4]) == "close";
    if (argc != 4 && !close) {
        std::fprintf(stderr, "usage: %s WINDOW-ID INTERVAL-MS DURATION-MS [close]\n", argv[0]);
        return 2;
    }
    const Window target = std::strtoul(argv[1], nullptr, 0);
    const auto interval = std::chrono::milliseconds(std::atol(argv[2]));
    const auto duration = std::chrono::milliseconds(std::atol(argv[3]));
    Display* display = XOpenDisplay(nullptr);
    if (!display || !target || interval.count() <= 0) {
        std::fprintf(stderr, "pinger: no display or bad arguments\n");
        return 2;
    }
    Pinger pinger(display, target);
    if (close)
        pinger.AskToClose();
    const Clock::time_point start = Clock::now();
    for (Clock::time_point next = start; next < start + duration; next += interval) {
        pinger.WaitUntil(next);
        pinger.Send();
    }
    const Clock::time_point last = Clock::now();
    pinger.WaitUntil(start + duration);
    for (auto patience = last + std::chrono::milliseconds(kLateAnswerMs);
         !pinger.AllAnswered() && Clock::now() < patience;)
        pinger.WaitUntil(std::min(patience, Clock::now() + interval));
    pinger.Report(start);
    XCloseDisplay(display);
    return 0;
}
