#include "demo/DemoSound.h"

#include "widgets/WaveFormat.h"

#include <algorithm>
#include <cmath>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr const char* kVoice = "pl";
constexpr const char* kWordsPerMinute = "130"; // calm; espeak-ng speaks 175 by default
constexpr double kTargetRms = 0.12 * 32767;    // about -18 dBFS
constexpr double kPeakLimit = 0.9 * 32767;
constexpr double kQuiet = 0.03; // of the peak: below it is the silence around speech
constexpr int kMarginMs = 60;
constexpr int kFadeMs = 8;

void put16(std::vector<unsigned char>& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void put32(std::vector<unsigned char>& out, uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

void putTag(std::vector<unsigned char>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

demosound::Samples scaledTo(const std::vector<double>& wave, double rms)
{
    double sum = 0, peak = 1;
    for (double v : wave) {
        sum += v * v;
        peak = std::max(peak, std::fabs(v));
    }
    double current = std::sqrt(sum / std::max<size_t>(wave.size(), 1));
    double gain = current > 0 ? std::min(rms / current, kPeakLimit / peak) : 0;
    demosound::Samples out(wave.size());
    for (size_t i = 0; i < wave.size(); ++i)
        out[i] = int16_t(std::lround(std::clamp(wave[i] * gain, -32767.0, 32767.0)));
    return out;
}

} // namespace

namespace demosound {

std::vector<unsigned char> waveImage(const Samples& samples)
{
    auto bytes = uint32_t(samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + bytes);
    putTag(out, "RIFF");
    put32(out, 36 + bytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, bytes);
    for (int16_t s : samples)
        put16(out, uint16_t(s));
    return out;
}

Samples samplesOf(const std::vector<unsigned char>& image)
{
    std::optional<WaveFormat> f = WaveFormat::parse(image.data(), image.size());
    if (!f || f->format != 1 || f->channels != 1 || f->bitsPerSample != 16)
        return {};
    Samples out(f->dataSize / 2);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = int16_t(image[f->dataOffset + 2 * i] | image[f->dataOffset + 2 * i + 1] << 8);
    return out;
}

Samples trimmedAndNormalised(const Samples& samples)
{
    int peak = 0;
    for (int16_t s : samples)
        peak = std::max(peak, std::abs(int(s)));
    auto loud = [&](int16_t s) { return std::abs(int(s)) > peak * kQuiet; };
    auto first = std::find_if(samples.begin(), samples.end(), loud);
    auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
    if (peak == 0 || first == samples.end())
        return Samples(size_t(kRate / 4), 0);
    size_t margin = size_t(kRate * kMarginMs / 1000);
    size_t begin = size_t(first - samples.begin()) > margin ? size_t(first - samples.begin()) - margin : 0;
    size_t end = std::min(samples.size(), size_t(samples.rend() - last) + margin);
    std::vector<double> wave(samples.begin() + ptrdiff_t(begin), samples.begin() + ptrdiff_t(end));
    size_t fade = std::min(wave.size() / 2, size_t(kRate * kFadeMs / 1000));
    for (size_t i = 0; i < fade; ++i) {
        double k = double(i) / double(fade);
        wave[i] *= k;
        wave[wave.size() - 1 - i] *= k;
    }
    return scaledTo(wave, kTargetRms);
}

Samples chime(const std::vector<double>& hertz, int ms)
{
    size_t note = size_t(kRate) * size_t(ms) / 1000;
    std::vector<double> wave;
    for (double f : hertz) {
        for (size_t i = 0; i < note; ++i) {
            double t = double(i) / kRate;
            double attack = std::min(1.0, double(i) / (kRate / 200.0));
            double envelope = attack * std::exp(-5.0 * t * 1000.0 / ms);
            wave.push_back(envelope * (std::sin(2 * M_PI * f * t) + 0.3 * std::sin(4 * M_PI * f * t)));
        }
    }
    return scaledTo(wave, kTargetRms * 0.6);
}

bool speak(const std::string& espeakPath, const std::string& utf8Text, const std::string& wavPath)
{
    std::vector<std::string> args = { espeakPath, "-v", kVoice, "-s", kWordsPerMinute, "-w", wavPath, "--", utf8Text };
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, espeakPath.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string speechKey(const std::string& utf8Text)
{
    std::string key = std::string("trimmed-normalised-1|") + kVoice + "|" + kWordsPerMinute + "|"
        + std::to_string(kTargetRms) + "|" + utf8Text;
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : key)
        h = (h ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

} // namespace demosound
