/*
 * Starts a program with fork and execv, with its output sent nowhere, and reads its figures from
 * /proc while it runs. Peak memory comes from its status file, context switches and processor time
 * are summed over the task folder of each thread, and libraries are counted from its memory map.
 * Each figure is read fresh on every call, so it must be taken before the object is destroyed. The
 * destructor asks the program to end and kills it if it is still there after two seconds.
 */
#include "bench/ChildProcess.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <fstream>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

// The value of one "Name: value" line of a /proc status file, or 0.
long StatusField(const std::string& path, const std::string& name)
{
    // A file that cannot be opened, such as that of a process already gone, yields no lines, so
    // the result is 0.
    std::ifstream status(path);
    std::string line;
    // The prefix must be the whole name and its colon; stol skips the spaces and stops at the
    // unit, so "VmHWM:    5120 kB" gives 5120.
    while (std::getline(status, line))
        if (line.rfind(name + ":", 0) == 0)
            return std::stol(line.substr(name.size() + 1));
    return 0;
}

std::vector<std::string> TaskFolders(pid_t pid)
{
    std::vector<std::string> folders;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    // The "." and ".." entries are skipped; a process that has gone gives no folders, so the sums
    // built on this are 0.
    if (DIR* dir = opendir(tasks.c_str())) {
        while (const dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.')
                folders.push_back(tasks + "/" + entry->d_name);
        closedir(dir);
    }
    return folders;
}

bool WaitForExit(pid_t pid, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        // WNOHANG returns 0 while the program still runs, so this polls every 5 ms until it has
        // been reaped or the limit passes.
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command)
{
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (pid_ == 0) {
        // Only the child reaches this block. _exit rather than exit keeps the child from running
        // the parent's copied exit handlers and stream flushes when execv fails.
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execv(arguments.front(), arguments.data());
        _exit(127);
    }
}

ChildProcess::~ChildProcess()
{
    // SIGTERM gives the program a chance to end by itself; otherwise SIGKILL, and the blocking
    // waitpid reaps it so no zombie is left.
    kill(pid_, SIGTERM);
    if (!WaitForExit(pid_, std::chrono::seconds(2))) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

long ChildProcess::PeakResidentKilobytes() const
{
    return StatusField("/proc/" + std::to_string(pid_) + "/status", "VmHWM");
}

long ChildProcess::ContextSwitches() const
{
    long switches = 0;
    for (const std::string& task : TaskFolders(pid_))
        switches += StatusField(task + "/status", "voluntary_ctxt_switches") +
                    StatusField(task + "/status", "nonvoluntary_ctxt_switches");
    return switches;
}

// Threads that have already ended have no task folder left, so their time is not in the sum.
double ChildProcess::CpuMilliseconds() const
{
    // The first field of a thread's schedstat is its time on a processor in nanoseconds.
    double nanoseconds = 0;
    for (const std::string& task : TaskFolders(pid_)) {
        std::ifstream schedstat(task + "/schedstat");
        double thread = 0;
        schedstat >> thread;
        nanoseconds += thread;
    }
    return nanoseconds / 1e6;
}

int ChildProcess::Threads() const { return static_cast<int>(TaskFolders(pid_).size()); }

int ChildProcess::MappedLibraries() const
{
    // The path starts at the first slash of a line; the set keeps each path once, because one
    // library maps several regions.
    std::ifstream maps("/proc/" + std::to_string(pid_) + "/maps");
    std::set<std::string> libraries;
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            libraries.insert(line.substr(slash));
    }
    return static_cast<int>(libraries.size());
}
