#include "platform/internal/PlatformChoice.h"

#include <xcb/xcb.h>
#include <QByteArray>
#include <QtGlobal>

namespace {

// The same connection Qt's X11 platform would make (DISPLAY, and the authority file): one that
// fails here would fail there too.
bool XServerAnswers()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

}  // namespace

std::string ChosenPlatform()
{
    const bool waylandSession =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    // elsewhere Qt's own choice is the X11 platform, and the X server need not be asked twice
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !waylandSession)
        return {};
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && XServerAnswers())
        return "xcb";
    return "wayland";
}
