#include "support/DateTime.h"

#include <cmath>

namespace {

constexpr long long kMsPerDay = 86'400'000;
// Days from 1970-01-01 to 1899-12-30.
constexpr long long kUnixEpochOffset = 25'569;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long long daysFromCivil(long long y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int& year, int& month, int& day)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (month <= 2));
}

std::string format(double value, const char* pattern)
{
    std::tm tm = toTm(value);
    char buffer[128];
    size_t length = std::strftime(buffer, sizeof buffer, pattern, &tm);
    return std::string(buffer, length);
}

} // namespace

double encodeDate(int year, int month, int day)
{
    return static_cast<double>(
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochOffset);
}

double encodeTime(int hour, int minute, int second, int millisecond)
{
    long long ms = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
    return static_cast<double>(ms) / kMsPerDay;
}

double encodeDateTime(const DateTimeParts& p)
{
    return encodeDate(p.year, p.month, p.day) + encodeTime(p.hour, p.minute, p.second, p.millisecond);
}

DateTimeParts decodeDateTime(double value)
{
    // Rounding to whole milliseconds first keeps 12:00:00 from coming out as 11:59:59.999.
    long long totalMs = std::llround(value * kMsPerDay);
    long long days = totalMs >= 0 ? totalMs / kMsPerDay : -((-totalMs + kMsPerDay - 1) / kMsPerDay);
    long long ms = totalMs - days * kMsPerDay;
    DateTimeParts parts;
    civilFromDays(days - kUnixEpochOffset, parts.year, parts.month, parts.day);
    parts.hour = static_cast<int>(ms / 3'600'000);
    parts.minute = static_cast<int>(ms / 60'000 % 60);
    parts.second = static_cast<int>(ms / 1000 % 60);
    parts.millisecond = static_cast<int>(ms % 1000);
    return parts;
}

double dateTimeFromTimeT(std::time_t t)
{
    std::tm tm {};
    localtime_r(&t, &tm);
    return encodeDateTime({ tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, 0 });
}

std::tm toTm(double value)
{
    DateTimeParts p = decodeDateTime(value);
    std::tm tm {};
    tm.tm_year = p.year - 1900;
    tm.tm_mon = p.month - 1;
    tm.tm_mday = p.day;
    tm.tm_hour = p.hour;
    tm.tm_min = p.minute;
    tm.tm_sec = p.second;
    tm.tm_isdst = -1;
    long long days = daysFromCivil(p.year, static_cast<unsigned>(p.month), static_cast<unsigned>(p.day));
    tm.tm_wday = static_cast<int>(((days % 7) + 11) % 7); // 1970-01-01 was a Thursday
    tm.tm_yday = static_cast<int>(days - daysFromCivil(p.year, 1, 1));
    return tm;
}

std::string formatShortDate(double value)
{
    return format(value, "%x");
}

std::string formatLongTime(double value)
{
    return format(value, "%X");
}
