// A fresh settings panel takes any sequence of a user's actions: the input picks a control
// that a user can set and the text typed into it (or the state clicked into it), again and
// again, then the panel's settings are captured. The panel's checks may refuse a value with
// a message box (answered with its default button); nothing may crash or hang.

#include "settings/SettingInput.h"
#include "settings/TTavikPanelForm.h"
#include "widgets/HeadlessBackend.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    HeadlessBackend headless;
    BackendScope scope(headless);
    TTavikPanelForm form(nullptr);
    form.show();
    SettingList controls = readSettings(form);
    if (controls.empty())
        return 0;
    // Each action: one byte picks the control, one its value's length (up to 15), then the value.
    for (size_t at = 0; at + 2 <= size;) {
        const std::string& name = controls[data[at] % controls.size()].first;
        size_t length = std::min<size_t>(data[at + 1] % 16, size - at - 2);
        std::string value(reinterpret_cast<const char*>(data + at + 2), length);
        at += 2 + length;
        std::string error;
        applySetting(form, name, value, &error);
    }
    volatile size_t captured = form.settingsText().size();
    (void)captured;
    return 0;
}
