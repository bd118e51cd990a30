#include "platform/Pause.h"

#include <chrono>
#include <thread>

namespace {
PauseHook& Hook()
{
    static PauseHook hook;
    return hook;
}
}  // namespace

void SetPauseHook(PauseHook hook) { Hook() = std::move(hook); }

void Sleep(unsigned milliseconds)
{
    if (Hook())
        Hook()(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
