// Times one problem face drawn on the screen: the game window's own drawing of a random face
// (four scaled parts) against the same drawing done bare, face by face in turn, on the display
// the bench runs. Prints the two medians in milliseconds.

#include "bench/Clock.h"
#include "bench/FloorFace.h"
#include "bench/Median.h"
#include "game/Unit3.h"
#include "platform/Pause.h"
#include "platform/Sound.h"
#include "tests/support/Application.h"

#include <QApplication>
#include <cstdio>

namespace {

constexpr int kFaces = 400;

void LetWindowsSettle()
{
    const auto until = Clock::now() + std::chrono::milliseconds(300);
    while (Clock::now() < until)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

template <class Work>
double Time(Work work)
{
    const auto start = Clock::now();
    work();
    const double elapsed = MillisecondsBetween(start, Clock::now());
    QApplication::processEvents();  // the hiding of the face is not part of its drawing
    return elapsed;
}

}  // namespace

int main()
{
    const auto application = StartApplication();
    SetPauseHook([](unsigned) {});
    SetSoundHook([](const std::string&) {});

    // The floor's box lies left of the game window, which opens above it in the screen's middle.
    FloorFace floor;
    floor.move(0, 0);
    floor.show();
    LetWindowsSettle();
    auto game = NewForm<TForm3>(nullptr);
    game->Show();
    LetWindowsSettle();

    std::vector<double> program;
    std::vector<double> bare;
    for (int face = 0; face < kFaces; ++face) {
        program.push_back(Time([&] {
            game->Question.clear();
            game->ShowProblem();
        }));
        bare.push_back(Time([&] { floor.DrawRandomFace(); }));
    }
    std::printf("%.4f %.4f\n", Median(program), Median(bare));
    return 0;
}
