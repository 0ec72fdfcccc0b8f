#pragma once

#include "support/Clock.h"
#include "widgets/Backend.h"
#include "widgets/HeadlessSound.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// The backend for tests and CI. It never opens a display.
//
// Time is virtual: ticks() only move when the event loop waits (it jumps straight to the next
// timer or scripted event) or when a synchronous sound plays. A training of many minutes
// runs in a fraction of a second.
//
// Input is scripted: after(seconds, action) runs action (usually Input:: calls) at that
// virtual time, from inside the event loop. When a loop waits with no timer and nothing
// scripted, onIdle runs; if it schedules nothing either, the wait throws std::logic_error
// (a modal form would otherwise wait forever).
//
// Message boxes are recorded and answered by messageBoxResponder (default: the first button
// offered, OK before Cancel). Sounds are recorded by the HeadlessSound device.
class HeadlessBackend final : public Backend {
public:
    struct MessageBoxRecord {
        MessageBoxRequest request;
        TModalResult answer = mrNone;
        int64_t atMs = 0;
    };

    explicit HeadlessBackend(int screenWidth = 1024, int screenHeight = 768, int pixelsPerInch = 96);

    const char* name() const override { return "headless"; }
    Clock& clock() override { return m_clock; }
    int64_t ticks() const override { return m_ticks; }
    void waitAndDispatch(int64_t deadline) override;
    int screenWidth() const override { return m_width; }
    int screenHeight() const override { return m_height; }
    int screenPixelsPerInch() const override { return m_ppi; }
    void setScreen(int width, int height, int pixelsPerInch = 96);
    SoundDevice& sound() override { return m_sound; }
    HeadlessSound& recorder() { return m_sound; }
    bool answerMessageBox(const MessageBoxRequest& request, TModalResult& answer) override;
    void invalidate(TForm&) override { ++m_invalidations; }
    void screenCursorChanged(TCursor cursor) override { m_screenCursor = cursor; }

    // The local date and time at tick 0 (a date-time value); a fixed Monday morning by default.
    void setStartDateTime(double dateTime);
    void advance(int64_t milliseconds); // moves the virtual clock; runs nothing
    void advanceSeconds(double seconds) { advance(int64_t(seconds * 1000 + 0.5)); }

    // Schedules action at the virtual time now + seconds (or at an absolute tick).
    void after(double seconds, std::function<void()> action);
    void at(int64_t tickMs, std::function<void()> action);
    size_t pendingActions() const { return m_script.size(); }
    std::function<void()> onIdle;

    std::function<TModalResult(const MessageBoxRequest&)> messageBoxResponder;
    const std::vector<MessageBoxRecord>& messageBoxes() const { return m_messageBoxes; }
    void clearMessageBoxes() { m_messageBoxes.clear(); }

    int invalidations() const { return m_invalidations; }
    TCursor screenCursor() const { return m_screenCursor; }

private:
    class VirtualClock final : public Clock {
    public:
        explicit VirtualClock(const HeadlessBackend& owner)
            : m_owner(owner)
        {
        }
        double now() const override;

    private:
        const HeadlessBackend& m_owner;
    };

    VirtualClock m_clock { *this };
    HeadlessSound m_sound;
    int64_t m_ticks = 0;
    double m_start = 0;
    int m_width;
    int m_height;
    int m_ppi;
    std::multimap<int64_t, std::function<void()>> m_script;
    std::vector<MessageBoxRecord> m_messageBoxes;
    int m_invalidations = 0;
    TCursor m_screenCursor = crDefault;
};
