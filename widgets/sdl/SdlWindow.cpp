#include "widgets/sdl/SdlWindow.h"

#include "support/Cp1250.h"
#include "widgets/ComboBox.h"
#include "widgets/Form.h"
#include "widgets/Renderer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// A maximised form takes the whole display only when its screen is the display: where the
// program set the layer's screen smaller, the form keeps a window of that size.
bool coversDisplay(const TForm& form)
{
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return true;
    return form.width() >= mode.w && form.height() >= mode.h;
}

uint32_t windowFlags(const TForm& form)
{
    uint32_t flags = SDL_WINDOW_HIDDEN;
    bool borderless = form.borderStyle() == TFormBorderStyle::bsNone;
    bool maximised = form.windowState() == TWindowState::wsMaximized && coversDisplay(form);
    if (borderless)
        flags |= SDL_WINDOW_BORDERLESS;
    if (borderless && maximised)
        return flags | SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (maximised)
        flags |= SDL_WINDOW_MAXIMIZED;
    if (form.borderStyle() == TFormBorderStyle::bsSizeable)
        flags |= SDL_WINDOW_RESIZABLE;
    return flags;
}

// The smallest rectangle holding every pixel in which two pictures of one size differ.
TRect changedArea(const PixelBuffer& before, const PixelBuffer& after)
{
    int w = after.width(), left = w, right = 0, top = -1, bottom = 0;
    size_t rowBytes = size_t(w) * sizeof(uint32_t);
    for (int y = 0; y < after.height(); ++y) {
        const uint32_t* a = before.row(y);
        const uint32_t* b = after.row(y);
        if (std::memcmp(a, b, rowBytes) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y + 1;
        int x0 = 0, x1 = w;
        while (a[x0] == b[x0])
            ++x0;
        while (a[x1 - 1] == b[x1 - 1])
            --x1;
        left = std::min(left, x0);
        right = std::max(right, x1);
    }
    return top < 0 ? TRect {} : TRect { left, top, right, bottom };
}

std::runtime_error sdlError(const char* what)
{
    return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

} // namespace

SdlWindow::SdlWindow(TForm& form, SDL_Window* modalFor)
    : m_form(form)
{
    uint32_t flags = windowFlags(form);
    m_fullScreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_title = cp1250::toUtf8(form.caption());
    m_placed = form.boundsRect();
    m_window = SDL_CreateWindow(
        m_title.c_str(), form.left(), form.top(), std::max(1, form.width()), std::max(1, form.height()), flags);
    if (!m_window)
        throw sdlError("cannot open a window");
    m_renderer = SDL_CreateRenderer(m_window, -1, 0);
    if (!m_renderer)
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
        SDL_DestroyWindow(m_window);
        throw sdlError("cannot draw in a window");
    }
    // A full-screen window covers everything anyway; tying it to the window it was opened
    // from would only invite window managers to treat it as a dialog of that window.
    if (modalFor && !m_fullScreen)
        SDL_SetWindowModalFor(m_window, modalFor);
}

SdlWindow::~SdlWindow()
{
    if (m_texture)
        SDL_DestroyTexture(m_texture);
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
}

void SdlWindow::followForm()
{
    std::string title = cp1250::toUtf8(m_form.caption());
    if (title != m_title) {
        m_title = title;
        SDL_SetWindowTitle(m_window, m_title.c_str());
    }
    TRect bounds = m_form.boundsRect();
    if (m_fullScreen || bounds == m_placed)
        return;
    if (bounds.left != m_placed.left || bounds.top != m_placed.top)
        SDL_SetWindowPosition(m_window, bounds.left, bounds.top);
    if (bounds.width() != m_placed.width() || bounds.height() != m_placed.height())
        SDL_SetWindowSize(m_window, std::max(1, bounds.width()), std::max(1, bounds.height()));
    m_placed = bounds;
}

void SdlWindow::upload()
{
    int w = m_frame.width(), h = m_frame.height();
    if (m_texture && w == m_textureWidth && h == m_textureHeight) {
        uploadChanges();
        return;
    }
    if (m_texture)
        SDL_DestroyTexture(m_texture);
    m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    m_textureWidth = w;
    m_textureHeight = h;
    if (m_texture)
        SDL_UpdateTexture(m_texture, nullptr, m_frame.row(0), w * int(sizeof(uint32_t)));
    m_uploaded = m_frame;
}

// Sends the rectangle around every pixel that differs from what the texture holds: a ticking
// clock or a blinking frame costs a few rows, not the whole screen.
void SdlWindow::uploadChanges()
{
    TRect changed = changedArea(m_uploaded, m_frame);
    if (changed.isEmpty())
        return;
    SDL_Rect r { changed.left, changed.top, changed.width(), changed.height() };
    SDL_UpdateTexture(m_texture, &r, m_frame.row(changed.top) + changed.left, m_frame.width() * int(sizeof(uint32_t)));
    size_t bytes = size_t(changed.width()) * sizeof(uint32_t);
    for (int y = changed.top; y < changed.bottom; ++y)
        std::memcpy(m_uploaded.row(y) + changed.left, m_frame.row(y) + changed.left, bytes);
}

void SdlWindow::present()
{
    followForm();
    // Cleared first: a change made while the form paints asks for the next frame.
    bool changed = m_dirty, exposed = m_exposed;
    m_dirty = false;
    m_exposed = false;
    if (changed && m_form.width() > 0 && m_form.height() > 0) {
        Renderer::render(m_form, m_frame);
        upload();
    }
    if (!m_shown) {
        m_shown = true;
        SDL_ShowWindow(m_window);
    }
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    if (m_texture) {
        SDL_Rect at { 0, 0, m_textureWidth, m_textureHeight };
        SDL_RenderCopy(m_renderer, m_texture, nullptr, &at);
    }
    SDL_RenderPresent(m_renderer);
    if (changed)
        followList();
    if (m_popup && (changed || exposed))
        m_popup->present();
}

// Opens, moves or closes the pop-up window of the open list as the form's list asks.
void SdlWindow::followList()
{
    TComboBox* combo = m_form.droppedCombo();
    bool needed = SdlListPopup::isNeeded(m_form);
    if (m_popup && (!needed || &m_popup->combo() != combo || !(m_popup->listRect() == combo->listRect()))) {
        m_popup.reset();
        if (!needed)
            takeFocus(); // the pop-up may have had the keyboard
    }
    if (needed && !m_popup)
        m_popup = std::make_unique<SdlListPopup>(m_form, *combo);
}

void SdlWindow::takeFocus()
{
    if (!m_shown)
        return;
    SDL_RaiseWindow(m_window);
    SDL_SetWindowInputFocus(m_window);
}

void SdlWindow::moved(int x, int y)
{
    if (m_fullScreen || (x == m_form.left() && y == m_form.top()))
        return;
    m_placed = Bounds(x, y, m_form.width(), m_form.height());
    m_form.setBounds(x, y, m_form.width(), m_form.height());
}

void SdlWindow::resized(int width, int height)
{
    m_exposed = true;
    if (m_fullScreen || (width == m_form.width() && height == m_form.height()))
        return;
    m_placed = Bounds(m_form.left(), m_form.top(), width, height);
    m_form.setBounds(m_form.left(), m_form.top(), width, height);
}
