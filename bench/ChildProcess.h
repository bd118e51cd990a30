#pragma once
// A program started by the bench, and what the kernel says about it: its peak resident memory
// and how often its threads have woken up.

#include <sys/types.h>
#include <string>
#include <vector>

class ChildProcess {
public:
    // The program's own output goes nowhere: the bench prints only its table.
    explicit ChildProcess(const std::vector<std::string>& command);
    ~ChildProcess();  // ends the program if it still runs
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }
    long PeakResidentKilobytes() const;
    // Context switches of all its threads so far: each time a thread went to sleep or was put aside.
    long ContextSwitches() const;
    // Processor time its running threads have used so far, in milliseconds.
    double CpuMilliseconds() const;
    // How many libraries it has mapped.
    int MappedLibraries() const;
    int Threads() const;

private:
    pid_t pid_ = -1;
};
