#pragma once

#include <cstddef>
#include <cstdint>

// Flags of playSound, with the platform's values.
constexpr uint32_t SND_SYNC = 0x0000;
constexpr uint32_t SND_ASYNC = 0x0001;
constexpr uint32_t SND_NODEFAULT = 0x0002;
constexpr uint32_t SND_MEMORY = 0x0004;

// The sound output of a backend: one sound at a time, a RIFF WAVE image from memory.
// A synchronous play returns when the sound has ended and blocks the thread meanwhile;
// an asynchronous one returns at once and plays from the caller's memory, which must stay
// unchanged until the sound ends or is stopped.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // data null stops what plays and returns non-zero. Otherwise non-zero when the sound
    // played (or, asynchronously, started); 0 when it cannot be played.
    virtual int play(const void* data, size_t size, uint32_t flags) = 0;
    virtual bool isPlaying() const = 0;
    // The memory the current asynchronous sound plays from, or nullptr.
    virtual const void* playingFrom() const = 0;
    // Whether what plays can be heard: false without a sound output (no audio device, or a
    // driver that only pretends to play), when the calls still take their time but are silent.
    virtual bool isAvailable() const { return true; }
};

// Plays through the current backend's device (the platform's sound call).
int playSound(const void* data, size_t size, uint32_t flags);
