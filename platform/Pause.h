#pragma once
// The blocking pause. It holds up the user-interface thread: nothing is repainted and input
// waits in the queue until it is over, while the window manager's liveness ping is still
// answered. Tests replace it to record the requested times.

#include <functional>

void Sleep(unsigned milliseconds);

using PauseHook = std::function<void(unsigned milliseconds)>;
// Installs a replacement for the real pause; an empty hook restores it.
void SetPauseHook(PauseHook hook);
