#pragma once
// The figures side by side: the program's median against each of its floors, the ratios and the
// goals, and the programs of other makers a parent might install instead.

#include <optional>
#include <string>
#include <vector>

// A floor and the largest ratio of the program to it that still meets the goal.
struct Floor {
    double value = 0;
    double goal = 0;
};

struct Row {
    std::string figure;
    std::string unit;
    double program = 0;
    std::optional<Floor> plain;   // the same window in plain Qt
    std::optional<Floor> dialog;  // a one-label dialog of the window's size
};

struct WakeUpRow {
    long programTitle = 0;
    long programGame = 0;
    long floorTitle = 0;
    long floorGame = 0;
};

struct PeerRow {
    std::string name;
    std::optional<double> startMs;  // none: not installed, or its window never settled
    double peakMegabytes = 0;
    std::string note;  // why there is no figure
};

// Prints the table; true when every goal is met.
bool PrintTable(const std::vector<Row>& rows, const WakeUpRow& wakeUps);

// Our start and memory against each peer's: start → first window drawn, peak memory then.
void PrintPeers(const std::vector<PeerRow>& peers, double ourStartMs, double ourPeakMegabytes);
