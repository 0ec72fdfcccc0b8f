/*
 * Imitates playback without any output. A play call is recorded with its virtual start time and
 * the length parsed from the wave data, then either moves the clock or notes the tick at which the
 * sound ends. isPlaying compares that tick with the clock, so nothing has to fire when a sound
 * finishes.
 */
#include "widgets/HeadlessSound.h"

#include "widgets/WaveFormat.h"

HeadlessSound::HeadlessSound(std::function<int64_t()> ticks, std::function<void(int64_t)> advance)
    : m_ticks(std::move(ticks))
    , m_advance(std::move(advance))
{
}

bool HeadlessSound::isPlaying() const
{
    return m_playingFrom && m_ticks() < m_endsAt;
}

int HeadlessSound::play(const void* data, size_t size, uint32_t flags)
{
    Call call;
    call.flags = flags;
    call.atMs = m_ticks();
    // A new call ends the sound before it, even when its own data then fails to parse.
    m_playingFrom = nullptr;
    if (!data) {
        call.name = "stop";
        call.result = 1;
        record(std::move(call));
        return 1;
    }
    call.name = "play";
    const auto* bytes = static_cast<const unsigned char*>(data);
    call.bytes.assign(bytes, bytes + size);
    std::optional<WaveFormat> format = WaveFormat::parse(data, size);
    call.result = format ? 1 : 0;
    call.durationMs = format ? format->durationMs() : 0;
    // The result and times are copied out first because record takes the call by move.
    int result = call.result;
    int64_t endsAt = call.atMs + call.durationMs, duration = call.durationMs;
    record(std::move(call));
    if (!result)
        return 0;
    if (flags & SND_ASYNC) {
        m_playingFrom = data;
        m_endsAt = endsAt;
    } else {
        m_advance(duration);
    }
    return 1;
}

void HeadlessSound::record(Call call)
{
    ++m_callCount;
    m_calls.push_back(std::move(call));
    while (m_calls.size() > kKeptCalls)
        m_calls.pop_front();
}

std::vector<HeadlessSound::Call> HeadlessSound::plays() const
{
    std::vector<Call> out;
    for (const Call& c : m_calls)
        if (c.name == "play")
            out.push_back(c);
    return out;
}
