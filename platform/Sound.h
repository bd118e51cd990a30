#pragma once
// Playing a WAV file by its full path: starts at once and returns while the sound plays on.
// A file that cannot be played, or no sound server, gives silence, never a message box or a
// default sound; the reason is told once on stderr.

#include <functional>
#include <string>

constexpr unsigned SND_ASYNC = 0x0001;
constexpr unsigned SND_NODEFAULT = 0x0002;

bool sndPlaySoundA(const char* path, unsigned flags);

// Reads and checks a sound, and reaches the sound server, ahead of its first play, without
// holding up the caller.
void PrepareSound(const std::string& path);

// Starts the sound output ahead of the first sound (its thread, the audio library and the
// connection to the sound server), so that a later window does not share the processor with
// that; silent whatever the outcome, since no sound has been asked for yet.
void StartSoundOutput();

using SoundHook = std::function<void(const std::string& path)>;
// Installs a replacement for the real audio output; an empty hook restores it.
void SetSoundHook(SoundHook hook);
