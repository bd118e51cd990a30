/*
 * Starts a private X server and sound server as child processes and points this process's
 * environment at them, so programs started later find them. The constructor goes in order: runtime
 * folder, locale and platform variables, X server, DISPLAY, then the sound server, whose socket
 * appears under the runtime folder. The destructor releases them in reverse and removes the
 * folder.
 */
#include "bench/PrivateDesktop.h"

#include <fcntl.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace {

// Xvfb picks a free display itself and writes its number to the pipe once it accepts clients.
std::string ReadDisplayNumber(int pipe)
{
    std::string number;
    char c = 0;
    // One byte at a time up to the newline, so nothing past the number is read; end of file or an
    // error also ends the loop.
    while (read(pipe, &c, 1) == 1 && c != '\n')
        number += c;
    // An empty number means Xvfb closed the pipe without writing one.
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    return ":" + number;
}

void WaitForFile(const std::string& path)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Checks every 20 ms for up to ten seconds.
    while (!std::filesystem::exists(path)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("no " + path);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace

PrivateDesktop::PrivateDesktop()
{
    char folder[] = "/tmp/pipo-bench-XXXXXX";
    if (!mkdtemp(folder))
        throw std::runtime_error("cannot make a runtime folder");
    runtime_ = folder;
    // Set before the sound server starts, since its native socket goes under this folder, which is
    // where WaitForFile looks.
    setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");

    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("cannot make a pipe");
    // Only the read end is close-on-exec; the write end must stay open in Xvfb, whose argument
    // names its descriptor number.
    fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    // No cursor: a software cursor drawn over a window would count as the window's drawing.
    xServer_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                 "1024x768x24", "-nolisten", "tcp", "-nocursor"});
    // Closing the parent's write end lets the read see end of file if Xvfb exits, instead of
    // blocking.
    close(ends[1]);
    display_ = ReadDisplayNumber(ends[0]);
    close(ends[0]);
    setenv("DISPLAY", display_.c_str(), 1);

    soundServer_ = std::make_unique<ChildProcess>(std::vector<std::string>{
        "/usr/bin/pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "--disallow-exit", "-L",
        "module-null-sink sink_name=bench_null", "-L", "module-native-protocol-unix"});
    WaitForFile(runtime_ + "/pulse/native");
}

PrivateDesktop::~PrivateDesktop()
{
    // Released in the reverse order of starting; the folder is removed last.
    soundServer_.reset();
    xServer_.reset();
    std::filesystem::remove_all(runtime_);
}
