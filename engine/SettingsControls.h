#pragma once

#include "support/Parlist.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The engine's view of the settings panel: its controls addressed by their component names
// ("EPoziom", "CkZestawy", "UDNoElements", ...), the way the engine reads the settings when a
// training starts and writes the level it reached back. The settings form implements it over
// its real controls; tests give a table of values.
class SettingsControls {
public:
    virtual ~SettingsControls() = default;

    // The text of an edit; nullopt when the panel has no control of that name.
    virtual std::optional<std::string> text(std::string_view name) const = 0;
    // A check box or radio button is checked; false for a missing control.
    virtual bool isChecked(std::string_view name) const = 0;
    // The selected item of a drop-down list, -1 for none.
    virtual int32_t itemIndex(std::string_view name) const = 0;
    // The position of an up-down.
    virtual int32_t position(std::string_view name) const = 0;

    virtual void setText(std::string_view name, const std::string& text) = 0;
    virtual void setPosition(std::string_view name, int32_t position) = 0;
    virtual void selectItem(std::string_view name, int32_t index) = 0;

    // The settings as name/value pairs, the way the results record keeps them.
    virtual void capture(LPAR& list) const = 0;

    // A modal message box for the user (the only ones the engine shows: settings it refuses).
    virtual void showMessage(const std::string& text) = 0;

    // Runs the check of the panel's field that has the focus, as leaving it would; false when
    // the field refused its text. A training reads no settings past a refusal.
    virtual bool checkFocusedField() { return true; }
};
