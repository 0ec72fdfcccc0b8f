#pragma once

#include <cstdint>

// Virtual key codes carried by key events. Letters and digits are their upper-case ASCII
// codes ('G', '0'..'9').
namespace vk {
constexpr uint16_t Back = 0x08;
constexpr uint16_t Tab = 0x09;
constexpr uint16_t Return = 0x0D;
constexpr uint16_t Shift = 0x10;
constexpr uint16_t Control = 0x11;
constexpr uint16_t Menu = 0x12; // Alt
constexpr uint16_t Pause = 0x13;
constexpr uint16_t Escape = 0x1B;
constexpr uint16_t Space = 0x20;
constexpr uint16_t Prior = 0x21;
constexpr uint16_t Next = 0x22;
constexpr uint16_t End = 0x23;
constexpr uint16_t Home = 0x24;
constexpr uint16_t Left = 0x25;
constexpr uint16_t Up = 0x26;
constexpr uint16_t Right = 0x27;
constexpr uint16_t Down = 0x28;
constexpr uint16_t Insert = 0x2D;
constexpr uint16_t Delete = 0x2E;
constexpr uint16_t Numpad0 = 0x60;
constexpr uint16_t Multiply = 0x6A; // numeric pad *
constexpr uint16_t Add = 0x6B;      // numeric pad +
constexpr uint16_t Subtract = 0x6D;
constexpr uint16_t Decimal = 0x6E;
constexpr uint16_t Divide = 0x6F;
constexpr uint16_t F1 = 0x70;
constexpr uint16_t F11 = 0x7A;
constexpr uint16_t F12 = 0x7B;
} // namespace vk
