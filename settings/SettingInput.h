#pragma once

#include <string>

class TTavikPanelForm;

// Acts on one control of the settings form the way a user would, for tools that take
// NAME=VALUE settings. The name is the component name, with or without the module code. An
// edit gets the value typed over its text and then loses the focus (so its checks run); a
// check box or radio button with 1 or 0 is clicked into that state; an up-down is clicked
// towards the position until it gets there or stops moving; a drop-down list gets the item of
// that index picked from its open list. The form is shown first when it is hidden.
//
// False, with *error set (UTF-8), when the panel has no such control, the value does not suit
// it, or a user could not do it: the control is hidden or disabled, or the value asks to
// uncheck a radio button. Whatever the panel's own rules make of the action is no error.
bool applySetting(TTavikPanelForm& form, const std::string& name, const std::string& value, std::string* error);
