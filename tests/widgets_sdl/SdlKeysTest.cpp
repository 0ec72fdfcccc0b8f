/*
 * Feeds hand-built SDL key data to the SdlKeys functions and compares the results with the widget
 * layer's key codes and shift flags. No window is opened and no event queue runs, so a failure
 * points at the translation itself.
 */
#include "widgets/sdl/SdlKeys.h"
#include "widgets/Keys.h"

#include <gtest/gtest.h>

namespace {

// The default modifier means Num Lock is off, which decides what the pad rows below expect.
SDL_Keysym keysym(SDL_Scancode scancode, SDL_Keycode sym, uint16_t mod = KMOD_NONE)
{
    SDL_Keysym k {};
    k.scancode = scancode;
    k.sym = sym;
    k.mod = mod;
    return k;
}

TEST(SdlKeys, GivesTheVirtualKeysTheWindowsListenFor)
{
    struct Case {
        SDL_Keysym key;
        uint16_t expected;
    };
    // An expected 0 stands for a key without a virtual key code, as in the last row.
    const Case cases[] = {
        { keysym(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), vk::Escape },
        { keysym(SDL_SCANCODE_PAUSE, SDLK_PAUSE), vk::Pause },
        { keysym(SDL_SCANCODE_RETURN, SDLK_RETURN), vk::Return },
        { keysym(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), vk::Return },
        { keysym(SDL_SCANCODE_G, SDLK_g), 'G' },
        { keysym(SDL_SCANCODE_SPACE, SDLK_SPACE), vk::Space },
        { keysym(SDL_SCANCODE_LEFT, SDLK_LEFT), vk::Left },
        { keysym(SDL_SCANCODE_DOWN, SDLK_DOWN), vk::Down },
        { keysym(SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY), vk::Multiply },
        { keysym(SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS), vk::Add },
        { keysym(SDL_SCANCODE_F11, SDLK_F11), vk::F11 },
        { keysym(SDL_SCANCODE_TAB, SDLK_TAB), vk::Tab },
        { keysym(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), vk::Back },
        // A layout that puts "&" on the 1 key still gives the digit; letters follow the layout.
        { keysym(SDL_SCANCODE_1, SDLK_AMPERSAND), '1' },
        { keysym(SDL_SCANCODE_0, SDLK_0), '0' },
        { keysym(SDL_SCANCODE_Y, SDLK_z), 'Z' },
        // The pad's digits with Num Lock on, its moving keys with it off.
        { keysym(SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM), vk::Numpad0 + 7 },
        { keysym(SDL_SCANCODE_KP_8, SDLK_KP_8), vk::Up },
        { keysym(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD), vk::Delete },
        { keysym(SDL_SCANCODE_APPLICATION, SDLK_APPLICATION), 0 },
    };
    // The scancode name tells which row failed, since the compared values are bare numbers.
    for (const Case& c : cases)
        EXPECT_EQ(SdlKeys::virtualKey(c.key), c.expected) << SDL_GetScancodeName(c.key.scancode);
}

TEST(SdlKeys, ModifierStateCombinesKeysAndButtons)
{
    EXPECT_EQ(SdlKeys::shiftState(KMOD_NONE, 0), 0u);
    // Left and right modifiers give the same flag: right Shift here and left Shift further down
    // both become ssShift.
    EXPECT_EQ(SdlKeys::shiftState(KMOD_RSHIFT | KMOD_LCTRL, 0), TShiftState(ssShift | ssCtrl));
    // Num Lock must leave no trace in the result, although it changes the pad's key codes.
    EXPECT_EQ(SdlKeys::shiftState(KMOD_LALT | KMOD_NUM, SDL_BUTTON_RMASK), TShiftState(ssAlt | ssRight));
    EXPECT_EQ(SdlKeys::shiftState(KMOD_NONE, SDL_BUTTON_LMASK | SDL_BUTTON_MMASK), TShiftState(ssLeft | ssMiddle));

    // A key held down: its first press is a press, the keyboard's repeats are marked.
    SDL_KeyboardEvent held {};
    held.type = SDL_KEYDOWN;
    held.keysym.mod = KMOD_LSHIFT;
    EXPECT_EQ(SdlKeys::keyShiftState(held, 0), TShiftState(ssShift));
    // Only the repeat field changes, so the extra flag can come from nowhere else.
    held.repeat = 1;
    EXPECT_EQ(SdlKeys::keyShiftState(held, 0), TShiftState(ssShift | ssRepeat));
}

} // namespace
