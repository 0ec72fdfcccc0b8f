#pragma once

#include "widgets/Component.h"
#include "widgets/Events.h"

// A timer that fires onTimer every interval milliseconds while enabled, from the event loop.
// Switching it on, or changing the interval, starts the interval anew. A tick that comes due
// while the thread is blocked (a synchronous sound, a long handler) fires once afterwards;
// missed ticks are not caught up. A timer does not fire again while its own handler runs.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int interval() const { return m_interval; } // milliseconds, default 1000
    void setInterval(int milliseconds);

    TNotifyEvent onTimer;

    // For the event loop.
    long long due() const { return m_due; }
    bool isFiring() const { return m_firing; }
    void fire(long long now);

private:
    void restart();

    bool m_enabled = true;
    int m_interval = 1000;
    long long m_due = 0;
    bool m_firing = false;
};
