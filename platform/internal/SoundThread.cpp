/*
 * Runs the sound work on its own thread. Each public call queues a request under the mutex and
 * adds one to the eventfd counter. The thread wakes through the audio output's own event wait,
 * which is given the same descriptor, or through a plain poll when no output could be loaded. It
 * then takes the whole queue at once and handles it in order. Read results are cached per path,
 * and reasons for silence go through complaints_.
 */
#include "platform/internal/SoundThread.h"

#include "platform/internal/PulseLibrary.h"
#include "platform/internal/PulseOutput.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <system_error>

// Without a thread the sounds are silent, and say why: the game itself plays on.
SoundThread::SoundThread() : wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    // Without the descriptor no thread starts, so every later Post complains instead of queueing.
    if (wakeFd_ < 0) {
        noThread_ = strerrordesc_np(errno);  // in English, as the rest of the line
        return;
    }
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error& error) {
        noThread_ = error.what();
    }
}

SoundThread::~SoundThread()
{
    if (thread_.joinable()) {
        // Queued like any request, so requests posted before it are still handled first.
        Post({Ask::Quit, {}});
        thread_.join();
    }
    // Closed only after the join, since the thread polls this descriptor until it quits.
    if (wakeFd_ >= 0)
        close(wakeFd_);
}

void SoundThread::Connect() { Post({Ask::Connect, {}}); }

void SoundThread::Prepare(const std::string& path) { Post({Ask::Prepare, path}); }

void SoundThread::Play(const std::string& path) { Post({Ask::Play, path}); }

void SoundThread::Post(Request request)
{
    if (!thread_.joinable()) {
        if (request.ask != Ask::Connect)  // a connection alone is no sound anybody waits for
            complaints_.CannotPlay(request.path, "no thread to play it on (" + noThread_ + ")");
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(std::move(request));
    }
    // An eventfd sums its writes, so several posts before the thread reads wake it once, and one
    // swap takes them all.
    const std::uint64_t one = 1;
    (void)!write(wakeFd_, &one, sizeof one);
}

void SoundThread::Run()
{
    std::string noOutput;
    const PulseLibrary* pulse = LoadPulseLibrary(noOutput);
    std::optional<PulseOutput> output;
    if (pulse)
        output.emplace(*pulse, complaints_, wakeFd_);
    do {
        if (output)
            output->WaitForEvents();
        else
            WaitForWake();
    } while (HandleRequests(output ? &*output : nullptr, noOutput));
}

void SoundThread::WaitForWake() const
{
    pollfd wake{wakeFd_, POLLIN, 0};
    if (poll(&wake, 1, -1) <= 0)
        return;  // interrupted: the requests are looked at anyway
    // Reading resets the counter to zero, so the next poll blocks until a new post.
    std::uint64_t count = 0;
    (void)!read(wakeFd_, &count, sizeof count);
}

bool SoundThread::HandleRequests(PulseOutput* output, const std::string& noOutput)
{
    std::vector<Request> requests;
    {
        const std::lock_guard lock(mutex_);
        // Swapping empties the shared queue inside the lock, so Post never waits while files are
        // read or the server is talked to.
        requests.swap(requests_);
    }
    for (const Request& request : requests) {
        if (request.ask == Ask::Quit)
            return false;
        if (request.ask == Ask::Connect) {
            if (output)
                output->Connect();
            continue;
        }
        // Read even without an output, so a broken file is reported with its own problem rather
        // than noOutput.
        const WaveSound* sound = Sound(request.path);
        if (!sound)
            continue;
        if (!output)
            complaints_.CannotPlay(request.path, noOutput);
        else if (request.ask == Ask::Prepare)
            output->Connect();
        else
            output->Play(request.path, *sound);
    }
    return true;
}

const WaveSound* SoundThread::Sound(const std::string& path)
{
    auto found = sounds_.find(path);
    if (found == sounds_.end()) {
        // A failed read is cached along with its problem, so a broken file is read and complained
        // about once, and later requests for it return nullptr.
        found = sounds_.emplace(path, ReadWave(path)).first;
        if (!found->second.problem.empty())
            complaints_.CannotPlay(path, found->second.problem);
    }
    return found->second.problem.empty() ? &found->second.sound : nullptr;
}
