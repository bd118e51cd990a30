#pragma once
// Whether a path names a WAV file that is safe to hand to the audio system: a readable regular
// file of sane size holding plain PCM. A FIFO, a directory, a device or a huge file would stall
// the game or waste memory; compressed formats only give decoding errors.

#include <string>

bool IsPlayableWave(const std::string& path);
