#include "bench/Table.h"

#include <cstdio>

namespace {

std::string Value(double value, const std::string& unit)
{
    char text[32];
    std::snprintf(text, sizeof text,
                  value < 1    ? "%.3f %s"
                  : value < 10 ? "%.2f %s"
                               : "%.1f %s",
                  value, unit.c_str());
    return text;
}

}  // namespace

bool PrintTable(const std::vector<Row>& rows, const WakeUpRow& wakeUps)
{
    bool allMet = true;
    std::printf("| figure | program | floor | ratio | goal | |\n|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        const double ratio = row.program / row.floor;
        const bool met = ratio <= row.goal;
        allMet = allMet && met;
        std::printf("| %s | %s | %s | %.2f | ≤ %.2f | %s |\n", row.figure.c_str(),
                    Value(row.program, row.unit).c_str(), Value(row.floor, row.unit).c_str(), ratio, row.goal,
                    met ? "met" : "MISSED");
    }
    const bool quiet = wakeUps.programTitle == 0 && wakeUps.programGame == 0;
    allMet = allMet && quiet;
    std::printf(
        "| P5 wake-ups in 10 s idle (title; game at the board) | %ld; %ld | %ld; %ld | | keep 0 | %s |\n",
        wakeUps.programTitle, wakeUps.programGame, wakeUps.floorTitle, wakeUps.floorGame,
        quiet ? "met" : "MISSED");
    return allMet;
}
