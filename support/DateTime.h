#pragma once

#include <ctime>
#include <string>

// Conversions between date-time values (days since 1899-12-30, time of day as the fraction)
// and calendar fields, time_t and the locale's formats.
struct DateTimeParts {
    int year = 1899;
    int month = 12; // 1..12
    int day = 30;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

double encodeDate(int year, int month, int day);
double encodeTime(int hour, int minute, int second, int millisecond = 0);
double encodeDateTime(const DateTimeParts& parts);
DateTimeParts decodeDateTime(double value);

// Local time of a time_t (the clock of file times) as a date-time value, and back.
double dateTimeFromTimeT(std::time_t t);
std::tm toTm(double value);

// The locale's short date ("%x") and long time ("%X") of a value, in the locale's encoding.
std::string formatShortDate(double value);
std::string formatLongTime(double value);
