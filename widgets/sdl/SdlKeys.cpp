/*
 * Turns SDL's keyboard and mouse state into the layer's key codes and shift flags. A key event is
 * matched first by physical position, then by the keycode the layout gives it, and last against
 * runs of consecutive codes; the first match wins and no match gives 0. The flags are built bit by
 * bit from SDL's masks, with key repeat added on top for key events. Nothing is kept between
 * calls.
 */
#include "widgets/sdl/SdlKeys.h"

#include "widgets/Keys.h"

namespace {

struct ScancodeKey {
    SDL_Scancode scancode;
    uint16_t key;
};

// Keys whose meaning does not depend on the keyboard layout: found by their position.
constexpr ScancodeKey kByScancode[] = {
    { SDL_SCANCODE_KP_MULTIPLY, vk::Multiply },
    { SDL_SCANCODE_KP_PLUS, vk::Add },
    { SDL_SCANCODE_KP_MINUS, vk::Subtract },
    { SDL_SCANCODE_KP_DIVIDE, vk::Divide },
    { SDL_SCANCODE_KP_ENTER, vk::Return },
};

// The digit block of the numeric pad: digits with Num Lock on, moving keys with it off.
struct PadKey {
    SDL_Scancode scancode;
    uint16_t digit;
    uint16_t moving;
};

// The pad's 5 has no moving key: with Num Lock off it gives 0, the same answer as an unknown key.
constexpr PadKey kPad[] = {
    { SDL_SCANCODE_KP_0, vk::Numpad0, vk::Insert },
    { SDL_SCANCODE_KP_1, vk::Numpad0 + 1, vk::End },
    { SDL_SCANCODE_KP_2, vk::Numpad0 + 2, vk::Down },
    { SDL_SCANCODE_KP_3, vk::Numpad0 + 3, vk::Next },
    { SDL_SCANCODE_KP_4, vk::Numpad0 + 4, vk::Left },
    { SDL_SCANCODE_KP_5, vk::Numpad0 + 5, 0 },
    { SDL_SCANCODE_KP_6, vk::Numpad0 + 6, vk::Right },
    { SDL_SCANCODE_KP_7, vk::Numpad0 + 7, vk::Home },
    { SDL_SCANCODE_KP_8, vk::Numpad0 + 8, vk::Up },
    { SDL_SCANCODE_KP_9, vk::Numpad0 + 9, vk::Prior },
    { SDL_SCANCODE_KP_PERIOD, vk::Decimal, vk::Delete },
};

struct KeycodeKey {
    SDL_Keycode keycode;
    uint16_t key;
};

// Left and right Shift, Ctrl and Alt share one code each, so callers cannot tell the sides apart.
constexpr KeycodeKey kByKeycode[] = {
    { SDLK_BACKSPACE, vk::Back },
    { SDLK_TAB, vk::Tab },
    { SDLK_RETURN, vk::Return },
    { SDLK_LSHIFT, vk::Shift },
    { SDLK_RSHIFT, vk::Shift },
    { SDLK_LCTRL, vk::Control },
    { SDLK_RCTRL, vk::Control },
    { SDLK_LALT, vk::Menu },
    { SDLK_RALT, vk::Menu },
    { SDLK_PAUSE, vk::Pause },
    { SDLK_ESCAPE, vk::Escape },
    { SDLK_SPACE, vk::Space },
    { SDLK_PAGEUP, vk::Prior },
    { SDLK_PAGEDOWN, vk::Next },
    { SDLK_END, vk::End },
    { SDLK_HOME, vk::Home },
    { SDLK_LEFT, vk::Left },
    { SDLK_UP, vk::Up },
    { SDLK_RIGHT, vk::Right },
    { SDLK_DOWN, vk::Down },
    { SDLK_INSERT, vk::Insert },
    { SDLK_DELETE, vk::Delete },
};

} // namespace

namespace SdlKeys {

uint16_t virtualKey(const SDL_Keysym& key)
{
    for (const ScancodeKey& k : kByScancode)
        if (key.scancode == k.scancode)
            return k.key;
    // Num Lock is read from the event itself: pad 7 gives vk::Numpad0 + 7 with it on and vk::Home
    // with it off.
    for (const PadKey& k : kPad)
        if (key.scancode == k.scancode)
            return (key.mod & KMOD_NUM) ? k.digit : k.moving;
    for (const KeycodeKey& k : kByKeycode)
        if (key.sym == k.keycode)
            return k.key;
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return uint16_t('A' + (key.sym - SDLK_a));
    // The digit row gives its digits on every layout (scancodes run 1..9, then 0).
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9)
        return uint16_t('1' + (key.scancode - SDL_SCANCODE_1));
    // SDL numbers this scancode right after 9, so the sum above would give '1' + 9, which is ':'.
    if (key.scancode == SDL_SCANCODE_0)
        return '0';
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12)
        return uint16_t(vk::F1 + (key.sym - SDLK_F1));
    return 0;
}

TShiftState keyShiftState(const SDL_KeyboardEvent& event, uint32_t mouseButtons)
{
    TShiftState s = shiftState(event.keysym.mod, mouseButtons);
    // SDL's repeat count matters for key downs only; a key up never gets ssRepeat.
    if (event.type == SDL_KEYDOWN && event.repeat != 0)
        s |= ssRepeat;
    return s;
}

TShiftState shiftState(uint16_t modifiers, uint32_t mouseButtons)
{
    TShiftState s = 0;
    if (modifiers & KMOD_SHIFT)
        s |= ssShift;
    if (modifiers & KMOD_CTRL)
        s |= ssCtrl;
    if (modifiers & KMOD_ALT)
        s |= ssAlt;
    // These are mask bits, not button numbers: the right button is number 3 but mask 4, and a 3
    // passed here would read as left and middle.
    if (mouseButtons & SDL_BUTTON_LMASK)
        s |= ssLeft;
    if (mouseButtons & SDL_BUTTON_RMASK)
        s |= ssRight;
    if (mouseButtons & SDL_BUTTON_MMASK)
        s |= ssMiddle;
    return s;
}

} // namespace SdlKeys
