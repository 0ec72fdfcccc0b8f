#include "support/Mytime.h"
#include "support/DateTime.h"
#include "support/EConvertError.h"

#include <gtest/gtest.h>

TEST(Mytime, SecondsToText)
{
    EXPECT_EQ(SecondsToText(0), "00:00:00");
    EXPECT_EQ(SecondsToText(3725), "01:02:05");
    EXPECT_EQ(SecondsToText(100 * 3600), "100:00:00");
    EXPECT_EQ(SecondsToText(86399), "23:59:59");
}

TEST(Mytime, TimeToSecondsDropsDateAndMilliseconds)
{
    double value = encodeDate(2026, 12, 31) + encodeTime(13, 45, 30, 999);
    EXPECT_EQ(TimeToSeconds(value), 13 * 3600 + 45 * 60 + 30);
    EXPECT_EQ(TimeToSeconds(encodeTime(13, 45, 30, 999)), 13 * 3600 + 45 * 60 + 30);
    // A whole second stored as a fraction just below it still counts whole.
    EXPECT_EQ(TimeToSeconds(12.0 / 24.0), 12 * 3600);
    // Before the epoch the fraction is still the time of day: -1.25 is 06:00, and a value a
    // moment below 0 (a difference of two times a clock step apart) is 0 seconds, not 23:59:59.
    EXPECT_EQ(TimeToSeconds(-1.25), 6 * 3600);
    EXPECT_EQ(TimeToSeconds(-0.5 / 86400.0), 0);
    EXPECT_EQ(TimeToSeconds(-(encodeTime(13, 45, 30, 999))), 13 * 3600 + 45 * 60 + 30);
}

TEST(Mytime, SecondsToTimeRoundTrips)
{
    EXPECT_DOUBLE_EQ(SecondsToTime(90), 90.0 / 86400.0);
    for (int n : { 0, 1, 59, 3600, 45296, 86399 })
        EXPECT_EQ(TimeToSeconds(SecondsToTime(n)), n);
}

TEST(Mytime, SecondsToTimeOfADayOrMoreThrows)
{
    EXPECT_THROW(SecondsToTime(86400), EConvertError);
    EXPECT_THROW(SecondsToTime(100000), EConvertError);
}

TEST(DateTime, EncodeDecodeKnownDays)
{
    EXPECT_DOUBLE_EQ(encodeDate(1899, 12, 30), 0.0);
    EXPECT_DOUBLE_EQ(encodeDate(1900, 1, 1), 2.0);
    EXPECT_DOUBLE_EQ(encodeDate(2000, 3, 1), 36586.0);
    DateTimeParts parts = decodeDateTime(encodeDate(2024, 2, 29) + encodeTime(23, 59, 59, 500));
    EXPECT_EQ(parts.year, 2024);
    EXPECT_EQ(parts.month, 2);
    EXPECT_EQ(parts.day, 29);
    EXPECT_EQ(parts.hour, 23);
    EXPECT_EQ(parts.second, 59);
    EXPECT_EQ(parts.millisecond, 500);
}
