#include "support/Mytime.h"

#include "support/DateTime.h"
#include "support/EConvertError.h"

#include <cmath>
#include <cstdio>

int TimeToSeconds(double time)
{
    // A negative value counts back from the epoch with its fraction still the time of day,
    // so -1.25 is 06:00 of the day before and a few milliseconds below 0 are 0 seconds.
    DateTimeParts parts = decodeDateTime(std::fabs(time));
    return parts.hour * 3600 + parts.minute * 60 + parts.second;
}

std::string SecondsToText(int n)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", n / 3600, n % 3600 / 60, n % 60);
    return buffer;
}

namespace {

// Parses "h:m:s" as a time of day; false when it is none.
bool parseTimeOfDay(const std::string& text, double& result)
{
    int hour = 0, minute = 0, second = 0, consumed = 0;
    if (std::sscanf(text.c_str(), "%d:%d:%d%n", &hour, &minute, &second, &consumed) != 3)
        return false;
    if (consumed != static_cast<int>(text.size()))
        return false;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    result = encodeTime(hour, minute, second);
    return true;
}

} // namespace

double SecondsToTime(int n)
{
    std::string text = SecondsToText(n);
    double result = 0;
    if (!parseTimeOfDay(text, result))
        throw EConvertError("'" + text + "' nie jest poprawnym czasem");
    return result;
}
