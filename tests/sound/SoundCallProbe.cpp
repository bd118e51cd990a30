// Plays sound files through the real sound output, as the game does, for a script to record:
//   sound_call_probe SPACING_MS FILE...
// Prepares every file, then plays them one after another, SPACING_MS apart, and gives the last
// one time to be heard to its end before the program ends, which cuts it. Prints
// "longest wait: MS", the longest time one call held up this thread while it waited for
// something (a file, a lock, the sound server): a call that only lost the processor to other
// programs, never waiting itself, tells nothing of the sound output and is left out. Exits 2 on a
// wrong command line.

#include "platform/Sound.h"

#include <sys/resource.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLongestSound = std::chrono::milliseconds(1500);

struct Switches {
    long waited;     // the thread gave up the processor: it waited for something
    long preempted;  // the processor was taken from it
};

Switches ThreadSwitches()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return {usage.ru_nvcsw, usage.ru_nivcsw};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const auto spacing = std::chrono::milliseconds(std::atoi(argv[1]));
    const std::vector<std::string> files(argv + 2, argv + argc);
    Clock::duration longestWait{};
    const auto timed = [&](auto call) {
        const Switches before = ThreadSwitches();
        const auto start = Clock::now();
        call();
        const auto took = Clock::now() - start;
        const Switches after = ThreadSwitches();
        const bool onlyPreempted = after.waited == before.waited && after.preempted > before.preempted;
        if (!onlyPreempted)
            longestWait = std::max(longestWait, took);
    };
    for (const std::string& file : files)
        timed([&] { PrepareSound(file); });
    for (const std::string& file : files) {
        std::this_thread::sleep_for(spacing);
        timed([&] { sndPlaySoundA(file.c_str(), SND_ASYNC | SND_NODEFAULT); });
    }
    std::this_thread::sleep_for(std::max(spacing, kLongestSound));
    std::printf("longest wait: %.3f ms\n", std::chrono::duration<double, std::milli>(longestWait).count());
    return 0;
}
