#pragma once
// Sounds played through a PulseAudio server, from the one thread that runs this output's loop.
// Nothing here waits for the server: a server that has not answered a second after a play is
// reported and that play given up, and the output ends at once whatever the server does.

#include "platform/WaveFile.h"
#include "platform/internal/Playback.h"
#include "platform/internal/PulseCookie.h"
#include "platform/internal/PulseLibrary.h"
#include "platform/internal/SoundComplaints.h"

#include <map>
#include <memory>
#include <string>

class PulseOutput {
public:
    // wakeFd: an eventfd another thread writes to end a wait.
    PulseOutput(const PulseLibrary& pulse, SoundComplaints& complaints, int wakeFd);
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Connects to the server ahead of the first play, unless connected or connecting.
    void Connect();
    // Starts the named sound from its beginning, cutting a play of it still going on.
    void Play(const std::string& name, const WaveSound& sound);
    // Waits for the server or the wake-up descriptor and handles what came.
    void WaitForEvents();

private:
    static void OnWake(pa_mainloop_api* api, pa_io_event* event, int fd, pa_io_event_flags_t flags,
                       void* self);
    static void OnContextState(pa_context* context, void* self);
    static void OnNoAnswer(pa_mainloop_api* api, pa_time_event* event, const struct timeval* time,
                           void* self);

    bool Ready() const;
    void StartPlayback(const std::string& name, const WaveSound& sound);
    void DropConnection(const std::string& why);
    void AwaitAnswer();
    void GiveUpWaiting();

    const PulseLibrary& pulse_;
    SoundComplaints& complaints_;
    const PulseCookie cookie_;  // before any context: an explicit PULSE_COOKIE is read when one is made
    pa_mainloop* loop_;
    pa_mainloop_api* api_;
    pa_io_event* wake_;
    pa_time_event* answerDeadline_ = nullptr;
    pa_context* context_ = nullptr;
    std::map<std::string, const WaveSound*> waiting_;  // asked for before the connection was ready
    std::map<std::string, std::unique_ptr<Playback>> playing_;
};
