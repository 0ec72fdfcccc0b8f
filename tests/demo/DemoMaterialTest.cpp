// The demo archive the build makes, looked at as a patient and a therapist meet it: enough
// material of every kind, photos that show something and differ within a level, recordings
// that play and start without a pause.
#include "material/CVektorPoziomow.h"
#include "material/LevelCounts.h"
#include "material/LoadMaterial.h"
#include "material/MaterialKind.h"
#include "resources/Resdatfile.h"
#include "support/Cp1250.h"
#include "widgets/JpegImage.h"
#include "widgets/WaveFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

namespace {

std::string demoArchive()
{
    // The build has to define this macro as the path of the archive; without it the tests do not
    // compile.
    return TAVIK_DEMO_ARCHIVE;
}

// Spaces become underscores in the archive's entry names: the picture "ma kota" is looked up as
// fot\ma_kota.jpg. The name stays in Windows-1250 and is converted only for messages.
std::string photoName(const CElement& e)
{
    std::string name = "fot\\" + e.picture + ".jpg";
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return name;
}

std::string recordingName(const CElement& e)
{
    std::string name = "wav\\Tavik\\" + e.sound + ".wav";
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return name;
}

// The photo at 1/8 of its size, its red, green and blue values: enough to tell pictures apart.
std::vector<double> thumbnail(const RESDATFILE& archive, const std::string& name)
{
    std::vector<unsigned char> bytes;
    int32_t index = archive.FindEntry(name);
    // An entry that is missing or cannot be read gives an empty result, which the caller must rule
    // out before comparing.
    if (index < 0 || !archive.ReadEntry(index, bytes))
        return {};
    PixelBuffer pixels = TJPEGImage::decode(bytes.data(), bytes.size(), 1);
    std::vector<double> channels;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            for (int shift : { 16, 8, 0 })
                channels.push_back(double(pixels.pixel(x, y) >> shift & 0xFF));
    return channels;
}

// The standard deviation of all values: half 0 and half 200 gives a mean of 100 and a spread of
// 100, while a flat grey picture gives 0.
double spread(const std::vector<double>& grey)
{
    double mean = 0;
    for (double g : grey)
        mean += g / double(grey.size());
    double variance = 0;
    for (double g : grey)
        variance += (g - mean) * (g - mean) / double(grey.size());
    return std::sqrt(variance);
}

// The mean distance per value: {10, 20} against {14, 30} gives (4 + 10) / 2 = 7. Both lists must
// hold something, as the sum is divided by their size.
double difference(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return 255;
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::fabs(a[i] - b[i]);
    return sum / double(a.size());
}

// The archive is opened when the fixture is constructed, before SetUp, and each test gets a
// fixture of its own. A failed assertion in SetUp keeps the test body from running on material
// that was not loaded.
class DemoMaterialTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::unsetenv("APPDATA"); // the loader's log entries go nowhere
        ASSERT_EQ(m_archive.error, 0) << demoArchive();
        ASSERT_TRUE(loadMaterial(m_archive, m_material, m_counts, nullptr));
    }

    RESDATFILE m_archive { demoArchive() };
    CVektorPoziomow m_material;
    LevelCounts m_counts;
};

} // namespace

TEST_F(DemoMaterialTest, EveryKindHasFourLevelsOfEnoughItemsForSixPhotoScreens)
{
    for (int32_t kind = 0; kind < MaterialKind::Count; ++kind) {
        EXPECT_GE(m_counts.count(kind), 4) << kind;
        for (int32_t level = 0; level < m_counts.count(kind); ++level) {
            // Levels of all kinds lie in one vector, so the level number within a kind has to be
            // turned into a real index first.
            const CPoziom& l = m_material.levels[size_t(m_counts.realIndex(kind, level))];
            EXPECT_GE(l.sets.size(), 8u) << kind << " " << level;
            if (kind != MaterialKind::Sentences)
                continue;
            for (const CZestaw& s : l.sets)
                EXPECT_FALSE(s.elements[0].tag.empty()) << "a designator on " << s.name;
        }
    }
}

TEST_F(DemoMaterialTest, EveryPhotoShowsSomethingAndDiffersFromTheOthersOfItsLevel)
{
    for (size_t r = 0; r < m_material.levels.size(); ++r) {
        // A new map for each level keeps the comparison within it. A photo is added only after it
        // was compared with the earlier ones, so it never meets itself, but a name used twice in a
        // level gives a difference of 0 and fails.
        std::map<std::string, std::vector<double>> photos;
        for (const CZestaw& s : m_material.levels[r].sets) {
            std::string name = photoName(s.elements[0]);
            std::vector<double> grey = thumbnail(m_archive, name);
            ASSERT_FALSE(grey.empty()) << cp1250::toUtf8(name);
            EXPECT_GT(spread(grey), 12.0) << cp1250::toUtf8(name) << " is blank";
            for (const auto& [other, otherGrey] : photos)
                EXPECT_GT(difference(grey, otherGrey), 6.0)
                    << cp1250::toUtf8(name) << " looks like " << cp1250::toUtf8(other);
            photos.emplace(name, std::move(grey));
        }
    }
}

TEST_F(DemoMaterialTest, EveryRecordingPlaysStartsAtOnceAndHasOneLoudness)
{
    std::vector<std::string> names;
    for (const CPoziom& level : m_material.levels)
        for (const CZestaw& s : level.sets)
            names.push_back(recordingName(s.elements[0]));
    // The two prompts are looked up under their plain names, with the spaces kept and no folder.
    names.push_back(cp1250::fromUtf8("Proszę pokazać właściwe zdjęcie.wav"));
    names.push_back(cp1250::fromUtf8("minął czas.wav"));
    for (const std::string& name : names) {
        SCOPED_TRACE(cp1250::toUtf8(name));
        std::vector<unsigned char> bytes;
        int32_t index = m_archive.FindEntry(name);
        ASSERT_GE(index, 0);
        ASSERT_TRUE(m_archive.ReadEntry(index, bytes));
        std::optional<WaveFormat> f = WaveFormat::parse(bytes.data(), bytes.size());
        // Format 1 is PCM. The sample arithmetic below relies on 16 bits and one channel, hence
        // the assertion.
        ASSERT_TRUE(f && f->format == 1 && f->bitsPerSample == 16 && f->channels == 1);
        size_t samples = f->dataSize / 2;
        auto at = [&](size_t i) {
            // The low byte comes first: 18 FC is 0xFC18, as int16_t -1000, so the result is 1000.
            // Widening to int before abs keeps -32768 in range.
            return std::abs(int(int16_t(bytes[f->dataOffset + 2 * i] | bytes[f->dataOffset + 2 * i + 1] << 8)));
        };
        // Stays 0 if no sample passes 2000. The lower bound on rms catches that case, since an rms
        // above 2000 needs at least one louder sample.
        size_t firstLoud = 0;
        double sum = 0;
        for (size_t i = 0; i < samples; ++i) {
            if (firstLoud == 0 && at(i) > 2000)
                firstLoud = i;
            sum += double(at(i)) * at(i);
        }
        double rms = std::sqrt(sum / double(samples));
        EXPECT_GT(f->durationMs(), 300);
        // A fifth of the sample rate is 200 ms of sound, or 4410 samples at 22050 Hz.
        EXPECT_LT(firstLoud, f->sampleRate / 5) << "silence before the speech";
        EXPECT_GT(rms, 2000);
        EXPECT_LT(rms, 5000);
    }
}
