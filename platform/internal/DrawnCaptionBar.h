#pragma once
// The caption bar Qt draws itself, under a Wayland compositor that leaves it to the program. It
// has a minimise, maximise and close box on every window, whatever the window allows, and the
// compositor answers them in its own way; each window so answers them as it can:
// - maximise: a compositor that maximises a window requires its size to be the screen's, and cuts
//   off a program whose window keeps its own. A window of fixed size takes the screen's size for
//   as long as it is maximised (ProgramWindows undoes a maximise at once), and is fixed to its own
//   size again once the compositor has given it back;
// - minimise: the compositor hides the window, and nothing tells the program when it is back. A
//   window without a minimise box is shown again at once (a message box ends, as by its close
//   box); one with a minimise box takes the program's other windows with it, so that none is left
//   waiting in sight for a hidden one.
// Under X11 the window manager draws the caption bar and knows what each window allows.

class QWidget;

namespace DrawnCaptionBar {

// Call each time the window is shown, once it has its native window.
void AnswerBoxes(QWidget& window);

}  // namespace DrawnCaptionBar
