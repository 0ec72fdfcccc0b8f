#pragma once

#include <string>
#include <vector>

// The sounds of the demo material: spoken by espeak-ng when it is there, else silence of about
// the length speech would take; and two short tones for the feedback.
namespace demosound {

// A 16-bit mono PCM WAVE image of 22050 Hz: a sine tone (0 Hz: silence) of ms milliseconds,
// faded in and out so that it does not click.
std::vector<unsigned char> tone(double hertz, int ms);

// Speaks the UTF-8 text in Polish into a WAVE file with the espeak-ng program at espeakPath,
// run directly (no shell). False when it cannot run or fails.
bool speak(const std::string& espeakPath, const std::string& utf8Text, const std::string& wavPath);

} // namespace demosound
