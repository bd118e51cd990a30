// The bench: the program against the toolkit's floor, on an X server and a sound server of its
// own, watched from outside as a child would see it. Program and floor take turns, and each
// figure is the median of all its turns. Exits non-zero when a goal is missed.
//
//   pipo_bench PROGRAM FLOOR_DIALOGS FACE_DRAW_TIMINGS [ROUNDS]

#include "bench/Median.h"
#include "bench/PrivateDesktop.h"
#include "bench/Sessions.h"
#include "bench/Table.h"

#include <unistd.h>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace {

constexpr int kDefaultRounds = 20;

struct Turns {
    std::vector<double> start;
    std::vector<double> firstVisit;
    std::vector<double> laterVisit;
    std::vector<double> peakMegabytes;
    std::vector<double> startCpu;
    std::vector<double> firstVisitCpu;

    void Add(const VisitTimes& times)
    {
        start.push_back(times.startMs);
        firstVisit.push_back(times.firstVisitMs);
        laterVisit.insert(laterVisit.end(), times.laterVisitMs.begin(), times.laterVisitMs.end());
        peakMegabytes.push_back(times.peakMegabytes);
        startCpu.push_back(times.startCpuMs);
        firstVisitCpu.push_back(times.firstVisitCpuMs);
    }
};

// The face timings run as a program of their own on the bench's display: "PROGRAM_MS FLOOR_MS".
std::pair<double, double> FaceDrawMedians(const std::string& executable)
{
    FILE* output = popen((executable + " 2>/dev/null").c_str(), "r");
    double program = 0;
    double floor = 0;
    const bool read = output && std::fscanf(output, "%lf %lf", &program, &floor) == 2;
    if (output)
        pclose(output);
    if (!read)
        throw std::runtime_error("the face timings printed nothing");
    return {program, floor};
}

std::string LoadAverage()
{
    double load[3] = {};
    getloadavg(load, 3);
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
    return text;
}

int Run(const std::string& program, const std::string& floor, const std::string& faceTimings, int rounds)
{
    std::fprintf(stderr, "load average before: %s\n", LoadAverage().c_str());
    PrivateDesktop desktop;
    XScreen screen(desktop.Display());
    Turns programTurns;
    Turns floorTurns;
    for (int round = 0; round < rounds; ++round) {
        programTurns.Add(RunVisits(screen, program));
        floorTurns.Add(RunVisits(screen, floor));
        std::fprintf(stderr, "\rround %d of %d", round + 1, rounds);
    }
    std::fprintf(stderr, "\ridle periods...      ");
    const IdleFigures programIdle = RunIdle(screen, program, true);
    const IdleFigures floorIdle = RunIdle(screen, floor, false);
    std::fprintf(stderr, "\rface drawing...      \r");
    const auto [faceProgram, faceFloor] = FaceDrawMedians(faceTimings);

    const std::vector<Row> rows{
        {"P1 process start → title window fully painted", "ms", Median(programTurns.start),
         Median(floorTurns.start), 1.10},
        {"P2 click on \"ゲームスタート\" → game window painted, first visit", "ms",
         Median(programTurns.firstVisit), Median(floorTurns.firstVisit), 1.25},
        {"P2 later visits", "ms", Median(programTurns.laterVisit), Median(floorTurns.laterVisit), 1.05},
        {"P3 one problem face drawn (4 scaled parts)", "ms", faceProgram, faceFloor, 1.10},
        {"P4 peak resident memory with the game window open", "MB", Median(programTurns.peakMegabytes),
         Median(floorTurns.peakMegabytes), 1.15},
    };
    const bool met = PrintTable(rows, {programIdle.titleWakeUps, programIdle.gameWakeUps,
                                       floorIdle.titleWakeUps, floorIdle.gameWakeUps});
    std::printf(
        "\n%d rounds, %u cores, load average after: %s; with the game window open the program has "
        "%d threads and %d libraries mapped, the floor %d and %d\n",
        rounds, std::thread::hardware_concurrency(), LoadAverage().c_str(), programIdle.threads,
        programIdle.libraries, floorIdle.threads, floorIdle.libraries);
    std::printf(
        "processor time (all threads, medians): from the start until the title window has been drawn and 250 "
        "ms quiet, program %.1f ms, floor "
        "%.1f ms; for the first game visit, program %.1f ms, floor %.1f ms\n",
        Median(programTurns.startCpu), Median(floorTurns.startCpu), Median(programTurns.firstVisitCpu),
        Median(floorTurns.firstVisitCpu));
    std::printf("%s\n", met ? "every goal met" : "GOALS MISSED");
    return met ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s PROGRAM FLOOR_DIALOGS FACE_DRAW_TIMINGS [ROUNDS]\n", argv[0]);
        return 2;
    }
    try {
        return Run(argv[1], argv[2], argv[3], argc == 5 ? std::stoi(argv[4]) : kDefaultRounds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "\nbench failed: %s\n", error.what());
        return 2;
    }
}
