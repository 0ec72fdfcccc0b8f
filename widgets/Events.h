#pragma once

#include "widgets/Types.h"

#include <cstdint>
#include <functional>

class TObject;

// Bindable handlers. Every handler receives its sender.
using TNotifyEvent = std::function<void(TObject* sender)>;
using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;
// notches: the wheel's turn, positive away from the user (scrolling up); handled = true stops it.
using TMouseWheelEvent
    = std::function<void(TObject* sender, TShiftState shift, int notches, int x, int y, bool& handled)>;
using TKeyEvent = std::function<void(TObject* sender, uint16_t& key, TShiftState shift)>; // key = 0 swallows it
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;                   // Windows-1250 character
using TValidateEvent = std::function<bool(TObject* sender)>; // false: the control refuses what it holds
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;
using TUDClickEvent = std::function<void(TObject* sender, TUDBtnType button)>;
