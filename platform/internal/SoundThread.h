#pragma once
// The thread that plays the sounds. The window thread only hands it requests, which costs
// microseconds and never waits: loading the audio library, reading the files and talking to the
// sound server all happen here. Each file is read and checked once, on its first request.

#include "platform/WaveFile.h"
#include "platform/internal/SoundComplaints.h"

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class PulseOutput;

class SoundThread {
public:
    SoundThread();
    // Ends the thread at once, whatever the sound server does.
    ~SoundThread();
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    // Connects to the sound server ahead of any sound; says nothing when it cannot.
    void Connect();
    // Reads the file and connects to the sound server ahead of the first play.
    void Prepare(const std::string& path);
    // Plays the file from its beginning, cutting a play of it still going on.
    void Play(const std::string& path);

private:
    enum class Ask { Connect, Prepare, Play, Quit };
    struct Request {
        Ask ask;
        std::string path;
    };

    void Post(Request request);
    void Run();
    void WaitForWake() const;
    // Handles the requests waiting; false when told to quit.
    bool HandleRequests(PulseOutput* output, const std::string& noOutput);
    const WaveSound* Sound(const std::string& path);

    int wakeFd_;
    std::string noThread_;  // why the thread could not start
    std::mutex mutex_;
    std::vector<Request> requests_;
    SoundComplaints complaints_;
    std::map<std::string, WaveReading> sounds_;
    std::thread thread_;
};
