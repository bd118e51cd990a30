// Plays sound files through the real sound output, as the game does, for a script to record:
//   sound_call_probe SPACING_MS FILE...
// Prepares every file, then plays them one after another, SPACING_MS apart, and gives the last
// one time to be heard to its end before the program ends, which cuts it. Prints the longest
// time one call held up this thread; exits 1 when that was over 50 ms, 2 on a wrong command line.

#include "platform/Sound.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLongestStall = std::chrono::milliseconds(50);
constexpr auto kLongestSound = std::chrono::milliseconds(1500);

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const auto spacing = std::chrono::milliseconds(std::atoi(argv[1]));
    const std::vector<std::string> files(argv + 2, argv + argc);
    Clock::duration longest{};
    const auto timed = [&](auto call) {
        const auto start = Clock::now();
        call();
        longest = std::max(longest, Clock::now() - start);
    };
    for (const std::string& file : files)
        timed([&] { PrepareSound(file); });
    for (const std::string& file : files) {
        std::this_thread::sleep_for(spacing);
        timed([&] { sndPlaySoundA(file.c_str(), SND_ASYNC | SND_NODEFAULT); });
    }
    std::this_thread::sleep_for(std::max(spacing, kLongestSound));
    std::printf("longest call: %.3f ms\n", std::chrono::duration<double, std::milli>(longest).count());
    return longest > kLongestStall ? 1 : 0;
}
