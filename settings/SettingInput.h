#pragma once

#include <string>
#include <utility>
#include <vector>

class TTavikPanelForm;

// Settings as NAME=VALUE pairs: component names (with or without the module code in front) and
// the values applySetting takes, both in Windows-1250.
using SettingList = std::vector<std::pair<std::string, std::string>>;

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

// The settings in the order the panel's rules need them: the mode (sets or levels), then the
// material kind, then the number of photos and the levels, which those limit and fill, then
// the other check boxes and radio buttons, which enable fields, then everything else; within
// each step in the order given.
SettingList inPanelOrder(const TTavikPanelForm& form, const SettingList& settings);

// Applies the settings in panel order; false, with *error set, at the first one a user could
// not make (as applySetting).
bool applySettings(TTavikPanelForm& form, const SettingList& settings, std::string* error);

// The state of every control a user can set now, in child order: an edit that is not
// read-only gives its text, an up-down whose edit is read-only its position, a check box "1"
// or "0", the checked radio button of each group "1", a drop-down list its item index. Hidden
// and disabled controls are left out, so that applying the list back does what a user did.
SettingList readSettings(const TTavikPanelForm& form);

// Puts settings from readSettings back on the panel as a user would, in panel order, and
// returns the names of those the panel did not take: the control is gone, hidden or disabled,
// or it shows another value afterwards (a level beyond the loaded material). The panel keeps
// its own value for those.
std::vector<std::string> restoreSettings(TTavikPanelForm& form, const SettingList& settings);

// What the therapist reads for a setting: a check box's or radio button's caption, else the
// label on the left of the control's row; the component name when there is neither. UTF-8.
std::string settingCaption(const TTavikPanelForm& form, const std::string& name);
