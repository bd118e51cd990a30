/*
 * Looks up how long a face stays visible for a given number of right answers.
 */
#include "game/DisplaySchedule.h"

#include <array>

namespace {

struct Step {
    int maxCorrect;
    int displayMs;
};

constexpr std::array<Step, 6> kSteps{{{3, 3000}, {6, 2500}, {9, 2000}, {12, 1500}, {15, 1000}, {18, 800}}};
constexpr int kFastestMs = 500;

}  // namespace

int DisplayTimeMs(int correctCount)
{
    // Steps are tried in order: 7 right answers pass the steps for 3 and 6 and give 2000 ms, while
    // 19 or more give 500.
    for (const Step& step : kSteps) {
        if (correctCount <= step.maxCorrect)
            return step.displayMs;
    }
    return kFastestMs;
}
