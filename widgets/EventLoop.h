#pragma once

#include <functional>
#include <vector>

class TComponent;
class TForm;
class TTimer;

// The event loop of the layer: timers, nested modal loops, deferred deletion and the forms in
// showing order. Runs on the one user-interface thread.
//
// Each turn fires the timers that are due (each at most once: ticks missed while the thread
// was blocked are not caught up), then lets the backend wait for input until the next timer
// is due. An exception that escapes a handler is caught here and shown through the
// application's exception display; the loop goes on.
namespace EventLoop {

void runUntil(const std::function<bool()>& done);
// Fires due timers and dispatches input that is already waiting, without waiting.
void processMessages();
void terminate(); // ends every modal loop (the application is closing)
// A request to end the program, as a signal makes it: the next turn of the loop tells every
// visible form (its onQuitRequest, top form first) and then terminates. Safe to call from a
// signal handler.
void requestQuit();
// SIGTERM, SIGINT and SIGHUP become quit requests while an event loop runs; outside one, or
// when a request is still pending, a signal has its usual effect. The backends install this.
void quitOnSignals();
bool isTerminated();
void resetTerminated();

// Runs fn, showing any exception through the application's exception display.
void safeCall(const std::function<void()>& fn);
void deleteLater(TComponent* component);

// Timers register themselves.
void timerChanged(TTimer* timer);
void timerDestroyed(TTimer* timer);
// Milliseconds of the backend clock when the next enabled timer is due, or -1.
long long nextTimerDue();

// Forms report their life and visibility; the top form gets keyboard input.
void formCreated(TForm* form);
void formDestroyed(TForm* form);
void formShown(TForm* form);
void formHidden(TForm* form);
void modalStarted(TForm* form);
// A window of its own (a modal form, a message box) takes the mouse: a press held in any other
// form ends without a click.
void releaseMouse(TForm* except = nullptr);
void modalEnded(TForm* form);
const std::vector<TForm*>& forms();        // all existing forms, in creation order
const std::vector<TForm*>& visibleForms(); // bottom to top
TForm* activeForm();                       // the innermost modal form, else the top visible one

} // namespace EventLoop
