#include "widgets/sdl/SdlBackend.h"

#include "support/Cp1250.h"
#include "widgets/Application.h"
#include "widgets/Edit.h"
#include "widgets/EventLoop.h"
#include "widgets/Form.h"
#include "widgets/Input.h"
#include "widgets/Screen.h"
#include "widgets/sdl/SdlKeys.h"
#include "widgets/sdl/SdlWindow.h"
#include "widgets/sdl/X11Desktop.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

TMouseButton mouseButton(uint8_t sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_RIGHT:
        return TMouseButton::mbRight;
    case SDL_BUTTON_MIDDLE:
        return TMouseButton::mbMiddle;
    default:
        return TMouseButton::mbLeft;
    }
}

TShiftState currentShift()
{
    return SdlKeys::shiftState(uint16_t(SDL_GetModState()), SDL_GetMouseState(nullptr, nullptr));
}

// Typed UTF-8 as Windows-1250, leaving out what the code page cannot hold.
std::string typedText(const char* utf8)
{
    std::string out;
    for (const char* p = utf8; *p;) {
        size_t length = 1;
        while (p[length] && (static_cast<unsigned char>(p[length]) & 0xC0) == 0x80)
            ++length;
        bool lossy = false;
        std::string one = cp1250::fromUtf8(std::string_view(p, length), &lossy);
        if (!lossy)
            out += one;
        p += length;
    }
    return out;
}

// The pointer shape over a control: the first shape set on it or its parents.
TCursor cursorAt(TForm& form, int x, int y)
{
    for (const TControl* c = Input::controlAt(form, x, y); c; c = c->parent())
        if (c->cursor() != crDefault)
            return c->cursor();
    return crDefault;
}

// SDL falls back to drivers that show nothing when no display can be reached; those count
// only when asked for by name.
bool isRealDisplay(const char* driver)
{
    if (!driver)
        return false;
    bool invisible = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !invisible || (asked && std::strcmp(asked, driver) == 0);
}

} // namespace

SdlBackend::SdlBackend()
{
    // A full-screen window must stay when a dialog opens above it, closing the last window is
    // the program's business, and a click that focuses a window also acts on it.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    X11Desktop::tolerateVanishedWindows(); // beneath SDL's handler, and left when SDL's video ends
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no display for windows: ") + SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!isRealDisplay(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display for windows (neither DISPLAY nor WAYLAND_DISPLAY reaches one)");
    }
    SDL_StopTextInput();
    if (driver && std::strcmp(driver, "x11") == 0) {
        m_pixelsPerInch = X11Desktop::pixelsPerInch();
        X11Desktop::tolerateVanishedWindows();
        // Window surfaces in memory shared with the X server: a frame sends only its changed
        // rectangles, where a surface drawn through a renderer would send the whole window.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    m_sound.beforeBlocking = [this] { presentChanged(); };
    // In place of SDL's own handlers (which make SIGINT and SIGTERM a plain quit).
    EventLoop::quitOnSignals();
    if (Screen().cursor() != crDefault)
        applyCursor(Screen().cursor());
}

SdlBackend::~SdlBackend()
{
    m_windows.clear();
    for (auto& [id, cursor] : m_cursors)
        SDL_FreeCursor(cursor);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlBackend::screenWidth() const
{
    SDL_DisplayMode mode;
    return SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.w : 1024;
}

int SdlBackend::screenHeight() const
{
    SDL_DisplayMode mode;
    return SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.h : 768;
}

SdlWindow* SdlBackend::windowOf(uint32_t windowId) const
{
    for (const auto& w : m_windows)
        if (w->id() == windowId)
            return w.get();
    return nullptr;
}

SdlWindow* SdlBackend::windowOf(const TForm& form) const
{
    for (const auto& w : m_windows)
        if (&w->form() == &form)
            return w.get();
    return nullptr;
}

void SdlBackend::formShown(TForm& form)
{
    if (windowOf(form))
        return;
    SDL_Window* modalFor = nullptr;
    if (form.isModal()) {
        const auto& visible = EventLoop::visibleForms();
        for (auto it = visible.rbegin(); it != visible.rend() && !modalFor; ++it)
            if (SdlWindow* below = *it != &form ? windowOf(**it) : nullptr)
                modalFor = below->window();
    }
    m_windows.push_back(std::make_unique<SdlWindow>(form, modalFor));
}

void SdlBackend::formHidden(TForm& form)
{
    m_hints.forget(form);
    auto it = std::find_if(m_windows.begin(), m_windows.end(), [&](const auto& w) { return &w->form() == &form; });
    if (it == m_windows.end())
        return;
    m_windows.erase(it);
    // The keyboard goes back to the form that takes the keys now; without a window manager
    // it would otherwise go nowhere.
    if (TForm* active = EventLoop::activeForm())
        if (SdlWindow* w = windowOf(*active))
            w->takeFocus();
    updateTextInput();
}

void SdlBackend::invalidate(TForm& form)
{
    if (SdlWindow* w = windowOf(form))
        w->invalidate();
}

void SdlBackend::invalidateArea(TForm& form, const TRect& area)
{
    if (SdlWindow* w = windowOf(form))
        w->invalidateArea(area);
}

void SdlBackend::presentChanged()
{
    m_lastShownPixels = 0;
    for (const auto& w : m_windows) {
        if (!w->needsPresent())
            continue;
        w->present();
        m_lastShownPixels += w->lastShownPixels();
    }
}

void SdlBackend::focusChanged(TForm&, TWinControl*)
{
    updateTextInput();
}

// Typed text is on while an edit has the focus in the form that takes the keys.
void SdlBackend::updateTextInput()
{
    TForm* active = EventLoop::activeForm();
    auto* edit = active ? dynamic_cast<TEdit*>(active->activeControl()) : nullptr;
    bool wanted = edit && edit->isShowing();
    if (wanted == bool(SDL_IsTextInputActive()))
        return;
    if (!wanted) {
        SDL_StopTextInput();
        return;
    }
    TPoint at = edit->clientToForm({ 0, 0 });
    SDL_Rect rect { at.x, at.y, edit->width(), edit->height() };
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void SdlBackend::waitAndDispatch(int64_t deadline)
{
    updateTextInput();
    presentChanged();
    // A quit request from a signal is seen within a fifth of a second even without events.
    int64_t wakeAt = deadline < 0 ? ticks() + 200 : std::min(deadline, ticks() + 200);
    if (m_hints.dueAt() >= 0 && (wakeAt < 0 || m_hints.dueAt() < wakeAt))
        wakeAt = m_hints.dueAt();
    SDL_Event event;
    bool got = wakeAt < 0 ? SDL_WaitEvent(&event) != 0
                          : SDL_WaitEventTimeout(&event, int(std::clamp<int64_t>(wakeAt - ticks(), 0, 1 << 30))) != 0;
    if (got) {
        dispatch(event);
        while (SDL_PollEvent(&event))
            dispatch(event);
    }
    m_hints.update(ticks());
}

void SdlBackend::dispatch(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        Application().terminate();
        break;
    case SDL_WINDOWEVENT:
        windowEvent(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        keyEvent(event.key);
        break;
    case SDL_TEXTINPUT:
        textEvent(event.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        buttonEvent(event.button);
        break;
    case SDL_MOUSEMOTION:
        motionEvent(event.motion);
        break;
    case SDL_MOUSEWHEEL:
        wheelEvent(event.wheel);
        break;
    default:
        break;
    }
}

void SdlBackend::windowEvent(const SDL_WindowEvent& event)
{
    SdlWindow* w = windowOf(event.windowID);
    if (!w) {
        // A list's pop-up window that was uncovered is drawn again with its form.
        for (const auto& owner : m_windows)
            if (owner->popup() && owner->popup()->id() == event.windowID && event.event == SDL_WINDOWEVENT_EXPOSED)
                owner->exposed();
        return;
    }
    TForm& form = w->form();
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        EventLoop::safeCall([&form] { form.close(); });
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        w->exposed();
        break;
    case SDL_WINDOWEVENT_MOVED:
        w->moved(event.data1, event.data2);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        w->resized(event.data1, event.data2);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        m_hints.left(form);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focusGained(form);
        break;
    default:
        break;
    }
}

// While a modal form is up, the windows below it send the focus back to it; otherwise the
// form whose window the user brought forward takes the keys.
void SdlBackend::focusGained(TForm& form)
{
    TForm* active = EventLoop::activeForm();
    if (!active || active == &form)
        return;
    if (!active->isModal()) {
        EventLoop::formShown(&form);
        updateTextInput();
        return;
    }
    if (SdlWindow* top = windowOf(*active))
        SDL_RaiseWindow(top->window());
}

void SdlBackend::keyEvent(const SDL_KeyboardEvent& event)
{
    uint16_t key = SdlKeys::virtualKey(event.keysym);
    if (!key)
        return;
    TShiftState shift = SdlKeys::keyShiftState(event, SDL_GetMouseState(nullptr, nullptr));
    if (event.type == SDL_KEYUP) {
        Input::keyUp(key, shift);
        return;
    }
    m_hints.pressed();
    Input::keyDown(key, shift);
}

void SdlBackend::textEvent(const SDL_TextInputEvent& event)
{
    // Ctrl and left Alt make shortcuts, not text; AltGr (right Alt) types national letters.
    SDL_Keymod mod = SDL_GetModState();
    if ((mod & KMOD_LALT) || ((mod & KMOD_CTRL) && !(mod & KMOD_RALT)))
        return;
    std::string text = typedText(event.text);
    if (!text.empty())
        Input::typeText(text);
}

TForm* SdlBackend::pointerForm(uint32_t windowId, int& x, int& y) const
{
    TForm* form = nullptr;
    for (const auto& w : m_windows) {
        if (w->id() == windowId) {
            form = &w->form();
        } else if (w->popup() && w->popup()->id() == windowId) {
            form = &w->form();
            TPoint at = w->popup()->toForm(x, y);
            x = at.x;
            y = at.y;
        }
    }
    TForm* active = EventLoop::activeForm();
    if (!form || (active && active->isModal() && active != form))
        return nullptr;
    return form;
}

void SdlBackend::buttonEvent(const SDL_MouseButtonEvent& event)
{
    m_hints.pressed();
    int x = event.x, y = event.y;
    TForm* form = pointerForm(event.windowID, x, y);
    if (!form)
        return;
    TMouseButton button = mouseButton(event.button);
    TShiftState shift = currentShift();
    // SDL counts the presses of quick clicks at one spot; every second one is a double click.
    if (event.clicks >= 2 && event.clicks % 2 == 0)
        shift |= ssDouble;
    if (event.type == SDL_MOUSEBUTTONDOWN)
        Input::mouseDown(*form, x, y, button, shift);
    else
        Input::mouseUp(*form, x, y, button, shift);
}

void SdlBackend::motionEvent(const SDL_MouseMotionEvent& event)
{
    int x = event.x, y = event.y;
    TForm* form = pointerForm(event.windowID, x, y);
    if (!form)
        return;
    Input::mouseMove(*form, x, y, currentShift());
    m_hints.pointerMoved(*form, ticks());
    if (Screen().cursor() == crDefault)
        applyCursor(cursorAt(*form, x, y));
}

void SdlBackend::wheelEvent(const SDL_MouseWheelEvent& event)
{
    m_hints.pressed();
    int x = event.mouseX, y = event.mouseY;
    TForm* form = pointerForm(event.windowID, x, y);
    int notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
    if (form && notches != 0)
        Input::mouseWheel(*form, x, y, notches, currentShift());
}

void SdlBackend::screenCursorChanged(TCursor cursor)
{
    applyCursor(cursor);
}

SDL_Cursor* SdlBackend::systemCursor(SDL_SystemCursor id)
{
    auto it = m_cursors.find(id);
    if (it != m_cursors.end())
        return it->second;
    SDL_Cursor* made = SDL_CreateSystemCursor(id);
    m_cursors[id] = made;
    return made;
}

void SdlBackend::applyCursor(TCursor cursor)
{
    if (cursor == crNone) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
    switch (cursor) {
    case crIBeam:
        id = SDL_SYSTEM_CURSOR_IBEAM;
        break;
    case crCross:
        id = SDL_SYSTEM_CURSOR_CROSSHAIR;
        break;
    case crHourGlass:
        id = SDL_SYSTEM_CURSOR_WAIT;
        break;
    case crHandPoint:
        id = SDL_SYSTEM_CURSOR_HAND;
        break;
    default:
        break;
    }
    if (SDL_Cursor* c = systemCursor(id))
        SDL_SetCursor(c);
    SDL_ShowCursor(SDL_ENABLE);
}
