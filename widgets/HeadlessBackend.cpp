/*
 * Keeps one millisecond counter that stands for time and a multimap of actions keyed by tick. The
 * clock, the sound device and the script all work from that counter, so the times seen do not
 * depend on how fast the machine runs. waitAndDispatch moves the counter to the next scheduled
 * action or to the deadline, and takes at most one scheduled action per call.
 */
#include "widgets/HeadlessBackend.h"

#include "support/DateTime.h"
#include "widgets/EventLoop.h"
#include "widgets/MessageDialog.h"

#include <stdexcept>

HeadlessBackend::HeadlessBackend(int screenWidth, int screenHeight, int pixelsPerInch)
    : m_sound([this] { return m_ticks; }, [this](int64_t ms) { advance(ms); })
    , m_width(screenWidth)
    , m_height(screenHeight)
    , m_ppi(pixelsPerInch)
{
    m_start = encodeDate(2025, 1, 6) + encodeTime(9, 0, 0, 0);
    EventLoop::quitOnSignals();
}

double HeadlessBackend::VirtualClock::now() const
{
    return m_owner.m_start + double(m_owner.m_ticks) / 86400000.0;
}

void HeadlessBackend::setScreen(int width, int height, int pixelsPerInch)
{
    m_width = width;
    m_height = height;
    m_ppi = pixelsPerInch;
}

void HeadlessBackend::setStartDateTime(double dateTime)
{
    // Takes off the time already run, so now() gives dateTime at the moment of this call: after
    // 60000 ticks m_start lies one minute before it.
    m_start = dateTime - double(m_ticks) / 86400000.0;
}

void HeadlessBackend::advance(int64_t milliseconds)
{
    if (milliseconds > 0)
        m_ticks += milliseconds;
}

void HeadlessBackend::after(double seconds, std::function<void()> action)
{
    at(m_ticks + int64_t(seconds * 1000 + 0.5), std::move(action));
}

void HeadlessBackend::at(int64_t tickMs, std::function<void()> action)
{
    m_script.emplace(tickMs, std::move(action));
}

void HeadlessBackend::waitAndDispatch(int64_t deadline)
{
    if (m_script.empty() && deadline < 0 && onIdle)
        EventLoop::safeCall(onIdle);
    if (!m_script.empty() && (deadline < 0 || m_script.begin()->first <= deadline)) {
        auto first = m_script.begin();
        // The action is moved out and its entry erased before it runs, since it may itself change
        // the script. An entry whose tick has passed runs without turning the clock back.
        std::function<void()> action = std::move(first->second);
        if (first->first > m_ticks)
            m_ticks = first->first;
        m_script.erase(first);
        EventLoop::safeCall(action);
        return;
    }
    if (deadline >= 0) {
        if (deadline > m_ticks)
            m_ticks = deadline;
        return;
    }
    throw std::logic_error("headless event loop: a form waits for input, but no timer runs and nothing is scheduled");
}

bool HeadlessBackend::answerMessageBox(const MessageBoxRequest& request, TModalResult& answer)
{
    if (messageBoxResponder)
        answer = messageBoxResponder(request);
    else
        answer = defaultAnswer(request.buttons);
    m_messageBoxes.push_back({ request, answer, m_ticks });
    return true;
}
