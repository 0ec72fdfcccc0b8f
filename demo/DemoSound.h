#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The sounds of the demo material: speech of espeak-ng's Polish voice, trimmed of the silence
// around it and brought to one loudness, and soft tones for the feedback. All are 16-bit mono
// PCM at 22,050 samples a second, which the module plays.
namespace demosound {

constexpr int kRate = 22050;

using Samples = std::vector<int16_t>;

// A RIFF WAVE image of the samples.
std::vector<unsigned char> waveImage(const Samples& samples);
// The samples of a 16-bit mono WAVE image; empty when it is not one.
Samples samplesOf(const std::vector<unsigned char>& image);

// Cuts the quiet before and after the sound (keeping a short margin), fades the ends so they
// do not click, and scales it to a fixed loudness (RMS) without letting a peak clip.
Samples trimmedAndNormalised(const Samples& samples);

// Notes of the given pitches (Hz) one after the other, each of ms milliseconds, dying away
// like a soft bell; normalised like speech but quieter.
Samples chime(const std::vector<double>& hertz, int ms);

// Speaks the UTF-8 text with espeak-ng's Polish voice at a calm rate into a WAVE file, the
// program run directly (no shell). False when it cannot run or fails.
bool speak(const std::string& espeakPath, const std::string& utf8Text, const std::string& wavPath);

// What decides the sound of a spoken text, for caching recordings between builds.
std::string speechKey(const std::string& utf8Text);

} // namespace demosound
