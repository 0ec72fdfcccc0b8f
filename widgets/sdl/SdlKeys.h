#pragma once

#include "widgets/Types.h"

#include <SDL.h>

#include <cstdint>

// Translation of SDL's keyboard and mouse state into the layer's virtual keys and modifier
// flags.
namespace SdlKeys {

// The virtual key of a key event, or 0 for a key the layer does not know. Keys of the
// numeric pad keep their own codes (multiply, plus; the digits while Num Lock is on, the
// moving keys while it is off); letters give their upper-case ASCII code as the keyboard
// layout places them, the digit row its digits on every layout.
uint16_t virtualKey(const SDL_Keysym& key);
// Shift, Ctrl and Alt from SDL's modifier state, and the mouse buttons held.
TShiftState shiftState(uint16_t modifiers, uint32_t mouseButtons);
// The state of a key event: its modifiers, the buttons held, and ssRepeat for the key downs
// the keyboard repeats while the key is held.
TShiftState keyShiftState(const SDL_KeyboardEvent& event, uint32_t mouseButtons);

} // namespace SdlKeys
