#pragma once
// The figures side by side: the program's median, the floor's median, their ratio and the goal.

#include <string>
#include <vector>

struct Row {
    std::string figure;
    std::string unit;
    double program = 0;
    double floor = 0;
    double goal = 0;  // the largest ratio that still meets the goal
};

struct WakeUpRow {
    long programTitle = 0;
    long programGame = 0;
    long floorTitle = 0;
    long floorGame = 0;
};

// Prints the table; true when every goal is met.
bool PrintTable(const std::vector<Row>& rows, const WakeUpRow& wakeUps);
