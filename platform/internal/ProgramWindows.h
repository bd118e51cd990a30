#pragma once
// The program's windows meet the window manager's minimise and maximise as one program: they go
// to the taskbar and come back together, the window on top of a visit on top again; a window
// without a minimise box that a window manager minimised alone comes straight back, and a window
// fixed in size is never maximised. A child who presses a box the window manager offers anyway
// can so never leave the program with its windows disabled and none to answer.

class QEvent;
class QWidget;

namespace ProgramWindows {

// Call from a top-level window's changeEvent with every change; acts on window-state changes.
void Changed(QWidget& window, const QEvent& change);

}  // namespace ProgramWindows
