// The SDL sound device on SDL's disk driver: real time, and the samples land in a file.

#include "widgets/sdl/SdlSound.h"
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Writes the low byte first, as RIFF demands, whatever the host's byte order: 0x1234 becomes 34
// 12.
void put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A PCM WAVE image of the given samples.
std::vector<uint8_t> wave(uint16_t bits, uint16_t channels, uint32_t rate, const std::vector<uint8_t>& samples)
{
    std::vector<uint8_t> w = { 'R', 'I', 'F', 'F' };
    // The RIFF size leaves out its own 8 header bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36. The samples therefore start at byte 44.
    put32(w, uint32_t(36 + samples.size()));
    for (char c : std::string("WAVEfmt "))
        w.push_back(uint8_t(c));
    // The format chunk's body is 16 bytes long, and the format tag 1 after it means PCM.
    put32(w, 16);
    put16(w, 1);
    put16(w, channels);
    put32(w, rate);
    // Bytes per second, then bytes per sample frame: 16-bit stereo at 22050 Hz gives 88200 and 4.
    put32(w, rate * channels * bits / 8);
    put16(w, uint16_t(channels * bits / 8));
    put16(w, bits);
    for (char c : std::string("data"))
        w.push_back(uint8_t(c));
    put32(w, uint32_t(samples.size()));
    w.insert(w.end(), samples.begin(), samples.end());
    return w;
}

// Samples that never repeat within a sound, so that they can be found again in the output.
std::vector<uint8_t> pattern(size_t bytes)
{
    std::vector<uint8_t> s(bytes);
    // Steps of 7 alone would repeat every 256 bytes. The i / 251 term stretches the period to
    // 32128 bytes, just above the 32000 that the longest sound here uses, so a longer sound needs
    // another formula.
    for (size_t i = 0; i < bytes; ++i)
        s[i] = uint8_t((i * 7 + i / 251) & 0xFF);
    return s;
}

class SdlSoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SDL reads these variables when it opens audio, so they must be set before a test plays
        // anything. The final 1 replaces values from the environment or from the previous test,
        // whose directory was a different one.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", m_temp.file("out.raw").c_str(), 1);
    }

    std::string output() const
    {
        // A file that can't be opened reads as an empty string, which then fails the search in the
        // test.
        std::ifstream in(m_temp.file("out.raw"), std::ios::binary);
        return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    }

    static long long msSince(std::chrono::steady_clock::time_point start)
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    }

    TempDir m_temp;
};

TEST_F(SdlSoundTest, SynchronousSoundReturnsWhenItHasEndedInEverySampleFormat)
{
    struct Case {
        uint16_t bits, channels;
        uint32_t rate;
    };
    const Case cases[] = { { 8, 1, 8000 }, { 16, 2, 22050 }, { 24, 1, 16000 }, { 32, 1, 11025 } };
    SdlSound sound;
    for (const Case& c : cases) {
        // For 16-bit stereo at 22050 Hz this is 88200 / 4 = 22050 bytes.
        size_t bytes = size_t(c.rate) * c.channels * c.bits / 8 / 4; // a quarter of a second
        std::vector<uint8_t> image = wave(c.bits, c.channels, c.rate, pattern(bytes));
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(sound.play(image.data(), image.size(), SND_SYNC | SND_MEMORY), 1) << c.bits << " bits";
        // The sound lasts 250 ms; 5 ms are allowed for rounding in the clocks.
        EXPECT_GE(msSince(start), 245) << c.bits << " bits";
        EXPECT_FALSE(sound.isPlaying());
        EXPECT_EQ(sound.playingFrom(), nullptr);
    }
}

TEST_F(SdlSoundTest, TheSamplesReachTheDeviceUnchanged)
{
    std::vector<uint8_t> samples = pattern(16000); // half a second of 16-bit mono at 16 kHz
    std::vector<uint8_t> image = wave(16, 1, 16000, samples);
    {
        // The block destroys the SdlSound before output() reads the file.
        SdlSound sound;
        ASSERT_EQ(sound.play(image.data(), image.size(), SND_SYNC | SND_MEMORY), 1);
    }
    std::string written = output();
    // A search instead of a comparison, because the device may write other bytes, such as silence,
    // around the sound.
    EXPECT_NE(written.find(std::string(samples.begin(), samples.end())), std::string::npos)
        << "the device received " << written.size() << " bytes, not the sound";
}

TEST_F(SdlSoundTest, AsynchronousSoundPlaysOnUntilReplacedOrStopped)
{
    // 32000 bytes at 2 bytes a sample and 8000 samples a second last 2 s, well over the 1000 ms
    // limit below. Both images are declared before the SdlSound and so outlive it, which matters
    // while it plays from their memory.
    std::vector<uint8_t> first = wave(16, 1, 8000, pattern(32000)); // two seconds
    std::vector<uint8_t> second = wave(16, 1, 8000, pattern(32000));
    SdlSound sound;
    auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(sound.play(first.data(), first.size(), SND_ASYNC | SND_MEMORY), 1);
    EXPECT_LT(msSince(start), 1000) << "an asynchronous sound blocked";
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_EQ(sound.playingFrom(), first.data());

    ASSERT_EQ(sound.play(second.data(), second.size(), SND_ASYNC | SND_MEMORY), 1);
    EXPECT_EQ(sound.playingFrom(), second.data()) << "one sound at a time";

    // A null image stops the current sound, and that counts as success.
    EXPECT_EQ(sound.play(nullptr, 0, 0), 1);
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_EQ(sound.playingFrom(), nullptr);
}

TEST_F(SdlSoundTest, AnImageThatIsNoPlayableWaveIsRefusedAtOnce)
{
    std::vector<uint8_t> notPcm = wave(16, 1, 8000, pattern(16000));
    // Byte 20 is the low byte of the format tag, after 12 bytes of RIFF header and 8 of chunk
    // header.
    notPcm[20] = 2; // a compressed format
    std::vector<uint8_t> noChannels = wave(16, 0, 8000, pattern(16000));
    std::vector<uint8_t> truncated = wave(16, 1, 8000, pattern(16000));
    // The cut falls inside the format chunk's body, bytes 20 to 35, so no data chunk is left.
    truncated.resize(30);
    std::vector<uint8_t> garbage(64, 0x5A);
    SdlSound sound;
    for (const auto* image : { &notPcm, &noChannels, &truncated, &garbage }) {
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(sound.play(image->data(), image->size(), SND_SYNC | SND_MEMORY), 0);
        // The first two images hold a second of samples, so playing one by mistake would also
        // break this limit.
        EXPECT_LT(msSince(start), 500);
        EXPECT_FALSE(sound.isPlaying());
    }
}

} // namespace
