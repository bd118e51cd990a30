/*
 * Loads the PulseAudio client library at run time and looks up each function in
 * PIPO_PULSE_FUNCTIONS under its "pa_" name. The first call loads it and caches the outcome, and
 * every later call returns that same table or that same reason.
 */
#include "platform/internal/PulseLibrary.h"

#include <dlfcn.h>
#include <optional>

namespace {

struct Loaded {
    std::optional<PulseLibrary> library;
    std::string problem;
};

Loaded Load()
{
    Loaded loaded;
    // Never closed: the library keeps thread-local data and exit handlers of its own.
    void* handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        loaded.problem = "no PulseAudio client library (" + std::string(dlerror()) + ")";
        return loaded;
    }
    PulseLibrary library;
    bool complete = true;
// A single missing symbol marks the table incomplete, and then the table is thrown away as a
// whole.
#define PIPO_PULSE_LOOKUP(name)                                                          \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, "pa_" #name)); \
    complete = complete && library.name;
    PIPO_PULSE_FUNCTIONS(PIPO_PULSE_LOOKUP)
#undef PIPO_PULSE_LOOKUP
    if (complete)
        loaded.library = library;
    else
        loaded.problem = "the PulseAudio client library lacks a function it should have";
    return loaded;
}

}  // namespace

const PulseLibrary* LoadPulseLibrary(std::string& problem)
{
    // The load happens once, even when it fails, so a failed load is never tried again.
    static const Loaded loaded = Load();
    problem = loaded.problem;
    return loaded.library ? &*loaded.library : nullptr;
}
