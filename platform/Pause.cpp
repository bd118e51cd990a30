#include "platform/Pause.h"

#include "platform/internal/ScreenFreeze.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <thread>

namespace {

PauseHook& Hook()
{
    static PauseHook hook;
    return hook;
}

// The window system's own traffic goes on during the pause, so the desktop never takes the
// program for hung: the window manager's ping is answered. Input and close requests stay in the
// queue and are handled after the pause, in order; the freeze keeps the screen as it is.
void WaitAnsweringTheDesktop(unsigned milliseconds)
{
    const ScreenFreeze freeze;
    const QDeadlineTimer deadline(milliseconds, Qt::PreciseTimer);
    while (!deadline.hasExpired()) {
        QEventLoop loop;
        QTimer::singleShot(deadline.remainingTime(), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

}  // namespace

void SetPauseHook(PauseHook hook) { Hook() = std::move(hook); }

void Sleep(unsigned milliseconds)
{
    if (Hook())
        Hook()(milliseconds);
    else if (QCoreApplication::instance())
        WaitAnsweringTheDesktop(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
