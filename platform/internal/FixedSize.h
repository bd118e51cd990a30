#pragma once
// Windows of fixed size under a Wayland compositor. Where Qt draws the caption bar itself, it
// draws a maximise box on every window, whatever the window allows; a compositor that maximises
// a window then requires its size to be the screen's, and cuts off a program whose window keeps
// its own. Such a window so takes the screen's size for as long as it is maximised (ProgramWindows
// undoes a maximise at once), and is fixed to its own size again once the compositor has given it
// back. On other platforms the window manager knows not to maximise a window of fixed size.

class QWidget;

namespace FixedSize {

// Call each time the window is shown, once it has its native window.
void AnswerMaximise(QWidget& window);

}  // namespace FixedSize
