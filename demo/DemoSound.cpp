#include "demo/DemoSound.h"

#include <cmath>
#include <cstdint>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr int kRate = 22050;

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
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(tag[i]));
}

} // namespace

namespace demosound {

std::vector<unsigned char> tone(double hertz, int ms)
{
    const uint32_t samples = uint32_t(kRate) * uint32_t(ms) / 1000;
    std::vector<unsigned char> out;
    out.reserve(44 + size_t(samples) * 2);
    putTag(out, "RIFF");
    put32(out, 36 + samples * 2);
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
    put32(out, samples * 2);
    const double fade = kRate / 100.0;
    for (uint32_t i = 0; i < samples; ++i) {
        double envelope = std::fmin(1.0, std::fmin(i / fade, (samples - i) / fade));
        double v = hertz > 0 ? 9000.0 * envelope * std::sin(2 * M_PI * hertz * i / kRate) : 0.0;
        put16(out, uint16_t(int16_t(std::lround(v))));
    }
    return out;
}

bool speak(const std::string& espeakPath, const std::string& utf8Text, const std::string& wavPath)
{
    std::vector<std::string> args = { espeakPath, "-v", "pl", "-s", "140", "-w", wavPath, "--", utf8Text };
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

} // namespace demosound
