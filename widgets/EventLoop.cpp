#include "widgets/EventLoop.h"

#include "widgets/Application.h"
#include "widgets/Backend.h"
#include "widgets/Form.h"
#include "widgets/Timer.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <exception>

namespace {

struct LoopState {
    std::vector<TTimer*> timers;
    std::vector<TForm*> forms;
    std::vector<TForm*> visible;
    std::vector<TForm*> modal;
    std::vector<TComponent*> pendingDeletes;
    bool terminated = false;
};

// Never destroyed: forms and timers that other static objects own (the layer's own
// application among them) may go away at the end of the process after this would have.
LoopState& state()
{
    static LoopState* s = new LoopState;
    return *s;
}

template <class T> void eraseOne(std::vector<T*>& list, T* item)
{
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end())
        list.erase(it);
}

void flushDeletes()
{
    while (!state().pendingDeletes.empty()) {
        TComponent* c = state().pendingDeletes.back();
        state().pendingDeletes.pop_back();
        delete c;
    }
}

bool isRegistered(TTimer* timer)
{
    auto& t = state().timers;
    return std::find(t.begin(), t.end(), timer) != t.end();
}

// Fires every due timer once, the earliest first.
void fireDueTimers()
{
    std::vector<TTimer*> fired;
    for (;;) {
        long long now = backend().ticks();
        TTimer* next = nullptr;
        for (TTimer* t : state().timers) {
            bool eligible = t->isEnabled() && t->interval() > 0 && !t->isFiring() && t->due() <= now;
            if (eligible && std::find(fired.begin(), fired.end(), t) == fired.end()
                && (!next || t->due() < next->due()))
                next = t;
        }
        if (!next)
            return;
        fired.push_back(next);
        next->fire(now);
    }
}

} // namespace

namespace {

std::atomic<bool> g_quitRequested { false };
std::atomic<int> g_loopDepth { 0 };

void onQuitSignal(int signal)
{
    if (g_loopDepth.load() == 0 || g_quitRequested.load()) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    g_quitRequested.store(true);
}

// Tells the visible forms, top first, that the program is asked to end, then ends the loops.
void quit()
{
    std::vector<TForm*> forms = EventLoop::visibleForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        if ((*it)->onQuitRequest)
            EventLoop::safeCall((*it)->onQuitRequest);
    EventLoop::terminate();
}

} // namespace

namespace EventLoop {

void requestQuit()
{
    g_quitRequested.store(true);
}

void quitOnSignals()
{
    static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);
    struct sigaction action { };
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no restart: a blocking wait returns and the loop sees the request
    for (int signal : { SIGTERM, SIGINT, SIGHUP })
        sigaction(signal, &action, nullptr);
}

void safeCall(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        Application().handleException(e);
    } catch (...) {
        Application().handleException(std::runtime_error("Unknown error"));
    }
}

void runUntil(const std::function<bool()>& done)
{
    struct Depth {
        Depth() { ++g_loopDepth; }
        ~Depth() { --g_loopDepth; }
    } depth;
    for (;;) {
        flushDeletes();
        if (g_quitRequested.exchange(false))
            quit();
        if (done())
            return;
        fireDueTimers();
        flushDeletes();
        if (done())
            return;
        backend().waitAndDispatch(nextTimerDue());
    }
}

void processMessages()
{
    fireDueTimers();
    backend().waitAndDispatch(backend().ticks());
    flushDeletes();
}

void terminate()
{
    state().terminated = true;
}
bool isTerminated()
{
    return state().terminated;
}
void resetTerminated()
{
    state().terminated = false;
}

void deleteLater(TComponent* component)
{
    auto& p = state().pendingDeletes;
    if (std::find(p.begin(), p.end(), component) == p.end())
        p.push_back(component);
}

void timerChanged(TTimer* timer)
{
    if (!isRegistered(timer))
        state().timers.push_back(timer);
}

void timerDestroyed(TTimer* timer)
{
    eraseOne(state().timers, timer);
}

long long nextTimerDue()
{
    long long best = -1;
    for (TTimer* t : state().timers)
        if (t->isEnabled() && t->interval() > 0 && !t->isFiring() && (best < 0 || t->due() < best))
            best = t->due();
    return best;
}

void formCreated(TForm* form)
{
    state().forms.push_back(form);
}

void formDestroyed(TForm* form)
{
    eraseOne(state().forms, form);
    eraseOne(state().visible, form);
    eraseOne(state().modal, form);
    eraseOne(state().pendingDeletes, static_cast<TComponent*>(form));
}

void formShown(TForm* form)
{
    eraseOne(state().visible, form);
    state().visible.push_back(form);
}

void formHidden(TForm* form)
{
    eraseOne(state().visible, form);
}
void releaseMouse(TForm* except)
{
    for (TForm* other : state().visible)
        if (other != except)
            other->setCaptureControl(nullptr);
}

void modalStarted(TForm* form)
{
    releaseMouse(form);
    state().modal.push_back(form);
}
void modalEnded(TForm* form)
{
    eraseOne(state().modal, form);
}
const std::vector<TForm*>& forms()
{
    return state().forms;
}
const std::vector<TForm*>& visibleForms()
{
    return state().visible;
}

TForm* activeForm()
{
    for (auto it = state().modal.rbegin(); it != state().modal.rend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return state().visible.empty() ? nullptr : state().visible.back();
}

} // namespace EventLoop
