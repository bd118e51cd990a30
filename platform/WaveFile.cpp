/*
 * Turns a path into a checked WaveSound or a one-line reason. ReadWave reads the whole file with
 * ReadWholeFile, refuses it through NotWave unless it has a RIFF header of type WAVE, finds the
 * "fmt " and "data" chunks with FindChunk, checks the layout in ReadFormat and copies the whole
 * frames of sample data. Each step writes its reason into the reading's problem string, and the
 * first failure stops the reading, so the caller gets one reason. Found chunks point into the read
 * bytes and are used only while those bytes live; the samples are copied out before returning.
 */
#include "platform/WaveFile.h"

#include "platform/internal/TerminalText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

// Compared with the size from fstat before anything is allocated, so a huge file is refused
// without being read.
constexpr off_t kLargestSound = 8 * 1024 * 1024;  // a few seconds of CD-quality sound is far less
// A chunk header is a four-byte id followed by a little-endian 32-bit size; the RIFF header is
// "RIFF", a size and "WAVE", and NotWave checks everything in it but the size.
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kRiffHeader = 12;
constexpr std::size_t kPcmFormatSize = 16;
constexpr std::uint16_t kPcmEncoding = 1;
constexpr unsigned kLowestRate = 1000;
constexpr unsigned kHighestRate = 192000;

// Each byte is promoted to int before it is shifted; the top byte is cast first because shifting
// 0x80 or more by 24 would pass the range of int. The bytes 01 02 03 04 give 0x04030201.
std::uint32_t Little32(const std::uint8_t* bytes)
{
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint16_t Little16(const std::uint8_t* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

// Plural(1, "byte") gives "1 byte"; Plural(3, "byte") gives "3 bytes".
std::string Plural(std::size_t count, const std::string& thing)
{
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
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
        problem = strerrordesc_np(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = "not a regular file";
        return std::nullopt;
    }
    if (info.st_size > kLargestSound) {
        problem = "too large for a sound (" + std::to_string(info.st_size) + " bytes; at most " +
                  std::to_string(kLargestSound) + ")";
        return std::nullopt;
    }
    // Sized from fstat; the loop then reads until the vector is full or the file ends early.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = read(file.Descriptor(), bytes.data() + done, bytes.size() - done);
        // A read interrupted by a signal is retried rather than reported.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            problem = strerrordesc_np(errno);
            return std::nullopt;
        }
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);  // a file that shrank meanwhile is judged by what it holds
    return bytes;
}

// Appended piece by piece: GCC 12 at -O2 takes the chained string concatenation for an
// overlapping copy and warns (-Wrestrict), which stops a release build.
std::string Quoted(const std::uint8_t* bytes, std::size_t size)
{
    std::string quoted = "\"";
    quoted += ShownOnTerminal({reinterpret_cast<const char*>(bytes), size});
    quoted += '"';
    return quoted;
}

// Empty for a RIFF file of WAVE type; otherwise what the file is instead.
std::string NotWave(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.empty())
        return "empty";
    if (bytes.size() < kRiffHeader)
        return "not a WAV file: " + Plural(bytes.size(), "byte") + ", too few for its header";
    if (std::memcmp(bytes.data(), "RIFF", 4) != 0)
        return "not a WAV file: it begins with " + Quoted(bytes.data(), 4) + ", not \"RIFF\"";
    if (std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return "not a WAV file: a RIFF file of type " + Quoted(bytes.data() + 8, 4) + ", not \"WAVE\"";
    return {};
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
    // Each call scans from just after the RIFF header, so the order of the chunks in the file does
    // not matter.
    std::size_t at = kRiffHeader;
    // The check at the end of the loop keeps at no larger than the size, so this subtraction
    // cannot wrap.
    while (bytes.size() - at >= kChunkHeader) {
        const std::string_view found(reinterpret_cast<const char*>(bytes.data() + at), 4);
        const std::size_t size = Little32(bytes.data() + at + 4);
        at += kChunkHeader;
        // Compared with the bytes that remain rather than by adding size to at, which could
        // overflow.
        if (size > bytes.size() - at) {
            problem = "damaged: its \"" + ShownOnTerminal(found) + "\" chunk claims " + Plural(size, "byte") +
                      " where the file has " + std::to_string(bytes.size() - at) + " left";
            return std::nullopt;
        }
        if (found == id)
            return Chunk{found, bytes.data() + at, size};
        // Chunk bodies are padded to an even length: a 17-byte body starting at 20 puts the next
        // header at 38, not 37.
        at += size + (size & 1);
        if (at > bytes.size())
            break;
    }
    problem = "damaged: it has no \"" + std::string(id) + "\" chunk";
    return std::nullopt;
}

std::string EncodingName(std::uint16_t encoding)
{
    switch (encoding) {
        case 2:
            return " (Microsoft ADPCM)";
        case 3:
            return " (floating point)";
        case 6:
            return " (A-law)";
        case 7:
            return " (mu-law)";
        case 17:
            return " (IMA ADPCM)";
        case 85:
            return " (MP3)";
        case 65534:
            return " (extensible)";
        default:
            return "";
    }
}

// Checks the format chunk and fills in the sound's layout, or says which of its fields cannot be
// played.
bool ReadFormat(const Chunk& format, WaveSound& sound, std::string& problem)
{
    if (format.size < kPcmFormatSize) {
        problem = "damaged: its format chunk holds " + Plural(format.size, "byte") + ", fewer than the " +
                  std::to_string(kPcmFormatSize) + " of a PCM format";
        return false;
    }
    // Fields sit at fixed offsets: encoding 0, channels 2, rate 4, block align 12, bits per sample
    // 14; the byte rate at 8 is not read, and any bytes past 16 are ignored.
    const std::uint16_t encoding = Little16(format.body);
    // Stored in the sound before they are checked, so after a failure the sound can still hold
    // them; only the problem string tells success.
    sound.channels = Little16(format.body + 2);
    sound.rate = Little32(format.body + 4);
    const std::uint16_t blockAlign = Little16(format.body + 12);
    sound.bitsPerSample = Little16(format.body + 14);
    if (encoding != kPcmEncoding) {
        problem = "not plain PCM but encoding " + std::to_string(encoding) + EncodingName(encoding);
        return false;
    }
    if (sound.channels != 1 && sound.channels != 2) {
        problem = Plural(sound.channels, "channel") + "; only 1 or 2 can be played";
        return false;
    }
    if (sound.bitsPerSample != 8 && sound.bitsPerSample != 16) {
        problem = Plural(sound.bitsPerSample, "bit") + " per sample; only 8 or 16 can be played";
        return false;
    }
    // Block align is the bytes per frame: 2 channels of 16 bits give 4.
    if (blockAlign != sound.channels * sound.bitsPerSample / 8) {
        problem = "block align " + std::to_string(blockAlign) + " does not match " +
                  Plural(sound.channels, "channel") + " of " + std::to_string(sound.bitsPerSample) + " bits";
        return false;
    }
    if (sound.rate < kLowestRate || sound.rate > kHighestRate) {
        problem = "a sample rate of " + std::to_string(sound.rate) + " Hz; only " +
                  std::to_string(kLowestRate) + " to " + std::to_string(kHighestRate) + " Hz can be played";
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
    if (const std::string notWave = NotWave(*bytes); !notWave.empty()) {
        problem = notWave;
        return reading;
    }
    const auto format = FindChunk(*bytes, "fmt ", problem);
    if (!format || !ReadFormat(*format, reading.sound, problem))
        return reading;
    const auto data = FindChunk(*bytes, "data", problem);
    if (!data)
        return reading;
    // ReadFormat has already limited channels and bits, so a frame is 1, 2 or 4 bytes and never
    // zero.
    const std::size_t frame = reading.sound.channels * reading.sound.bitsPerSample / 8;
    // A trailing partial frame is dropped: a 10-byte data chunk of 16-bit stereo keeps 8 bytes.
    const std::size_t whole = data->size - data->size % frame;
    if (whole == 0) {
        problem = "holds no sound: its data chunk has " + Plural(data->size, "byte") +
                  ", less than one frame of " + Plural(frame, "byte");
        return reading;
    }
    reading.sound.samples.assign(data->body, data->body + whole);
    return reading;
}
