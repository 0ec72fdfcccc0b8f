#pragma once

#include "widgets/Types.h"

#include <string>
#include <utility>
#include <vector>

class TTavikPanelForm;
struct MessageBoxRequest;

// The --set NAME=VALUE arguments of the subcommands that work on a settings panel.
using SettingList = std::vector<std::pair<std::string, std::string>>; // Windows-1250

// Adds the NAME=VALUE of one --set (UTF-8) to settings; false when it has no "=" before a
// non-empty name or holds a character Windows-1250 cannot hold.
bool parseSetArgument(const std::string& utf8, SettingList& settings);

// Acts on the panel's controls as a user would, in order; false, with the reason on stderr,
// at the first setting a user could not make.
bool applySettings(TTavikPanelForm& form, const SettingList& settings);

// Writes a message box the panel shows to stderr and dismisses it with its default answer.
TModalResult reportMessageBox(const MessageBoxRequest& box);
