#pragma once

#include "widgets/PixelBuffer.h"
#include "widgets/Types.h"

#include <SDL.h>

#include <cstdint>

class TComboBox;
class TForm;

// The open drop-down list of a form when it reaches outside the form: a borderless pop-up
// window of its own at the list's place on the screen, showing the list as the renderer draws
// it, so that all of it shows. Pointer input on it belongs to the form (see toForm()).
class SdlListPopup {
public:
    // Throws std::runtime_error when SDL cannot make the window.
    SdlListPopup(TForm& form, TComboBox& combo);
    ~SdlListPopup();
    SdlListPopup(const SdlListPopup&) = delete;
    SdlListPopup& operator=(const SdlListPopup&) = delete;

    const TComboBox& combo() const { return m_combo; }
    const TRect& listRect() const { return m_rect; } // in form coordinates
    uint32_t id() const { return SDL_GetWindowID(m_window); }
    // A point of the pop-up window in the form's coordinates.
    TPoint toForm(int x, int y) const { return { x + m_rect.left, y + m_rect.top }; }
    void present();

    // Whether the form's open list (if any) needs a pop-up window: it does not fit the form.
    static bool isNeeded(const TForm& form);

private:
    TComboBox& m_combo;
    TRect m_rect;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    PixelBuffer m_frame;
};
