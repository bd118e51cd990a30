#include "platform/WaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

constexpr off_t kLargestSound = 8 * 1024 * 1024;  // a few seconds of CD-quality sound is far less
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kRiffHeader = 12;
constexpr std::size_t kPcmFormatSize = 16;
constexpr std::uint16_t kPcmEncoding = 1;

std::uint32_t Little32(const std::uint8_t* bytes)
{
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint16_t Little16(const std::uint8_t* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

// Closes the descriptor on every way out.
class OpenFile {
public:
    explicit OpenFile(const std::string& path)
        : fd_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
    {
    }
    ~OpenFile()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Descriptor() const { return fd_; }

private:
    int fd_;
};

// The whole file, or a reason. The opening never waits: a FIFO opens at once without a writer,
// and only a regular file of sane size is read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::string& problem)
{
    const OpenFile file(path);
    struct stat info {};
    if (file.Descriptor() < 0 || fstat(file.Descriptor(), &info) != 0) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = "not a regular file";
        return std::nullopt;
    }
    if (info.st_size > kLargestSound) {
        problem = "too large for a sound (" + std::to_string(info.st_size) + " bytes)";
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = read(file.Descriptor(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            problem = std::strerror(errno);
            return std::nullopt;
        }
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);  // a file that shrank meanwhile is judged by what it holds
    return bytes;
}

struct Chunk {
    std::string_view id;
    const std::uint8_t* body;
    std::size_t size;
};

// The chunk with the given id after the RIFF header, or nullopt; a chunk running past the end of
// the file sets problem.
std::optional<Chunk> FindChunk(const std::vector<std::uint8_t>& bytes, std::string_view id,
                               std::string& problem)
{
    std::size_t at = kRiffHeader;
    while (bytes.size() - at >= kChunkHeader) {
        const std::string_view found(reinterpret_cast<const char*>(bytes.data() + at), 4);
        const std::size_t size = Little32(bytes.data() + at + 4);
        at += kChunkHeader;
        if (size > bytes.size() - at) {
            problem = "damaged: its \"" + std::string(found) + "\" chunk runs past the end of the file";
            return std::nullopt;
        }
        if (found == id)
            return Chunk{found, bytes.data() + at, size};
        at += size + (size & 1);
        if (at > bytes.size())
            break;
    }
    problem = "no \"" + std::string(id) + "\" chunk";
    return std::nullopt;
}

// Checks the format chunk and fills in the sound's layout, or says why it cannot be played.
bool ReadFormat(const Chunk& format, WaveSound& sound, std::string& problem)
{
    if (format.size < kPcmFormatSize) {
        problem = "damaged: its format chunk is too short";
        return false;
    }
    const std::uint16_t encoding = Little16(format.body);
    sound.channels = Little16(format.body + 2);
    sound.rate = Little32(format.body + 4);
    const std::uint16_t blockAlign = Little16(format.body + 12);
    sound.bitsPerSample = Little16(format.body + 14);
    if (encoding != kPcmEncoding) {
        problem = "not plain PCM (encoding " + std::to_string(encoding) + ")";
        return false;
    }
    const bool layoutPlayable = (sound.channels == 1 || sound.channels == 2) &&
                                (sound.bitsPerSample == 8 || sound.bitsPerSample == 16) &&
                                blockAlign == sound.channels * sound.bitsPerSample / 8;
    if (!layoutPlayable) {
        problem = "an unsupported PCM layout (" + std::to_string(sound.channels) + " channels, " +
                  std::to_string(sound.bitsPerSample) + " bits)";
        return false;
    }
    if (sound.rate < 1000 || sound.rate > 192000) {
        problem = "an unsupported sample rate (" + std::to_string(sound.rate) + ")";
        return false;
    }
    return true;
}

}  // namespace

WaveReading ReadWave(const std::string& path)
{
    WaveReading reading;
    std::string& problem = reading.problem;
    const auto bytes = ReadWholeFile(path, problem);
    if (!bytes)
        return reading;
    if (bytes->size() < kRiffHeader || std::memcmp(bytes->data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes->data() + 8, "WAVE", 4) != 0) {
        problem = "not a WAV file";
        return reading;
    }
    const auto format = FindChunk(*bytes, "fmt ", problem);
    if (!format || !ReadFormat(*format, reading.sound, problem))
        return reading;
    const auto data = FindChunk(*bytes, "data", problem);
    if (!data)
        return reading;
    const std::size_t frame = reading.sound.channels * reading.sound.bitsPerSample / 8;
    const std::size_t whole = data->size - data->size % frame;
    if (whole == 0) {
        problem = "holds no sound";
        return reading;
    }
    reading.sound.samples.assign(data->body, data->body + whole);
    return reading;
}
