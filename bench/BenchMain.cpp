// The bench: the program against two floors, on an X server and a sound server of its own,
// watched from outside as a child would see it. The floors are the same windows written in
// plain Qt, and a one-label dialog of each window's size. Program and floors take turns, and
// each figure is the median of all its turns. Memory games of other makers are measured too
// where they are installed. Exits non-zero when a goal is missed, and fails when the plain-Qt
// windows no longer draw what the program draws.
//
//   pipo_bench PROGRAM PLAIN_WINDOWS FLOOR_DIALOGS FACE_DRAW_TIMINGS [ROUNDS]

#include "bench/Median.h"
#include "bench/PrivateDesktop.h"
#include "bench/SamePixels.h"
#include "bench/Sessions.h"
#include "bench/Table.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace {

constexpr int kDefaultRounds = 20;
// Other makers' programs start slowly; a few starts each are enough to compare.
constexpr int kPeerRounds = 5;
constexpr const char* kPeers[] = {"blinken", "gcompris-qt"};

struct Turns {
    std::vector<double> start;
    std::vector<double> firstVisit;
    std::vector<double> laterVisit;
    std::vector<double> peakMegabytes;
    std::vector<double> startCpu;
    std::vector<double> firstVisitCpu;
    std::vector<double> titlePeakMegabytes;

    void Add(const VisitTimes& times)
    {
        start.push_back(times.startMs);
        firstVisit.push_back(times.firstVisitMs);
        laterVisit.insert(laterVisit.end(), times.laterVisitMs.begin(), times.laterVisitMs.end());
        peakMegabytes.push_back(times.peakMegabytes);
        startCpu.push_back(times.startCpuMs);
        firstVisitCpu.push_back(times.firstVisitCpuMs);
        titlePeakMegabytes.push_back(times.titlePeakMegabytes);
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

std::optional<std::string> InPath(const std::string& name)
{
    // Debian installs games into /usr/games, which not every PATH names.
    const char* path = std::getenv("PATH");
    const std::string folders = std::string(path ? path : "/usr/bin") + ":/usr/games";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::filesystem::path candidate =
            std::filesystem::path(folders.substr(start, end - start)) / name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
        start = end + 1;
    }
    return std::nullopt;
}

// Never installed by the bench: a peer that is not there gets a line that says so. They run with
// a home folder of their own, so that they find no settings and leave none behind.
std::vector<PeerRow> MeasurePeers(XScreen& screen, const PrivateDesktop& desktop)
{
    const std::filesystem::path home = std::filesystem::path(desktop.RuntimeFolder()) / "home";
    std::filesystem::create_directories(home);
    setenv("HOME", home.c_str(), 1);
    std::vector<PeerRow> rows;
    for (const char* name : kPeers) {
        PeerRow row{name, std::nullopt, 0, "not installed"};
        if (const auto executable = InPath(name)) {
            std::fprintf(stderr, "\r%s...           ", name);
            std::vector<double> starts;
            std::vector<double> peaks;
            try {
                for (int round = 0; round < kPeerRounds; ++round) {
                    const StartFigures figures = RunStart(screen, *executable);
                    starts.push_back(figures.startMs);
                    peaks.push_back(figures.peakMegabytes);
                }
                row.startMs = Median(starts);
                row.peakMegabytes = Median(peaks);
            } catch (const std::exception& error) {
                row.note = error.what();
                screen.ForgetWindows();
            }
        }
        rows.push_back(row);
    }
    return rows;
}

int Run(const std::string& program, const std::string& plain, const std::string& dialog,
        const std::string& faceTimings, int rounds)
{
    std::fprintf(stderr, "load average before: %s\n", LoadAverage().c_str());
    PrivateDesktop desktop;
    XScreen screen(desktop.Display());
    Turns programTurns;
    Turns plainTurns;
    Turns dialogTurns;
    for (int round = 0; round < rounds; ++round) {
        const VisitTimes programTimes = RunVisits(screen, program);
        const VisitTimes plainTimes = RunVisits(screen, plain);
        RequireSamePixels(programTimes.titlePicture, plainTimes.titlePicture, "title window");
        RequireSamePixels(programTimes.gamePicture, plainTimes.gamePicture, "game window");
        programTurns.Add(programTimes);
        plainTurns.Add(plainTimes);
        dialogTurns.Add(RunVisits(screen, dialog));
        std::fprintf(stderr, "\rround %d of %d", round + 1, rounds);
    }
    std::fprintf(stderr, "\ridle periods...      ");
    const IdleFigures programIdle = RunIdle(screen, program, true);
    const IdleFigures dialogIdle = RunIdle(screen, dialog, false);
    std::fprintf(stderr, "\rface drawing...      \r");
    const auto [faceProgram, faceFloor] = FaceDrawMedians(faceTimings);

    // A figure of the program against both floors, with the largest ratio to each that meets its goal.
    const auto row = [&](const char* figure, const char* unit, std::vector<double> Turns::*turns,
                         double plainGoal, double dialogGoal) {
        return Row{figure, unit, Median(programTurns.*turns), Floor{Median(plainTurns.*turns), plainGoal},
                   Floor{Median(dialogTurns.*turns), dialogGoal}};
    };
    const std::vector<Row> rows{
        row("P1 process start → title window fully painted", "ms", &Turns::start, 1.05, 1.10),
        row("P2 click on \"ゲームスタート\" → game window painted, first visit", "ms", &Turns::firstVisit,
            1.05, 1.20),
        row("P2 later visits", "ms", &Turns::laterVisit, 1.05, 1.25),
        {"P3 one problem face drawn (4 scaled parts)", "ms", faceProgram, Floor{faceFloor, 1.10},
         std::nullopt},
        row("P4 peak resident memory with the game window open", "MB", &Turns::peakMegabytes, 1.05, 1.15),
    };
    const bool met = PrintTable(rows, {programIdle.titleWakeUps, programIdle.gameWakeUps,
                                       dialogIdle.titleWakeUps, dialogIdle.gameWakeUps});
    std::printf(
        "\n%d rounds, %u cores, load average after: %s; with the game window open the program has "
        "%d threads and %d libraries mapped, the one-label dialog %d and %d\n",
        rounds, std::thread::hardware_concurrency(), LoadAverage().c_str(), programIdle.threads,
        programIdle.libraries, dialogIdle.threads, dialogIdle.libraries);
    std::printf(
        "processor time (all threads, medians): from the start until the title window has been drawn and 250 "
        "ms quiet, program %.1f ms, plain Qt %.1f ms, dialog %.1f ms; for the first game visit, program %.1f "
        "ms, plain Qt %.1f ms, dialog %.1f ms\n",
        Median(programTurns.startCpu), Median(plainTurns.startCpu), Median(dialogTurns.startCpu),
        Median(programTurns.firstVisitCpu), Median(plainTurns.firstVisitCpu),
        Median(dialogTurns.firstVisitCpu));
    std::printf("%s\n", met ? "every goal met" : "GOALS MISSED");
    std::fflush(stdout);  // the table stands even should a peer take long
    PrintPeers(MeasurePeers(screen, desktop), Median(programTurns.start),
               Median(programTurns.titlePeakMegabytes));
    std::fprintf(stderr, "\r                    \r");
    return met ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: %s PROGRAM PLAIN_WINDOWS FLOOR_DIALOGS FACE_DRAW_TIMINGS [ROUNDS]\n",
                     argv[0]);
        return 2;
    }
    try {
        return Run(argv[1], argv[2], argv[3], argv[4], argc == 6 ? std::stoi(argv[5]) : kDefaultRounds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "\nbench failed: %s\n", error.what());
        return 2;
    }
}
