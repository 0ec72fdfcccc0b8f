/*
 * Keeps the one process-wide pointer that decides which clock answers Now(), with the system clock
 * standing in while it is null.
 */
#include "support/Clock.h"

#include "support/DateTime.h"

#include <sys/time.h>

double SystemClock::now() const
{
    timeval tv {};
    gettimeofday(&tv, nullptr);
    // Integer division drops the microseconds below a millisecond; 86'400'000 milliseconds make
    // one day.
    return dateTimeFromTimeT(tv.tv_sec) + tv.tv_usec / 1000 / 86'400'000.0;
}

namespace {

SystemClock& systemClock()
{
    static SystemClock clock;
    return clock;
}

Clock* g_installed = nullptr;

} // namespace

Clock& currentClock()
{
    return g_installed ? *g_installed : systemClock();
}

Clock* installClock(Clock* clock)
{
    Clock* previous = g_installed;
    g_installed = clock;
    return previous;
}

double Now()
{
    return currentClock().now();
}
