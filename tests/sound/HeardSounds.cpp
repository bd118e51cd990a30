// Tells the separate sounds in a recording apart and names the sound file each one is.
//   heard_sounds RECORDING.raw SOUND.wav...
// The recording is 16-bit mono at the sound files' rate, as parec writes it. A sound is a stretch
// of samples above a threshold, ending at a quiet longer than any quiet within the sound files
// themselves, or where a file's beginning is heard again, cutting it. Each is compared sample by
// sample with every file; its best match is named when it is close, with "(cut)" after it when it
// was cut, and "?" when nothing is close. Prints one line per sound, then "heard: " and the names
// in order. Exits 2 on bad input.
// A null sink's monitor loses the first few milliseconds of a sound that starts while it records
// (paplay's too), so a recorded sound is aligned with the place in the file its first loud
// samples match best, within the file's first 100 ms. A sound started again is found where the
// recording holds, exactly, a run of samples from a file's first 100 ms that does not continue
// the sound before it: the null sink records the files' samples unchanged.

#include "platform/WaveFile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kLoud = 1000;               // of 32767: far above the noise of a null sink (zero)
constexpr double kSameSound = 0.995;      // normalised correlation of a sound played unharmed
constexpr std::size_t kLostStart = 4410;  // 100 ms at 44.1 kHz
constexpr std::size_t kAlignmentSamples = 32;
constexpr std::size_t kRunToKnow = 8;       // samples that tell where in a file the recording is
constexpr std::size_t kQuietMargin = 2205;  // 50 ms at 44.1 kHz beyond the longest quiet within a file

struct Reference {
    std::string name;
    std::vector<std::int16_t> samples;
};

bool IsLoud(std::int16_t sample) { return std::abs(static_cast<int>(sample)) > kLoud; }

std::size_t FirstLoud(const std::vector<std::int16_t>& samples, std::size_t from)
{
    while (from < samples.size() && !IsLoud(samples[from]))
        ++from;
    return from;
}

// The longest run of quiet samples between the first and the last loud ones.
std::size_t LongestInnerQuiet(const std::vector<std::int16_t>& samples)
{
    std::size_t longest = 0, run = 0;
    bool started = false;
    for (std::int16_t sample : samples) {
        if (IsLoud(sample)) {
            if (started && run > longest)
                longest = run;
            started = true;
            run = 0;
        } else {
            ++run;
        }
    }
    return longest;
}

// Where in the reference the heard samples from onset on fit best: the least difference over a few.
std::size_t PlaceInReference(const std::vector<std::int16_t>& heard, std::size_t onset,
                             const std::vector<std::int16_t>& reference)
{
    std::size_t best = 0;
    long bestDifference = -1;
    for (std::size_t at = 0; at <= kLostStart && at + kAlignmentSamples <= reference.size(); ++at) {
        long difference = 0;
        for (std::size_t i = 0; i < kAlignmentSamples && onset + i < heard.size(); ++i)
            difference += std::abs(heard[onset + i] - reference[at + i]);
        if (bestDifference < 0 || difference < bestDifference) {
            bestDifference = difference;
            best = at;
        }
    }
    return best;
}

// How alike the heard samples from onset on and the reference from place to end are.
double Correlation(const std::vector<std::int16_t>& heard, std::size_t onset,
                   const std::vector<std::int16_t>& reference, std::size_t place, std::size_t end)
{
    double dot = 0, heardEnergy = 0, referenceEnergy = 0;
    for (std::size_t i = place; i < end; ++i) {
        const std::size_t at = onset + i - place;
        const double a = at < heard.size() ? heard[at] : 0;
        const double b = reference[i];
        dot += a * b;
        heardEnergy += a * a;
        referenceEnergy += b * b;
    }
    return heardEnergy > 0 && referenceEnergy > 0 ? dot / std::sqrt(heardEnergy * referenceEnergy) : 0;
}

std::vector<std::int16_t> ReadRecording(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                               static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8);
    return samples;
}

bool ReadReference(const char* path, unsigned& rate, Reference& reference)
{
    const WaveReading reading = ReadWave(path);
    const WaveSound& sound = reading.sound;
    if (!reading.problem.empty() || sound.channels != 1 || sound.bitsPerSample != 16 ||
        (rate != 0 && sound.rate != rate)) {
        std::fprintf(stderr, "heard_sounds: %s is not 16-bit mono at the others' rate\n", path);
        return false;
    }
    rate = sound.rate;
    const std::string full(path);
    reference.name = full.substr(full.find_last_of('/') + 1);
    for (std::size_t i = 0; i + 1 < sound.samples.size(); i += 2)
        reference.samples.push_back(static_cast<std::int16_t>(sound.samples[i] | sound.samples[i + 1] << 8));
    return true;
}

using Run = std::vector<std::int16_t>;

Run RunAt(const std::vector<std::int16_t>& samples, std::size_t at)
{
    return at + kRunToKnow <= samples.size() ? Run(samples.begin() + static_cast<long>(at),
                                                   samples.begin() + static_cast<long>(at + kRunToKnow))
                                             : Run();
}

struct Place {
    std::size_t reference = 0;
    std::size_t at = 0;  // sample of the reference heard at the sound's onset
};

// Every loud run of samples within the files' first 100 ms, and where it lies.
std::map<Run, Place> Beginnings(const std::vector<Reference>& references)
{
    std::map<Run, Place> beginnings;
    for (std::size_t r = 0; r < references.size(); ++r) {
        const auto& samples = references[r].samples;
        for (std::size_t at = 0; at <= kLostStart && at + kRunToKnow <= samples.size(); ++at)
            if (IsLoud(samples[at]))
                beginnings.emplace(RunAt(samples, at), Place{r, at});
    }
    return beginnings;
}

// The first sample after from, up to end, where a file's beginning is heard that does not
// continue the sound heard from from on; end when there is none.
std::size_t Restart(const std::vector<std::int16_t>& heard, std::size_t from, std::size_t end,
                    const Place& place, const std::vector<Reference>& references,
                    const std::map<Run, Place>& beginnings)
{
    const auto& playing = references[place.reference].samples;
    for (std::size_t i = from + 1; i < end; ++i) {
        if (!IsLoud(heard[i]))
            continue;
        const Run run = RunAt(heard, i);
        if (run.empty())
            break;
        if (run == RunAt(playing, place.at + (i - from)))
            continue;
        if (beginnings.count(run))
            return i;
    }
    return end;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: heard_sounds RECORDING.raw SOUND.wav...\n");
        return 2;
    }
    const std::vector<std::int16_t> heard = ReadRecording(argv[1]);
    std::vector<Reference> references(static_cast<std::size_t>(argc - 2));
    unsigned rate = 0;
    std::size_t longestQuiet = 0;
    for (std::size_t i = 0; i < references.size(); ++i) {
        if (!ReadReference(argv[i + 2], rate, references[i]))
            return 2;
        longestQuiet = std::max(longestQuiet, LongestInnerQuiet(references[i].samples));
    }
    const std::size_t soundGap = longestQuiet + kQuietMargin;

    const auto beginnings = Beginnings(references);
    std::string names;
    int count = 0;
    for (std::size_t onset = FirstLoud(heard, 0); onset < heard.size();) {
        std::size_t end = onset, next = FirstLoud(heard, onset + 1);
        while (next < heard.size() && next - end <= soundGap) {
            end = next;
            next = FirstLoud(heard, next + 1);
        }
        for (std::size_t from = onset; from <= end;) {
            Place best;
            double bestMatch = -1;
            for (std::size_t r = 0; r < references.size(); ++r) {
                const auto& samples = references[r].samples;
                const std::size_t at = PlaceInReference(heard, from, samples);
                const double match = Correlation(heard, from, samples, at, samples.size());
                if (match > bestMatch) {
                    bestMatch = match;
                    best = {r, at};
                }
            }
            const std::size_t restart = Restart(heard, from, end + 1, best, references, beginnings);
            const bool cut = restart <= end;
            const auto& samples = references[best.reference].samples;
            if (cut) {
                // compared up to where it was cut: the quiet before the new start is not part of it
                std::size_t last = restart - 1;
                while (last > from && !IsLoud(heard[last]))
                    --last;
                bestMatch = Correlation(heard, from, samples, best.at,
                                        std::min(samples.size(), best.at + (last + 1 - from)));
            }
            const std::string name =
                bestMatch < kSameSound ? "?" : references[best.reference].name + (cut ? "(cut)" : "");
            std::printf("sound %d at %.3f s, %.3f s long: %s (match %.4f)\n", ++count, double(from) / rate,
                        double(std::min(restart, end) - from) / rate, name.c_str(), bestMatch);
            names += " " + name;
            from = restart;
        }
        onset = next;
    }
    std::printf("heard:%s\n", names.c_str());
    return 0;
}
