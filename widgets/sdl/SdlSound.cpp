#include "widgets/sdl/SdlSound.h"

#include "widgets/WaveFormat.h"

#include <cstdio>
#include <cstring>

namespace {

SDL_AudioFormat sdlFormat(uint16_t bitsPerSample)
{
    switch (bitsPerSample) {
    case 8:
        return AUDIO_U8;
    case 16:
        return AUDIO_S16LSB;
    default:
        return AUDIO_S32LSB; // 24-bit samples are widened to 32 bits
    }
}

} // namespace

SdlSound::SdlSound()
{
    m_initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!m_initialised)
        std::fprintf(stderr, "sound: no audio output (%s)\n", SDL_GetError());
}

SdlSound::~SdlSound()
{
    if (m_device)
        SDL_CloseAudioDevice(m_device);
    if (m_initialised)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::isAvailable() const
{
    if (m_available >= 0)
        return m_available == 1;
    const char* driver = m_initialised ? SDL_GetCurrentAudioDriver() : nullptr;
    bool audible = driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "disk") != 0;
    if (audible && !m_device) {
        // Trying the default device is the only way to tell that one is there.
        SDL_AudioSpec wanted {};
        wanted.freq = 22050;
        wanted.format = AUDIO_S16LSB;
        wanted.channels = 1;
        wanted.samples = 1024;
        SDL_AudioDeviceID probe = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        audible = probe != 0;
        if (probe)
            SDL_CloseAudioDevice(probe);
    }
    m_available = audible ? 1 : 0;
    return audible;
}

bool SdlSound::isPlaying() const
{
    if (!m_playingFrom || !m_device)
        return false;
    return SDL_GetQueuedAudioSize(m_device) > 0 || SDL_GetTicks64() < m_endsAt;
}

void SdlSound::stop()
{
    if (m_device)
        SDL_ClearQueuedAudio(m_device);
    m_playingFrom = nullptr;
    m_endsAt = 0;
}

bool SdlSound::openFor(const SDL_AudioSpec& wanted)
{
    if (m_device && m_spec.freq == wanted.freq && m_spec.format == wanted.format && m_spec.channels == wanted.channels)
        return true;
    if (m_device)
        SDL_CloseAudioDevice(m_device);
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!m_device) {
        // Once: without a device every sound of a training would say it again.
        if (!m_openFailureShown)
            std::fprintf(stderr, "sound: cannot open the audio device (%s)\n", SDL_GetError());
        m_openFailureShown = true;
        return false;
    }
    m_spec = wanted;
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

int SdlSound::play(const void* data, size_t size, uint32_t flags)
{
    stop();
    if (!data)
        return 1;
    std::optional<WaveFormat> format = WaveFormat::parse(data, size);
    if (!format || !m_initialised || format->channels > 8)
        return 0;
    SDL_AudioSpec wanted {};
    wanted.freq = int(format->sampleRate);
    wanted.format = sdlFormat(format->bitsPerSample);
    wanted.channels = uint8_t(format->channels);
    wanted.samples = 1024;
    if (!openFor(wanted))
        return 0;
    m_samples = format->playableSamples(static_cast<const uint8_t*>(data));
    if (SDL_QueueAudio(m_device, m_samples.data(), uint32_t(m_samples.size())) != 0)
        return 0;
    m_playingFrom = data;
    m_endsAt = SDL_GetTicks64() + uint64_t(format->durationMs());
    if (!(flags & SND_ASYNC))
        waitUntilEnded();
    return 1;
}

// Blocks until the queue has drained and the sound's duration has passed. A device that stops
// taking samples (a lost sound server) does not hang the program: the wait ends at most two
// seconds after the sound should have.
void SdlSound::waitUntilEnded()
{
    if (beforeBlocking)
        beforeBlocking();
    uint64_t giveUpAt = m_endsAt + 2000;
    while (isPlaying() && SDL_GetTicks64() < giveUpAt)
        SDL_Delay(2);
    stop();
}
