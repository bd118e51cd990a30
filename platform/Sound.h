#pragma once
// Playing a WAV file by its full path: starts at once and returns while the sound plays on.
// A file that cannot be played gives silence, never a message or a default sound.

#include <functional>
#include <string>

constexpr unsigned SND_ASYNC = 0x0001;
constexpr unsigned SND_NODEFAULT = 0x0002;

bool sndPlaySoundA(const char* path, unsigned flags);

// Loads a sound ahead of its first play, so that play starts without delay.
void PrepareSound(const std::string& path);

using SoundHook = std::function<void(const std::string& path)>;
// Installs a replacement for the real audio output; an empty hook restores it.
void SetSoundHook(SoundHook hook);
