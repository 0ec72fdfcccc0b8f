#include "widgets/sdl/SdlWindow.h"

#include "support/Cp1250.h"
#include "widgets/ComboBox.h"
#include "widgets/Form.h"
#include "widgets/Renderer.h"
#include "widgets/sdl/X11Desktop.h"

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

constexpr size_t kMaxAreas = 16; // more invalidated rectangles than this are shown as their union

TRect united(const TRect& a, const TRect& b)
{
    return { std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
        std::max(a.bottom, b.bottom) };
}

bool touches(const TRect& a, const TRect& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

int64_t pixelsOf(const std::vector<TRect>& areas)
{
    int64_t n = 0;
    for (const TRect& r : areas)
        n += int64_t(r.width()) * r.height();
    return n;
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
    // Made while the window is hidden: where SDL draws window surfaces through a renderer of
    // its own, it may make the window again for it.
    if (!SDL_GetWindowSurface(m_window)) {
        std::runtime_error error = sdlError("cannot draw in a window");
        SDL_DestroyWindow(m_window);
        throw error;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0)
        X11Desktop::tolerateVanishedWindows();
    // A full-screen window covers everything anyway; tying it to the window it was opened
    // from would only invite window managers to treat it as a dialog of that window.
    if (modalFor && !m_fullScreen)
        SDL_SetWindowModalFor(m_window, modalFor);
}

SdlWindow::~SdlWindow()
{
    SDL_DestroyWindow(m_window);
}

// Rectangles that touch are joined; past kMaxAreas they all become one.
void SdlWindow::invalidateArea(const TRect& area)
{
    if (m_dirty || area.isEmpty())
        return;
    TRect joined = area;
    for (size_t i = 0; i < m_areas.size();) {
        if (touches(m_areas[i], joined)) {
            joined = united(joined, m_areas[i]);
            m_areas.erase(m_areas.begin() + long(i));
            i = 0;
        } else {
            ++i;
        }
    }
    m_areas.push_back(joined);
    if (m_areas.size() <= kMaxAreas)
        return;
    for (const TRect& r : m_areas)
        joined = united(joined, r);
    m_areas.assign(1, joined);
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

// Renders what changed into the frame and returns the rectangles that differ from what the
// window last showed (the whole frame when wholeForm or nothing else is safe).
std::vector<TRect> SdlWindow::renderChanges(bool wholeForm)
{
    std::vector<TRect> areas;
    areas.swap(m_areas);
    bool overlay = m_form.droppedCombo() || m_form.hintControl();
    bool whole = wholeForm || overlay || m_overlayShown || m_frame.width() != m_form.width()
        || m_frame.height() != m_form.height();
    m_overlayShown = overlay;
    if (whole) {
        Renderer::render(m_form, m_frame);
        return { m_frame.rect() };
    }
    std::vector<TRect> shown;
    for (const TRect& r : areas) {
        TRect clipped = r.intersected(m_frame.rect());
        if (clipped.isEmpty())
            continue;
        Renderer::renderArea(m_form, m_frame, clipped);
        shown.push_back(clipped);
    }
    return shown;
}

// Copies the areas of the frame into the window's surface, or the whole frame (black where it
// does not reach) when the surface is new or may have lost the picture. Returns whether the
// whole surface was filled; the areas are clipped to the surface.
bool SdlWindow::copyToSurface(SDL_Surface* surface, std::vector<TRect>& areas)
{
    bool whole = m_surfaceStale || surface != m_surface;
    m_surface = surface;
    m_surfaceStale = false;
    TRect inside = TRect { 0, 0, surface->w, surface->h }.intersected(m_frame.rect());
    if (whole) {
        if (surface->w > m_frame.width() || surface->h > m_frame.height())
            SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        areas.assign(1, inside);
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        m_surfaceStale = true;
        return false;
    }
    // The frame's pixels are 0xFFRRGGBB: to a surface without alpha they go as they are.
    uint32_t format = surface->format->format;
    uint32_t from = format == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    int pitch = m_frame.width() * int(sizeof(uint32_t));
    std::vector<TRect> clipped;
    for (const TRect& r : areas) {
        TRect c = r.intersected(inside);
        if (c.isEmpty())
            continue;
        auto* to = static_cast<uint8_t*>(surface->pixels) + ptrdiff_t(c.top) * surface->pitch
            + ptrdiff_t(c.left) * surface->format->BytesPerPixel;
        SDL_ConvertPixels(c.width(), c.height(), from, m_frame.row(c.top) + c.left, pitch, format, to, surface->pitch);
        clipped.push_back(c);
    }
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    areas.swap(clipped);
    return whole;
}

void SdlWindow::present()
{
    followForm();
    // Cleared first: a change made while the form paints asks for the next frame.
    bool changed = m_dirty || !m_areas.empty(), exposed = m_exposed;
    bool wholeForm = m_dirty;
    m_dirty = false;
    m_exposed = false;
    m_lastShownPixels = 0;
    std::vector<TRect> areas;
    if (changed && m_form.width() > 0 && m_form.height() > 0)
        areas = renderChanges(wholeForm);
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    bool whole = surface && copyToSurface(surface, areas);
    if (!m_shown) {
        m_shown = true;
        SDL_ShowWindow(m_window);
        exposed = true;
    }
    if (surface && (whole || exposed)) {
        if (SDL_UpdateWindowSurface(m_window) == 0)
            m_lastShownPixels = int64_t(surface->w) * surface->h;
        else
            m_surfaceStale = true; // resized meanwhile: the next picture goes out whole
    } else if (surface && !areas.empty()) {
        std::vector<SDL_Rect> rects;
        for (const TRect& r : areas)
            rects.push_back({ r.left, r.top, r.width(), r.height() });
        if (SDL_UpdateWindowSurfaceRects(m_window, rects.data(), int(rects.size())) == 0)
            m_lastShownPixels = pixelsOf(areas);
        else
            m_surfaceStale = true;
    }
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
    m_surfaceStale = true; // SDL makes the window a new surface
    if (m_fullScreen || (width == m_form.width() && height == m_form.height()))
        return;
    m_placed = Bounds(m_form.left(), m_form.top(), width, height);
    m_form.setBounds(m_form.left(), m_form.top(), width, height);
}
