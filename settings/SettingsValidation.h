#pragma once

#include <string>
#include <string_view>

class TEdit;
class TUpDown;

// The check a number field of the settings panel gets when the user leaves it.
namespace validation {

// The text without spaces and control characters at either end.
std::string trimmed(std::string_view text);

std::string notANumberMessage(const std::string& text);
std::string outOfRangeMessage(const std::string& text, int min, int max);

// Trims the field's text and writes it back, then accepts it when it is digits only and its
// number lies within the up-down's current minimum and maximum. Otherwise shows the matching
// message in a modal error box with a single Cancel button and returns false; the caller puts
// the field's earlier text back. A string of digits too long for a number is out of range.
bool checkNumberField(TEdit& edit, const TUpDown& range);

} // namespace validation
