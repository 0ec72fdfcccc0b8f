#pragma once

#include "support/Clock.h"
#include "widgets/Backend.h"
#include "widgets/sdl/HintTimer.h"
#include "widgets/sdl/SdlSound.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <vector>

class SdlWindow;

// The backend for real machines, on SDL2.
//
// Supports: one window per visible top-level form (full-screen borderless for a borderless
// form shown maximised; modal forms stay above the window they were opened from and take all
// pointer input meanwhile), rendering only after a change, real time from the system clock
// and SDL's millisecond ticks, the keys of Keys.h with Shift, Ctrl and Alt, left, right and
// middle mouse buttons (touch taps arrive from SDL as left clicks), double clicks (the second
// press carries ssDouble), the mouse wheel in whole notches at the pointer, typed text for the focused
// edit (UTF-8 to Windows-1250; characters the code page lacks are dropped), hints shown after
// the pointer rests half a second on a control (the layer draws them), pointer shapes per
// control and a hidden pointer for the whole screen, the size of the first display and the
// desktop's text resolution, SDL audio for sound.
//
// A drop-down list that does not fit its form gets a pop-up window of its own. Message boxes
// are the layer's own dialog forms, so they look the same as headless.
//
// Does not: clipboard keys in edits, several displays.
class SdlBackend final : public Backend {
public:
    // Opens SDL's video (and audio, when there is any). Throws std::runtime_error when there
    // is no display to show windows on.
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    const char* name() const override { return "sdl"; }
    Clock& clock() override { return m_clock; }
    int64_t ticks() const override { return int64_t(SDL_GetTicks64()); }
    void waitAndDispatch(int64_t deadline) override;

    int screenWidth() const override;
    int screenHeight() const override;
    int screenPixelsPerInch() const override { return m_pixelsPerInch; }

    void formShown(TForm& form) override;
    void formHidden(TForm& form) override;
    void invalidate(TForm& form) override;
    void invalidateArea(TForm& form, const TRect& area) override;
    void focusChanged(TForm& form, TWinControl* control) override;
    void screenCursorChanged(TCursor cursor) override;
    SoundDevice& sound() override { return m_sound; }

    // Shows every form that changed since it was last shown.
    void presentChanged();
    // The pixels the last presentChanged() sent to the display, over all windows.
    int64_t lastShownPixels() const { return m_lastShownPixels; }

private:
    SdlWindow* windowOf(uint32_t windowId) const;
    SdlWindow* windowOf(const TForm& form) const;
    // The form of the window (or list pop-up) a pointer event came to, when that form may take
    // pointer input now, with the event's point moved into the form's coordinates.
    TForm* pointerForm(uint32_t windowId, int& x, int& y) const;
    void dispatch(const SDL_Event& event);
    void windowEvent(const SDL_WindowEvent& event);
    void keyEvent(const SDL_KeyboardEvent& event);
    void textEvent(const SDL_TextInputEvent& event);
    void buttonEvent(const SDL_MouseButtonEvent& event);
    void motionEvent(const SDL_MouseMotionEvent& event);
    void wheelEvent(const SDL_MouseWheelEvent& event);
    void focusGained(TForm& form);
    void updateTextInput();
    void applyCursor(TCursor cursor);
    SDL_Cursor* systemCursor(SDL_SystemCursor id);

    SystemClock m_clock;
    int64_t m_lastShownPixels = 0;
    SdlSound m_sound;
    HintTimer m_hints;
    std::vector<std::unique_ptr<SdlWindow>> m_windows;
    std::map<SDL_SystemCursor, SDL_Cursor*> m_cursors;
    int m_pixelsPerInch = 96;
};
