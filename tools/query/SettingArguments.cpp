/*
 * Connects the command line and stderr to the panel's settings and message boxes.
 */
#include "tools/query/SettingArguments.h"

#include "settings/SettingInput.h"
#include "support/Cp1250.h"
#include "tools/query/OpenArchive.h"
#include "tools/query/Output.h"
#include "widgets/Widgets.h"

#include <cstdio>

bool parseSetArgument(const std::string& utf8, SettingList& settings)
{
    size_t equals = utf8.find('=');
    std::string setting;
    if (equals == std::string::npos || equals == 0 || !argumentToCp1250(utf8, setting))
        return false;
    // The position is looked up again because conversion can shorten the name: in "ł=1" the "=" is
    // at index 2 in UTF-8 but 1 in Windows-1250.
    equals = setting.find('=');
    // Later "=" signs stay in the value: "A=B=C" gives "A" and "B=C".
    settings.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
    return true;
}

bool applySettings(TTavikPanelForm& form, const SettingList& settings)
{
    std::string error;
    if (applySettings(form, settings, &error))
        return true;
    failWith(error);
    return false;
}

TModalResult reportMessageBox(const MessageBoxRequest& box)
{
    std::fprintf(stderr, "message: %s\n", escapeField(cp1250::toUtf8(box.text)).c_str());
    return defaultAnswer(box.buttons ? box.buttons : mbOK);
}
