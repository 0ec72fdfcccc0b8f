/*
 * Shows a combo box's open list in an SDL window of its own. The list's rectangle is read once, at
 * construction, and fixes the window, texture and picture size, so a list that moves or resizes
 * needs a new object. The combo is held by reference and must outlive it.
 */
#include "widgets/sdl/SdlListPopup.h"

#include "widgets/Canvas.h"
#include "widgets/ComboBox.h"
#include "widgets/Form.h"

#include <stdexcept>
#include <string>

SdlListPopup::SdlListPopup(TForm& form, TComboBox& combo)
    : m_combo(combo)
    , m_rect(combo.listRect())
{
    uint32_t flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_ALWAYS_ON_TOP;
    m_window = SDL_CreateWindow("", form.left() + m_rect.left, form.top() + m_rect.top, std::max(1, m_rect.width()),
        std::max(1, m_rect.height()), flags);
    if (m_window)
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    // Reached when either call failed. The destructor does not run for a throwing constructor, so
    // the window is released here.
    if (!m_renderer) {
        if (m_window)
            SDL_DestroyWindow(m_window);
        throw std::runtime_error(std::string("cannot open the list's window: ") + SDL_GetError());
    }
    m_texture = SDL_CreateTexture(
        m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, m_rect.width(), m_rect.height());
}

SdlListPopup::~SdlListPopup()
{
    // The texture goes first, since destroying the renderer frees its textures too.
    if (m_texture)
        SDL_DestroyTexture(m_texture);
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
}

bool SdlListPopup::isNeeded(const TForm& form)
{
    const TComboBox* combo = form.droppedCombo();
    if (!combo)
        return false;
    TRect list = combo->listRect();
    // A list from 180 to 240 in a form 200 high is cut to 180 to 200, so it differs and needs the
    // window.
    return list.intersected(Bounds(0, 0, form.width(), form.height())) != list;
}

// The list is painted with the canvas moved so that the list's corner is the picture's.
void SdlListPopup::present()
{
    m_frame.resize(m_rect.width(), m_rect.height());
    TCanvas canvas;
    canvas.beginPaint(m_frame, -m_rect.left, -m_rect.top, m_frame.rect());
    m_combo.paintList(canvas);
    canvas.endPaint();
    if (m_texture)
        SDL_UpdateTexture(m_texture, nullptr, m_frame.row(0), m_frame.width() * int(sizeof(uint32_t)));
    SDL_RenderClear(m_renderer);
    if (m_texture)
        SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
    SDL_RenderPresent(m_renderer);
}
