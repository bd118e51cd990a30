// A click of the first mouse button sent to a window as X events, at a place in the window,
// whether or not the window is on the screen (where the pointer cannot reach it).
//
// Usage: sent_click WINDOW-ID X Y
// Exit code 0 when sent, 2 on bad usage or no display.

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: sent_click WINDOW-ID X Y\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "sent_click: no display\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    XEvent event{};
    XButtonEvent& button = event.xbutton;
    button.window = window;
    button.root = DefaultRootWindow(display);
    button.x = std::atoi(argv[2]);
    button.y = std::atoi(argv[3]);
    button.button = Button1;
    button.same_screen = True;
    button.time = CurrentTime;
    for (const int type : {ButtonPress, ButtonRelease}) {
        button.type = type;
        button.state = type == ButtonPress ? 0 : Button1Mask;
        XSendEvent(display, window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
    }
    XCloseDisplay(display);
    return 0;
}
