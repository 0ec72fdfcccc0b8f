#pragma once

#include "widgets/SoundDevice.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

// The sound device of the screen backend: SDL audio, one sound at a time.
//
// The samples of a RIFF WAVE image (PCM, 8, 16, 24 or 32 bits) are queued on an SDL audio
// device opened in the sound's own format (SDL converts to what the hardware takes); the
// device stays open while the next sound has the same format. A synchronous play returns when
// the sound has ended, blocking the thread meanwhile; an asynchronous one returns at once. A
// new play, or a stop, ends the sound that plays. When no audio device can be opened, play
// reports failure (0) and takes no time. The dummy and disk drivers take sounds but nobody hears
// them: they count as no sound output.
class SdlSound final : public SoundDevice {
public:
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    int play(const void* data, size_t size, uint32_t flags) override;
    bool isPlaying() const override;
    const void* playingFrom() const override { return isPlaying() ? m_playingFrom : nullptr; }
    bool isAvailable() const override;

    // Runs before a synchronous sound blocks the thread (the backend shows what was drawn).
    std::function<void()> beforeBlocking;

private:
    bool openFor(const SDL_AudioSpec& wanted);
    void stop();
    void waitUntilEnded();

    bool m_initialised = false;
    mutable int m_available = -1; // -1 until a device has been tried
    bool m_openFailureShown = false;
    SDL_AudioDeviceID m_device = 0;
    SDL_AudioSpec m_spec {};
    std::vector<uint8_t> m_samples;
    const void* m_playingFrom = nullptr;
    uint64_t m_endsAt = 0; // SDL ticks
};
