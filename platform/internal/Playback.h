#pragma once
// One play of one sound: a playback stream of its own on the sound server, fed the sound's
// samples and drained. Destroying it cuts the sound short; a stream the server has not yet
// answered for is ended as soon as it does.

#include "platform/WaveFile.h"
#include "platform/internal/PulseLibrary.h"

#include <functional>

class Playback {
public:
    // Called once when the play is over: why is empty when it was played to its end or cut.
    using EndHandler = std::function<void(const std::string& why)>;

    Playback(const PulseLibrary& pulse, pa_context* context, const WaveSound& sound, EndHandler onEnd);
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // Whether the server has taken the stream on.
    bool Answered() const;

private:
    static void OnState(pa_stream* stream, void* self);
    static void OnWritable(pa_stream* stream, size_t bytes, void* self);
    static void OnDrained(pa_stream* stream, int success, void* self);
    static void EndWhenAnswered(pa_stream* stream, void* pulse);

    const PulseLibrary& pulse_;
    pa_context* context_;
    const WaveSound& sound_;
    EndHandler onEnd_;
    pa_stream* stream_ = nullptr;
    pa_operation* drain_ = nullptr;
    std::size_t written_ = 0;
};
