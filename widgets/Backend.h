#pragma once

#include "widgets/Types.h"

#include <cstdint>
#include <string>

class Clock;
class SoundDevice;
class TForm;
class TWinControl;

// What a message box asks: shown by the layer as a modal dialog unless the backend answers
// it itself (the headless backend records it and lets a scripted responder answer).
struct MessageBoxRequest {
    enum class Icon { none, error, warning, information, question };
    std::string text;    // Windows-1250, "\n" breaks lines
    std::string caption; // Windows-1250
    Icon icon = Icon::none;
    uint32_t buttons = 0; // TMsgDlgBtn flags (MessageDialog.h)
    // The box's font; unset (0, "") keeps the layer's own small font and 25-pixel buttons.
    // A larger font makes the buttons as much taller and wide enough for their captions.
    int fontPoints = 0;
    std::string fontName; // Windows-1250
};

// The seam between the layer's core and a platform. The core keeps the controls, the event
// loop, the timers and the software renderer; a backend supplies time, input, the screen's
// size, presentation of visible forms and the sound device.
//
// waitAndDispatch() is the only blocking call: it waits for input until the backend's
// ticks() reach the deadline, dispatches what arrived (through Input.h) and returns.
class Backend {
public:
    virtual ~Backend() = default;
    virtual const char* name() const = 0;

    virtual Clock& clock() = 0;        // local date and time
    virtual int64_t ticks() const = 0; // milliseconds, monotonic
    // Waits for input until ticks() reaches deadline (-1: no deadline) and dispatches it.
    virtual void waitAndDispatch(int64_t deadline) = 0;

    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual int screenPixelsPerInch() const { return 96; }

    virtual void formShown(TForm&) { }
    virtual void formHidden(TForm&) { }
    virtual void invalidate(TForm&) { } // the form needs rendering again
    // Only area (the form's pixels) needs rendering again; a backend that cannot tell parts
    // apart renders the whole form.
    virtual void invalidateArea(TForm& form, const TRect& /*area*/) { invalidate(form); }
    virtual void focusChanged(TForm&, TWinControl*) { } // text input follows the focused edit
    virtual void screenCursorChanged(TCursor) { }

    virtual SoundDevice& sound() = 0;
    // Answers a message box without showing one; false lets the layer show its dialog.
    virtual bool answerMessageBox(const MessageBoxRequest&, TModalResult& /*answer*/) { return false; }
};

// The current backend; a headless one is made on first use when none was installed.
Backend& backend();
// Installs a backend (not owned) and its clock as the module's clock; returns the previous
// one. nullptr goes back to the built-in headless backend.
Backend* installBackend(Backend* backend);

// Whether a backend other than the built-in headless one is current.
bool backendInstalled();
// Takes the backend out if it is the current one, leaving none installed (the built-in one
// is made again on first use); touches no other backend.
void uninstallBackend(Backend* backend);

// Installs a backend for the life of the scope.
class BackendScope {
public:
    explicit BackendScope(Backend& backend)
        : m_previous(installBackend(&backend))
    {
    }
    ~BackendScope() { installBackend(m_previous); }
    BackendScope(const BackendScope&) = delete;
    BackendScope& operator=(const BackendScope&) = delete;

private:
    Backend* m_previous;
};
