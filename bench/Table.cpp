/*
 * Prints the bench's figures as Markdown tables: one row per figure with the program's value, its
 * two floors and its ratio to each against a goal, then a wake-up row, then a second table of
 * other programs' start times and peak memory. PrintTable returns whether every goal was met, so a
 * caller can fail on a miss.
 */
#include "bench/Table.h"

#include <cstdio>

namespace {

std::string Value(double value, const std::string& unit)
{
    // Precision falls as the value grows: 0.5 prints as "0.500 ms", 5 as "5.00 ms" and 50 as "50.0
    // ms".
    char text[32];
    std::snprintf(text, sizeof text,
                  value < 1    ? "%.3f %s"
                  : value < 10 ? "%.2f %s"
                               : "%.1f %s",
                  value, unit.c_str());
    return text;
}

// The defaults are what a missing floor shows: a dash in both columns and met, so it cannot fail
// the table.
struct Comparison {
    std::string floor = "—";
    std::string ratio = "—";
    bool met = true;
};

Comparison Compare(const Row& row, const std::optional<Floor>& floor)
{
    if (!floor)
        return {};
    const double ratio = row.program / floor->value;
    // The goal is the largest allowed ratio, so lower is better: 30 ms against a floor of 20 ms
    // gives 1.50, which meets a goal of 2.00 but misses one of 1.25.
    const bool met = ratio <= floor->goal;
    char text[48];
    std::snprintf(text, sizeof text, "%.2f (≤ %.2f%s)", ratio, floor->goal, met ? "" : ", MISSED");
    return {Value(floor->value, row.unit), text, met};
}

}  // namespace

bool PrintTable(const std::vector<Row>& rows, const WakeUpRow& wakeUps)
{
    bool allMet = true;
    std::printf(
        "| figure | program | plain-Qt window | one-label dialog | ratio to plain Qt (goal) | ratio to "
        "dialog (goal) "
        "|\n|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        const Comparison plain = Compare(row, row.plain);
        const Comparison dialog = Compare(row, row.dialog);
        // A missed goal only clears the flag; the remaining rows are still printed.
        allMet = allMet && plain.met && dialog.met;
        std::printf("| %s | %s | %s | %s | %s | %s |\n", row.figure.c_str(),
                    Value(row.program, row.unit).c_str(), plain.floor.c_str(), dialog.floor.c_str(),
                    plain.ratio.c_str(), dialog.ratio.c_str());
    }
    // The wake-up goal is absolute: the program must not wake at all in either idle period, and
    // the floor's counts are printed only to compare by eye.
    const bool quiet = wakeUps.programTitle == 0 && wakeUps.programGame == 0;
    allMet = allMet && quiet;
    std::printf(
        "| P5 wake-ups in 10 s idle (title; game at the board) | %ld; %ld | — | %ld; %ld | — | (stays 0%s) "
        "|\n",
        wakeUps.programTitle, wakeUps.programGame, wakeUps.floorTitle, wakeUps.floorGame,
        quiet ? "" : ", MISSED");
    return allMet;
}

void PrintPeers(const std::vector<PeerRow>& peers, double ourStartMs, double ourPeakMegabytes)
{
    std::printf(
        "\n| peer | start → first window drawn | ours ÷ theirs | peak memory then | ours ÷ theirs |\n"
        "|---|---|---|---|---|\n");
    std::printf("| this program | %s | | %s | |\n", Value(ourStartMs, "ms").c_str(),
                Value(ourPeakMegabytes, "MB").c_str());
    for (const PeerRow& peer : peers) {
        // A peer without a start time shows only its name and note, and no ratio is computed for
        // it.
        if (!peer.startMs) {
            std::printf("| %s | %s | | | |\n", peer.name.c_str(), peer.note.c_str());
            continue;
        }
        // Ratios are ours over theirs, so below 1 means this program started faster or used less
        // memory.
        std::printf("| %s | %s | %.2f | %s | %.2f |\n", peer.name.c_str(), Value(*peer.startMs, "ms").c_str(),
                    ourStartMs / *peer.startMs, Value(peer.peakMegabytes, "MB").c_str(),
                    ourPeakMegabytes / peer.peakMegabytes);
    }
}
