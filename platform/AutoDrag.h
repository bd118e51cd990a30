#pragma once
// The in-window drag of controls in automatic drag mode: a press of the left button starts the
// drag at once; while the button is held the pointer tells whether the control beneath accepts;
// the release over an accepting control drops the dragged control there. No image follows the
// pointer and no system drag-and-drop session is involved. Knows nothing of what is dragged.

class TControl;

namespace AutoDrag {
void Enable(TControl& control);
}
