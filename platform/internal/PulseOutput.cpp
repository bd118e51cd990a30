#include "platform/internal/PulseOutput.h"

#include <sys/time.h>
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

constexpr long kLongestAnswerUs = 1'000'000;

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

// Where the client library would find the session's sound server without making folders: a
// server named outright, or the runtime folder of the session (a session that runs a sound server
// has one). Without either, the library makes a folder in the home folder linked to another it
// makes in /tmp, only to find no server there.
std::string WhyNoServerToFind()
{
    if (IsSet("PULSE_SERVER") || IsSet("PULSE_RUNTIME_PATH") || IsSet("XDG_RUNTIME_DIR"))
        return {};
    return "XDG_RUNTIME_DIR is not set, so this session has none to find";
}

}  // namespace

PulseOutput::PulseOutput(const PulseLibrary& pulse, SoundComplaints& complaints, int wakeFd)
    : pulse_(pulse),
      complaints_(complaints),
      loop_(pulse.mainloop_new()),
      api_(pulse.mainloop_get_api(loop_)),
      wake_(api_->io_new(api_, wakeFd, PA_IO_EVENT_INPUT, OnWake, this))
{
}

PulseOutput::~PulseOutput()
{
    playing_.clear();
    if (context_) {
        pulse_.context_set_state_callback(context_, nullptr, nullptr);
        pulse_.context_disconnect(context_);
        pulse_.context_unref(context_);
    }
    if (answerDeadline_)
        api_->time_free(answerDeadline_);
    api_->io_free(wake_);
    pulse_.mainloop_free(loop_);
}

void PulseOutput::Connect()
{
    if (context_)
        return;
    if (const std::string why = WhyNoServerToFind(); !why.empty()) {
        DropConnection(why);
        return;
    }
    context_ = pulse_.context_new(api_, "pipokichi");
    if (!context_) {
        DropConnection("the PulseAudio client library cannot start");
        return;
    }
    pulse_.context_load_cookie_from_file(context_, cookie_.Path().c_str());
    pulse_.context_set_state_callback(context_, OnContextState, this);
    // Never start a server of our own: no server means silence.
    if (pulse_.context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 && context_)
        DropConnection(pulse_.strerror(pulse_.context_errno(context_)));
}

void PulseOutput::Play(const std::string& name, const WaveSound& sound)
{
    if (Ready()) {
        StartPlayback(name, sound);
        return;
    }
    waiting_[name] = &sound;
    AwaitAnswer();
    Connect();
}

void PulseOutput::WaitForEvents() { pulse_.mainloop_iterate(loop_, 1, nullptr); }

bool PulseOutput::Ready() const { return context_ && pulse_.context_get_state(context_) == PA_CONTEXT_READY; }

void PulseOutput::StartPlayback(const std::string& name, const WaveSound& sound)
{
    playing_.erase(name);
    auto playback = std::make_unique<Playback>(pulse_, context_, sound, [this, name](const std::string& why) {
        if (!why.empty())
            complaints_.CannotPlay(name, "the sound server failed (" + why + ")");
        playing_.erase(name);
    });
    playing_[name] = std::move(playback);
    AwaitAnswer();
}

// Without a connection every waiting sound stays silent; the next play tries to connect again.
void PulseOutput::DropConnection(const std::string& why)
{
    for (const auto& [name, sound] : waiting_)
        complaints_.CannotPlay(name, "no sound server (" + why + ")");
    waiting_.clear();
    if (context_) {
        pulse_.context_set_state_callback(context_, nullptr, nullptr);
        pulse_.context_disconnect(context_);
        pulse_.context_unref(context_);
        context_ = nullptr;
    }
}

// Each play gives the server a second from now to answer.
void PulseOutput::AwaitAnswer()
{
    timeval deadline{};
    gettimeofday(&deadline, nullptr);
    const long us = deadline.tv_usec + kLongestAnswerUs;
    deadline.tv_sec += us / 1'000'000;
    deadline.tv_usec = us % 1'000'000;
    if (answerDeadline_)
        api_->time_restart(answerDeadline_, &deadline);
    else
        answerDeadline_ = api_->time_new(api_, &deadline, OnNoAnswer, this);
}

void PulseOutput::GiveUpWaiting()
{
    for (const auto& [name, sound] : waiting_)
        complaints_.CannotPlay(name, "the sound server does not answer");
    waiting_.clear();
    for (auto entry = playing_.begin(); entry != playing_.end();) {
        if (entry->second->Answered()) {
            ++entry;
            continue;
        }
        complaints_.CannotPlay(entry->first, "the sound server does not answer");
        entry = playing_.erase(entry);
    }
}

void PulseOutput::OnWake(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void*)
{
    std::uint64_t count = 0;
    (void)!read(fd, &count, sizeof count);  // resets the eventfd; the requests are taken afterwards
}

void PulseOutput::OnContextState(pa_context* context, void* self)
{
    auto& output = *static_cast<PulseOutput*>(self);
    switch (output.pulse_.context_get_state(context)) {
        case PA_CONTEXT_READY:
            for (const auto& [name, sound] : std::exchange(output.waiting_, {}))
                output.StartPlayback(name, *sound);
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            output.DropConnection(output.pulse_.strerror(output.pulse_.context_errno(context)));
            break;
        default:
            break;
    }
}

void PulseOutput::OnNoAnswer(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* self)
{
    auto& output = *static_cast<PulseOutput*>(self);
    api->time_free(event);
    output.answerDeadline_ = nullptr;
    output.GiveUpWaiting();
}
