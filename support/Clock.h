#pragma once

// The source of "now" for the whole module. A date-time value is a double: days since
// 1899-12-30 in the integer part, the time of day as the fraction. The widget layer installs
// its backend's clock here (virtual time when headless), so every part of the module sees
// the same time and tests can replay a training.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0; // local date and time
};

// The system's local time with millisecond resolution.
class SystemClock final : public Clock {
public:
    double now() const override;
};

// A clock that stands still until it is set or advanced.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double start = 0.0)
        : m_now(start)
    {
    }
    double now() const override { return m_now; }
    void set(double now) { m_now = now; }
    void advanceSeconds(double seconds) { m_now += seconds / 86400.0; }

private:
    double m_now;
};

// The installed clock; the system clock until something else is installed.
Clock& currentClock();

// Installs a clock (not owned) and returns the one it replaces; nullptr restores the system clock.
Clock* installClock(Clock* clock);

// Shorthand for currentClock().now().
double Now();
