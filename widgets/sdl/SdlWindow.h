#pragma once

#include "widgets/PixelBuffer.h"
#include "widgets/Types.h"
#include "widgets/sdl/SdlListPopup.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TForm;

// The window of one visible top-level form. The form's bounds are the window's client area
// on the screen. A borderless form shown maximised gets a full-screen borderless window; a
// sizeable form a resizable one; dialog and single-border forms keep their size. The window
// shows the form's software-rendered picture through the window's own surface (shared memory
// with the X server where it has it): only the rectangles the form's controls invalidated are
// rendered again, copied to the surface and sent to the display; the whole picture only when
// the size changed, the form itself changed, a drop-down list or hint (which lie over other
// controls) is or was open, or the window was uncovered or resized.
// An open drop-down list that does not fit the form gets a pop-up window of its own.
class SdlWindow {
public:
    // modalFor: the window a modal form is shown above, or nullptr. Throws std::runtime_error
    // when SDL cannot make the window.
    SdlWindow(TForm& form, SDL_Window* modalFor);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    TForm& form() const { return m_form; }
    SDL_Window* window() const { return m_window; }
    uint32_t id() const { return SDL_GetWindowID(m_window); }

    void invalidate() { m_dirty = true; }
    void invalidateArea(const TRect& area); // in the form's pixels
    void exposed() { m_exposed = true; }
    bool needsPresent() const { return m_dirty || m_exposed || !m_areas.empty(); }
    // Renders the form when it changed, follows the form's bounds and caption, and shows the
    // picture.
    void present();

    // The pixels the last present() sent to the display (for tests and benchmarks).
    int64_t lastShownPixels() const { return m_lastShownPixels; }

    // The pop-up window of the form's open list, or nullptr.
    const SdlListPopup* popup() const { return m_popup.get(); }

    // Raises the window and gives it the keyboard (needed where no window manager does).
    void takeFocus();

    // The window was moved or resized from outside (the window manager, the user).
    void moved(int x, int y);
    void resized(int width, int height);

private:
    void followForm();
    std::vector<TRect> renderChanges(bool wholeForm);
    bool copyToSurface(SDL_Surface* surface, std::vector<TRect>& areas);
    void followList();

    TForm& m_form;
    SDL_Window* m_window = nullptr;
    SDL_Surface* m_surface = nullptr; // the window's surface as last filled; SDL owns it
    bool m_surfaceStale = true;       // it may no longer hold the whole picture
    PixelBuffer m_frame;              // the form's picture, always whole
    std::vector<TRect> m_areas;       // invalidated since the last present
    int64_t m_lastShownPixels = 0;
    bool m_overlayShown = false; // a drop-down list or hint was in the last picture
    std::unique_ptr<SdlListPopup> m_popup;
    TRect m_placed;      // the bounds last given to (or reported by) the window
    std::string m_title; // UTF-8
    bool m_fullScreen = false;
    bool m_dirty = true;
    bool m_exposed = false;
    bool m_shown = false;
};
