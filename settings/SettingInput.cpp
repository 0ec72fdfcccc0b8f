#include "settings/SettingInput.h"

#include "settings/TTavikPanelForm.h"
#include "support/Convert.h"
#include "support/Cp1250.h"

#include <optional>

namespace {

bool fail(std::string* error, const std::string& message)
{
    if (error)
        *error = message;
    return false;
}

void typeInto(TTavikPanelForm& form, TEdit& edit, const std::string& value)
{
    Input::focus(edit);
    edit.selectAll();
    Input::pressKey(vk::Delete);
    Input::typeText(value);
    Input::focus(*form.applyButton());
}

bool clickInto(TButtonControl& button, const std::string& value, std::string* error)
{
    if (value != "0" && value != "1")
        return fail(error, "a check box or radio button takes 1 or 0");
    const bool wanted = value == "1";
    if (button.checked() == wanted)
        return true;
    if (!wanted && button.className() == "TRadioButton")
        return fail(error, "a radio button is switched off by choosing another one");
    Input::click(button);
    return true;
}

// Clicks the arrow that moves towards target until the up-down gets there or stops moving
// (at the end of its range).
void stepTo(TTavikPanelForm& form, TUpDown& upDown, int target)
{
    for (int guard = 0; guard < 100000 && upDown.position() != target; ++guard) {
        const bool up = (upDown.position() < target) == (upDown.min() <= upDown.max());
        const int before = upDown.position();
        TPoint at = upDown.clientToForm({ upDown.width() / 2, up ? 2 : upDown.height() - 3 });
        Input::clickAt(form, at.x, at.y);
        if (upDown.position() == before)
            break;
    }
}

bool pick(TTavikPanelForm& form, TComboBox& list, int index, std::string* error)
{
    if (index < 0 || index >= int(list.items().size()))
        return fail(error, "the list has no item " + std::to_string(index));
    if (!list.droppedDown())
        Input::click(list);
    const TRect open = list.listRect();
    const int row = index - list.firstVisibleItem();
    Input::clickAt(form, open.left + 5, open.top + 1 + row * list.itemHeight() + list.itemHeight() / 2);
    if (list.itemIndex() != index)
        return fail(error, "the item could not be picked");
    return true;
}

} // namespace

bool applySetting(TTavikPanelForm& form, const std::string& name, const std::string& value, std::string* error)
{
    TControl* control = form.control(name);
    if (!control)
        return fail(error, "no setting '" + cp1250::toUtf8(name) + "'");
    if (!form.isVisible())
        form.show();
    if (!control->isShowing() || !control->isEnabledInTree())
        return fail(error, "'" + cp1250::toUtf8(name) + "' is hidden or disabled");
    const std::string kind = control->className();
    if (kind == "TEdit") {
        typeInto(form, static_cast<TEdit&>(*control), value);
        return true;
    }
    if (kind == "TCheckBox" || kind == "TRadioButton")
        return clickInto(static_cast<TButtonControl&>(*control), value, error);
    std::optional<int> number = tryStrToInt(value);
    if (kind == "TUpDown" && number) {
        stepTo(form, static_cast<TUpDown&>(*control), *number);
        return true;
    }
    if (kind == "TComboBox" && number)
        return pick(form, static_cast<TComboBox&>(*control), *number, error);
    if (kind == "TUpDown" || kind == "TComboBox")
        return fail(error, "'" + cp1250::toUtf8(name) + "' takes a number");
    return fail(error, "'" + cp1250::toUtf8(name) + "' is not a setting");
}
