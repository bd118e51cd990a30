#include "bench/Sessions.h"

#include "bench/ChildProcess.h"

#include <stdexcept>

namespace {

constexpr int kLaterVisits = 3;
// A window counts as drawn once nothing more has been drawn into it for this long.
constexpr Milliseconds kQuiet{250};
// Generous, for a machine that others load too.
constexpr std::chrono::seconds kWindowWait{20};

// Where "ゲームスタート" lies in the title window and in the game window.
constexpr int kTitleStartX = 92;
constexpr int kTitleStartY = 124;
constexpr int kGameStartX = 116;
constexpr int kGameStartY = 24;
// The first problem face stays shown for at most three seconds.
constexpr Milliseconds kFirstProblemShown{3500};

ShownWindow WaitForWindow(XScreen& screen, const std::string& what)
{
    const auto window = screen.NextShownWindow(Clock::now() + kWindowWait);
    if (!window)
        throw std::runtime_error("no " + what + " appeared");
    return *window;
}

Clock::time_point WaitForPaint(XScreen& screen, const ShownWindow& window, const std::string& what,
                               Milliseconds quiet = kQuiet)
{
    const auto painted = screen.CompletePaint(window, quiet, Clock::now() + kWindowWait);
    if (!painted)
        throw std::runtime_error("the " + what + " was never drawn completely");
    return *painted;
}

// Click on "ゲームスタート" → the game window completely drawn.
std::pair<ShownWindow, double> OpenGame(XScreen& screen, const ShownWindow& title)
{
    const auto clicked = screen.Click(title, kTitleStartX, kTitleStartY);
    const ShownWindow game = WaitForWindow(screen, "game window");
    return {game, MillisecondsBetween(clicked, WaitForPaint(screen, game, "game window"))};
}

void CloseGame(XScreen& screen, const ShownWindow& game)
{
    screen.Close(game);
    if (!screen.Gone(game, Clock::now() + kWindowWait))
        throw std::runtime_error("the game window did not close");
    screen.Settle(kQuiet);
}

double Megabytes(long kilobytes) { return static_cast<double>(kilobytes) / 1024; }

long WakeUpsWhileIdle(XScreen& screen, const ChildProcess& child)
{
    const long before = child.ContextSwitches();
    screen.Settle(kIdlePeriod);
    return child.ContextSwitches() - before;
}

}  // namespace

VisitTimes RunVisits(XScreen& screen, const std::string& executable)
{
    VisitTimes times;
    screen.ParkPointer();  // a button under the pointer would be drawn twice
    const auto started = Clock::now();
    ChildProcess child({executable});
    const ShownWindow title = WaitForWindow(screen, "title window");
    times.startMs = MillisecondsBetween(started, WaitForPaint(screen, title, "title window"));
    times.startCpuMs = child.CpuMilliseconds();
    times.titlePeakMegabytes = Megabytes(child.PeakResidentKilobytes());
    times.titlePicture = screen.Grab(title);
    for (int visit = 0; visit <= kLaterVisits; ++visit) {
        const double cpuBefore = child.CpuMilliseconds();
        const auto [game, ms] = OpenGame(screen, title);
        if (visit == 0) {
            times.firstVisitMs = ms;
            times.firstVisitCpuMs = child.CpuMilliseconds() - cpuBefore;
            times.peakMegabytes = Megabytes(child.PeakResidentKilobytes());
            times.gamePicture = screen.Grab(game);
        } else {
            times.laterVisitMs.push_back(ms);
        }
        CloseGame(screen, game);
    }
    return times;
}

StartFigures RunStart(XScreen& screen, const std::string& executable)
{
    screen.ParkPointer();
    StartFigures figures;
    {
        const auto started = Clock::now();
        ChildProcess child({executable});
        const ShownWindow window = WaitForWindow(screen, "window of " + executable);
        // They animate and so never fall quiet: their window counts as drawn once every pixel has been.
        const auto drawn = WaitForPaint(screen, window, "window of " + executable, Milliseconds{0});
        figures.startMs = MillisecondsBetween(started, drawn);
        figures.peakMegabytes = Megabytes(child.PeakResidentKilobytes());
    }
    // Such a program may have put up more windows meanwhile (a splash, a first-run dialog).
    screen.Settle(kQuiet);
    screen.ForgetWindows();
    return figures;
}

IdleFigures RunIdle(XScreen& screen, const std::string& executable, bool startsGame)
{
    IdleFigures figures;
    screen.ParkPointer();
    ChildProcess child({executable});
    const ShownWindow title = WaitForWindow(screen, "title window");
    WaitForPaint(screen, title, "title window");
    screen.Settle(std::chrono::seconds(1));
    figures.titleWakeUps = WakeUpsWhileIdle(screen, child);
    const ShownWindow game = OpenGame(screen, title).first;
    if (startsGame) {
        screen.Click(game, kGameStartX, kGameStartY);
        screen.Settle(kFirstProblemShown);
    }
    screen.Settle(std::chrono::seconds(1));
    figures.gameWakeUps = WakeUpsWhileIdle(screen, child);
    figures.threads = child.Threads();
    figures.libraries = child.MappedLibraries();
    return figures;
}
