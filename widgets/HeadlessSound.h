#pragma once

#include "widgets/SoundDevice.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// The sound device of the headless backend: it records the latest calls (a bounded ring, so a
// long run keeps memory flat) and takes time as a real device would. A synchronous sound advances the virtual clock by
// its duration (nothing else runs meanwhile); an asynchronous one "plays" until the virtual clock passes its end.
class HeadlessSound final : public SoundDevice {
public:
    struct Call {
        std::string name;                 // "play" or "stop"
        std::vector<unsigned char> bytes; // the image played (empty for stop)
        uint32_t flags = 0;
        int result = 0;
        int64_t atMs = 0; // virtual ticks when called
        int64_t durationMs = 0;
    };

    // ticks reads the virtual clock; advance moves it (for synchronous sounds).
    HeadlessSound(std::function<int64_t()> ticks, std::function<void(int64_t)> advance);

    int play(const void* data, size_t size, uint32_t flags) override;
    bool isPlaying() const override;
    const void* playingFrom() const override { return isPlaying() ? m_playingFrom : nullptr; }

    static constexpr size_t kKeptCalls = 256; // the oldest calls are dropped beyond this

    const std::deque<Call>& calls() const { return m_calls; } // the latest kKeptCalls, oldest first
    std::vector<Call> plays() const;                          // the "play" calls among them
    int64_t callCount() const { return m_callCount; }         // every call since construction
    void clear() { m_calls.clear(); }

private:
    std::function<int64_t()> m_ticks;
    std::function<void(int64_t)> m_advance;
    void record(Call call);

    std::deque<Call> m_calls;
    int64_t m_callCount = 0;
    const void* m_playingFrom = nullptr;
    int64_t m_endsAt = 0;
};
