#pragma once

#include <string>

// The wall-clock time the store stamps rows with. It reads the system clock, not the installed
// one, which runs on virtual time in headless trainings.
namespace storeclock {

// Now as ISO 8601 local time with milliseconds.
std::string nowIso();

} // namespace storeclock
