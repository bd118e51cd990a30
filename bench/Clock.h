#pragma once
// One clock for every figure of the bench.

#include <chrono>

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

inline double MillisecondsBetween(Clock::time_point start, Clock::time_point end)
{
    return Milliseconds(end - start).count();
}
