/*
 * Plays one sound on its own PulseAudio stream. The constructor creates the stream and connects
 * it, and the server then drives everything through callbacks: OnWritable feeds the samples and
 * starts a drain once all are written, OnDrained reports a full play, and OnState reports failure
 * or termination. All of them reach this object through the pointer handed over as userdata, so
 * the destructor detaches them before the object goes away.
 */
#include "platform/internal/Playback.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kWriteAhead = 1024 * 1024;  // 12 s of 44.1 kHz mono, far below the server's queue

// 8-bit samples are unsigned; every other depth is given to the server as signed 16-bit
// little-endian.
pa_sample_spec SampleFormatOf(const WaveSound& sound)
{
    pa_sample_spec sampleFormat{};
    sampleFormat.format = sound.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    sampleFormat.rate = sound.rate;
    sampleFormat.channels = static_cast<std::uint8_t>(sound.channels);
    return sampleFormat;
}

}  // namespace

Playback::Playback(const PulseLibrary& pulse, pa_context* context, const WaveSound& sound, EndHandler onEnd)
    : pulse_(pulse), context_(context), sound_(sound), onEnd_(std::move(onEnd))
{
    const pa_sample_spec sampleFormat = SampleFormatOf(sound);
    stream_ = pulse_.stream_new(context_, "answer", &sampleFormat, nullptr);
    // If the stream cannot be made, no callback ever comes, so onEnd_ is never called and Answered
    // stays false.
    if (!stream_)
        return;
    pulse_.stream_set_state_callback(stream_, OnState, this);
    pulse_.stream_set_write_callback(stream_, OnWritable, this);
    pulse_.stream_connect_playback(stream_, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr);
}

Playback::~Playback()
{
    if (!stream_)
        return;
    // The drain is cancelled and the callbacks cleared before the stream goes, so OnDrained and
    // OnState can never reach a destroyed object.
    if (drain_) {
        pulse_.operation_cancel(drain_);
        pulse_.operation_unref(drain_);
    }
    pulse_.stream_set_state_callback(stream_, nullptr, nullptr);
    pulse_.stream_set_write_callback(stream_, nullptr, nullptr);
    switch (pulse_.stream_get_state(stream_)) {
        case PA_STREAM_READY:
            pulse_.stream_disconnect(stream_);
            break;
        case PA_STREAM_CREATING:
            // It cannot be disconnected before the server answers; it is then, holding our reference.
            pulse_.stream_set_state_callback(stream_, EndWhenAnswered, const_cast<PulseLibrary*>(&pulse_));
            return;
        default:
            break;
    }
    pulse_.stream_unref(stream_);
}

bool Playback::Answered() const { return stream_ && pulse_.stream_get_state(stream_) != PA_STREAM_CREATING; }

void Playback::OnState(pa_stream* stream, void* self)
{
    auto& playback = *static_cast<Playback*>(self);
    switch (playback.pulse_.stream_get_state(stream)) {
        case PA_STREAM_FAILED:
            // A failed stream passes on the context's error text, while a terminated one passes an
            // empty reason.
            playback.onEnd_(playback.pulse_.strerror(playback.pulse_.context_errno(playback.context_)));
            break;
        case PA_STREAM_TERMINATED:
            playback.onEnd_({});
            break;
        default:
            break;
    }
}

void Playback::OnWritable(pa_stream* stream, size_t bytes, void* self)
{
    auto& playback = *static_cast<Playback*>(self);
    const std::vector<std::uint8_t>& samples = playback.sound_.samples;
    // The server asks for a quarter of a second or so at a time; handing it a whole short sound at
    // once leaves nothing to depend on this thread being scheduled in time while it plays.
    const std::size_t now = std::min(std::max(bytes, kWriteAhead), samples.size() - playback.written_);
    if (now > 0) {
        playback.pulse_.stream_write(stream, samples.data() + playback.written_, now, nullptr, 0,
                                     PA_SEEK_RELATIVE);
        playback.written_ += now;
    }
    // Draining also starts a sound shorter than the server's start-up buffer.
    if (playback.written_ == samples.size() && !playback.drain_)
        playback.drain_ = playback.pulse_.stream_drain(stream, OnDrained, self);
}

void Playback::OnDrained(pa_stream*, int, void* self)
{
    auto& playback = *static_cast<Playback*>(self);
    // drain_ is cleared before onEnd_ runs, because the handler may destroy this Playback.
    playback.pulse_.operation_unref(std::exchange(playback.drain_, nullptr));
    playback.onEnd_({});
}

void Playback::EndWhenAnswered(pa_stream* stream, void* pulse)
{
    const auto& library = *static_cast<const PulseLibrary*>(pulse);
    switch (library.stream_get_state(stream)) {
        case PA_STREAM_READY:
            // Disconnecting leads on to TERMINATED, which calls this function again and releases
            // the stream.
            library.stream_disconnect(stream);
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            library.stream_set_state_callback(stream, nullptr, nullptr);
            library.stream_unref(stream);
            break;
        default:
            break;
    }
}
