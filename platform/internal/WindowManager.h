#pragma once
// What the layer asks of the desktop's window manager, and what it learns from it, for the
// layer's own sources. On X11 it speaks the window-manager conventions; elsewhere (Wayland, the
// offscreen platform) a window's place is the compositor's business and these do nothing.

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <optional>

class QWidget;
class QWindow;

namespace WindowManager {

// The widths of the frame the window manager puts around a top-level window; none without a
// window manager. Empty while the window manager has not said. Asked afresh (for a window about
// to be shown), a window manager that can tell before the window is shown is asked and waited for.
std::optional<QMargins> FrameExtents(QWidget& window, bool askAfresh);

// Whether the window is minimised, as the window manager has it now: it may minimise a window
// with the dialogs above it in one go, and then tells the program of one window after the other.
bool IsMinimised(const QWindow& window);

// Keeps a top-level window's frame, caption bar included, centred on the screen. Centre is
// called before the window is on the screen; a window manager that tells the frame's widths
// only once the window is up has it centred again as soon as it tells them.
class CentredByFrame : public QAbstractNativeEventFilter {
public:
    void Centre(QWidget& window);

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    std::optional<QMargins> toldBefore_;
    QWidget* waiting_ = nullptr;  // to be told its frame
    QMargins centredWith_;        // meanwhile
};

// Asks the window manager for what every shown window of the program needs, before it is on the
// screen: a dialog is left off the taskbar, where the program has one entry, its main window's
// (some window managers give dialogs entries of their own unless asked); and no window of the
// program stays rolled up to its caption bar, which would hide its buttons and, for the window
// of a visit, leave the program without a way on: window managers offer the roll-up whatever a
// window asks for, so a window is unrolled as soon as it has been rolled up.
void BeforeShowing(QWidget& window);

// A caption bar with the title alone: no icon, no menu, no minimise, maximise or close box; the
// window can be moved but not resized. Call it after the window exists and before it is shown.
void AskForCaptionOnly(QWidget& window);

}  // namespace WindowManager
