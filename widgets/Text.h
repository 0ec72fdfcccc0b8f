#pragma once

#include <string>
#include <string_view>
#include <vector>

// Small text helpers of the controls (Windows-1250 in, Windows-1250 out).
namespace text {

// The caption as shown: a single "&" marks a keyboard accelerator and is not shown, "&&"
// shows one "&".
std::string stripAccelerator(std::string_view caption);
// The accelerator character of a caption: the one after its first single "&", or 0 when it
// has none ("&&" is a literal ampersand).
char acceleratorOf(std::string_view caption);
// The lines of a text split at "\n" (a "\r" before it is dropped); an empty text is one line.
std::vector<std::string> splitLines(std::string_view text);

} // namespace text
