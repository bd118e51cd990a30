#include "platform/WaveFile.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace {

constexpr off_t kLargestSound = 8 * 1024 * 1024;  // a few seconds of CD-quality sound is far less

std::uint32_t Little32(const unsigned char* bytes)
{
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint16_t Little16(const unsigned char* bytes) { return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8); }

// Walks the chunks after the RIFF header up to the format chunk.
bool HasPcmFormat(std::ifstream& file)
{
    std::array<unsigned char, 8> chunk{};
    while (file.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
        const std::uint32_t size = Little32(chunk.data() + 4);
        if (std::memcmp(chunk.data(), "fmt ", 4) != 0) {
            file.seekg(size + (size & 1), std::ios::cur);
            continue;
        }
        std::array<unsigned char, 16> format{};
        if (size < format.size() || !file.read(reinterpret_cast<char*>(format.data()), format.size()))
            return false;
        const std::uint16_t encoding = Little16(format.data());
        const std::uint16_t channels = Little16(format.data() + 2);
        const std::uint16_t bits = Little16(format.data() + 14);
        return encoding == 1 && (channels == 1 || channels == 2) && (bits == 8 || bits == 16);
    }
    return false;
}

}  // namespace

bool IsPlayableWave(const std::string& path)
{
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    if (info.st_size < 44 || info.st_size > kLargestSound)
        return false;
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!file.read(reinterpret_cast<char*>(riff.data()), riff.size()))
        return false;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return false;
    return HasPcmFormat(file);
}
