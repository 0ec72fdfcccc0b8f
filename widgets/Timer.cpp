/*
 * Keeps the tick at which the timer is next due and reports each restart and the timer's
 * destruction to the event loop. The loop reads due() and isFiring(), and fire() sets the next due
 * time before it runs the handler.
 */
#include "widgets/Timer.h"

#include "widgets/Backend.h"
#include "widgets/ComponentWatch.h"
#include "widgets/EventLoop.h"

TTimer::TTimer(TComponent* owner)
    : TComponent(owner)
{
    restart();
}

TTimer::~TTimer()
{
    EventLoop::timerDestroyed(this);
}

void TTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    restart();
}

void TTimer::setInterval(int milliseconds)
{
    if (milliseconds == m_interval)
        return;
    m_interval = milliseconds < 0 ? 0 : milliseconds;
    restart();
}

void TTimer::restart()
{
    m_due = backend().ticks() + m_interval;
    EventLoop::timerChanged(this);
}

void TTimer::fire(long long now)
{
    // Stepping from the old due time avoids drift: with interval 1000 and due 5000, firing at 5030
    // gives 6000. Firing at 7200 would leave 6000 in the past, so the next is 8200.
    m_due += m_interval;
    if (m_due <= now)
        m_due = now + m_interval;
    m_firing = true;
    TComponentWatch watch(this); // the handler may free the timer
    if (onTimer) {
        // The copy keeps the running handler alive if it assigns onTimer or frees the timer.
        TNotifyEvent handler = onTimer;
        EventLoop::safeCall([&] { handler(this); });
    }
    if (watch.alive())
        m_firing = false;
}
