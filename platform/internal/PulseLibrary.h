#pragma once
// The PulseAudio client library (which PipeWire's sound server also answers), loaded when the
// first sound is wanted rather than at start-up: it brings a dozen libraries of its own that the
// title window has no use for.

#include <pulse/pulseaudio.h>

#include <string>

// clang-format off
#define PIPO_PULSE_FUNCTIONS(X) \
    X(mainloop_new) \
    X(mainloop_get_api) \
    X(mainloop_iterate) \
    X(mainloop_free) \
    X(context_new) \
    X(context_set_state_callback) \
    X(context_load_cookie_from_file) \
    X(context_connect) \
    X(context_get_state) \
    X(context_errno) \
    X(context_disconnect) \
    X(context_unref) \
    X(stream_new) \
    X(stream_set_state_callback) \
    X(stream_set_write_callback) \
    X(stream_connect_playback) \
    X(stream_get_state) \
    X(stream_write) \
    X(stream_drain) \
    X(stream_disconnect) \
    X(stream_unref) \
    X(operation_unref) \
    X(operation_cancel) \
    X(strerror)
// clang-format on

// The library's functions by their names without the "pa_" prefix: pulse.stream_new(...).
struct PulseLibrary {
#define PIPO_PULSE_POINTER(name) decltype(&::pa_##name) name = nullptr;
    PIPO_PULSE_FUNCTIONS(PIPO_PULSE_POINTER)
#undef PIPO_PULSE_POINTER
};

// The library, loaded on the first call; nullptr, with the reason in problem, when it cannot be.
const PulseLibrary* LoadPulseLibrary(std::string& problem);
