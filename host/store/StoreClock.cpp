/*
 * Takes the current time from a SystemClock and leaves the formatting to isoFromDateTime.
 */
#include "host/store/StoreClock.h"

#include "host/store/TrainingRecord.h"
#include "support/Clock.h"

namespace storeclock {

std::string nowIso()
{
    return isoFromDateTime(SystemClock().now());
}

} // namespace storeclock
