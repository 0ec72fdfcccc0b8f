#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversions between numbers and Windows-1250 text as the settings and the engine use them.

// The 32-bit number of a text: leading blanks, an optional sign, decimal digits (or "$" and
// hexadecimal digits), nothing after them. Anything else, or a value out of range, is nullopt.
std::optional<int> tryStrToInt(std::string_view text);

// As tryStrToInt, but a text that is not a number throws EConvertError with a message that
// names the text.
int StrToInt(std::string_view text);

std::string IntToStr(long long value);
