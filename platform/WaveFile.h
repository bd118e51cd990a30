#pragma once
// Reading a WAV file into the PCM samples a sound server plays. Only plain 8- or 16-bit PCM in one
// or two channels is accepted; anything else, and any file that is not a sane regular file, is
// refused with a short reason, read without ever blocking on a FIFO or a device.

#include <cstdint>
#include <string>
#include <vector>

struct WaveSound {
    unsigned rate = 0;           // frames per second
    unsigned channels = 0;       // 1 or 2
    unsigned bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
    std::vector<std::uint8_t> samples;
};

struct WaveReading {
    WaveSound sound;
    std::string problem;  // empty when the sound can be played
};

WaveReading ReadWave(const std::string& path);
