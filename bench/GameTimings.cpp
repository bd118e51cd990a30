// Times what a child waits for: opening the game window and drawing one problem face, and
// reports the memory the program holds with the game open. Goals: a window opens well within
// a tenth of a second and a face draws within one frame (16 ms), so both feel instant.

#include "game/Unit3.h"
#include "platform/Pause.h"
#include "platform/Sound.h"
#include "tests/support/Application.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <class Work>
double MeanMilliseconds(int runs, Work work)
{
    const auto start = Clock::now();
    for (int i = 0; i < runs; ++i)
        work();
    return MillisecondsSince(start) / runs;
}

long PeakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main()
{
    const auto application = StartApplication();
    SetPauseHook([](unsigned) {});
    SetSoundHook([](const std::string&) {});

    const auto firstStart = Clock::now();
    auto first = NewForm<TForm3>(nullptr);
    first->Show();
    QApplication::processEvents();
    const double firstOpen = MillisecondsSince(firstStart);
    first.reset();

    const double laterOpen = MeanMilliseconds(20, [] {
        auto form = NewForm<TForm3>(nullptr);
        form->Show();
        QApplication::processEvents();
    });

    auto form = NewForm<TForm3>(nullptr);
    form->Show();
    QApplication::processEvents();
    const double faceDraw = MeanMilliseconds(200, [&] {
        form->Question.clear();
        form->ShowProblem();
    });

    std::printf("game window, first opening (decodes the pictures): %.1f ms\n", firstOpen);
    std::printf("game window, later openings:                      %.1f ms\n", laterOpen);
    std::printf("one problem face drawn on the screen:              %.2f ms\n", faceDraw);
    std::printf("peak resident memory:                              %ld KB\n", PeakResidentKilobytes());
    const bool met = firstOpen < 100 && laterOpen < 100 && faceDraw < 16;
    std::printf("%s\n", met ? "goals met" : "GOALS MISSED");
    return met ? 0 : 1;
}
