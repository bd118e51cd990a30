#pragma once
// What a child does with a program, timed from outside: start it and wait for the title window,
// open the game window and close it again a few times; or leave it idle and count its wake-ups.
// The program and the floor are driven the same way, with the same clicks at the same places.

#include "bench/XScreen.h"

#include <string>
#include <vector>

struct VisitTimes {
    double startMs = 0;                // process start → title window completely drawn
    double firstVisitMs = 0;           // click → game window completely drawn, first time
    std::vector<double> laterVisitMs;  // the same, later visits
    double peakMegabytes = 0;          // peak resident memory with the game window open
    double startCpuMs = 0;             // processor time used until the title window was drawn and quiet
    double firstVisitCpuMs = 0;        // processor time the first visit added
    double titlePeakMegabytes = 0;     // peak resident memory once the title window was drawn
    WindowPicture titlePicture;        // the title window as drawn
    WindowPicture gamePicture;         // the game window as drawn on the first visit
};

// A program of another maker: start → its first window completely drawn, and its peak resident
// memory then.
struct StartFigures {
    double startMs = 0;
    double peakMegabytes = 0;
};

struct IdleFigures {
    long titleWakeUps = 0;  // in the idle period, with the title window shown
    long gameWakeUps = 0;   // the same with the game window open, at the board
    int threads = 0;
    int libraries = 0;
};

// Ten seconds for each idle period.
inline constexpr std::chrono::seconds kIdlePeriod{10};

VisitTimes RunVisits(XScreen& screen, const std::string& executable);
StartFigures RunStart(XScreen& screen, const std::string& executable);
IdleFigures RunIdle(XScreen& screen, const std::string& executable, bool startsGame);
