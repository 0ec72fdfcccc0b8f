#pragma once

#include "settings/SettingInput.h"
#include "widgets/Types.h"

#include <string>

class TTavikPanelForm;
struct MessageBoxRequest;

// Adds the NAME=VALUE of one --set (UTF-8) to settings (Windows-1250); false when it has no
// "=" before a non-empty name or holds a character Windows-1250 cannot hold.
bool parseSetArgument(const std::string& utf8, SettingList& settings);

// Acts on the panel's controls as a user would, in the panel's order; false, with the reason
// on stderr, at the first setting a user could not make.
bool applySettings(TTavikPanelForm& form, const SettingList& settings);

// Writes a message box the panel shows to stderr and dismisses it with its default answer.
TModalResult reportMessageBox(const MessageBoxRequest& box);
