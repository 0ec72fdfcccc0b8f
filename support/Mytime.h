#pragma once

#include <string>

// Conversions between date-time values and whole seconds of the time of day.

// Hours * 3600 + minutes * 60 + seconds of the time-of-day part; milliseconds and the date drop.
int TimeToSeconds(double time);

// "hh:mm:ss" of n >= 0 seconds, each part at least two digits (100 hours give "100:00:00").
std::string SecondsToText(int n);

// The time-of-day value of 0 <= n < 86400 seconds, parsed back from SecondsToText(n);
// a text that is no time of day (n of a day or more) throws EConvertError.
double SecondsToTime(int n);
