/*
 * Flattens a tree of setting controls into one list of name/value pairs. Each child is judged by
 * its class name: a value class is read, a panel or group box is walked into by recursion, and
 * other classes are passed over. A nested container is gathered into a list of its own, which is
 * then merged into the caller's.
 */
#include "settings/CaptureSettings.h"

#include "support/Parlist.h"
#include "widgets/Widgets.h"

#include <optional>

namespace {

std::string flag(bool on)
{
    return on ? "1" : "0";
}

// The value of a control of one of the value classes; nullopt for every other class.
std::optional<std::string> valueOf(const TControl& control, const std::string& kind)
{
    if (kind == "TEdit")
        return control.text();
    if (kind == "TUpDown")
        return std::to_string(static_cast<const TUpDown&>(control).position());
    if (kind == "TComboBox") {
        const auto& list = static_cast<const TComboBox&>(control);
        // With nothing selected the index is negative and would become a huge size_t, so the text
        // of the control is taken instead.
        return list.itemIndex() >= 0 ? list.items()[size_t(list.itemIndex())] : list.text();
    }
    if (kind == "TCheckBox" || kind == "TRadioButton")
        return flag(static_cast<const TButtonControl&>(control).checked());
    if (kind == "TRadioGroup")
        return std::to_string(static_cast<const TRadioGroup&>(control).itemIndex());
    return std::nullopt;
}

} // namespace

void CaptureSettings(const TWinControl& container, LPAR& list)
{
    list.Clear();
    for (const TControl* child : container.children()) {
        const std::string kind = child->className();
        if (std::optional<std::string> value = valueOf(*child, kind)) {
            list.Append({ child->name(), *value });
        } else if (kind == "TPanel" || kind == "TGroupBox") {
            LPAR inner;
            // The call starts by emptying the list it gets; handing it the outer list would lose
            // the pairs gathered so far.
            CaptureSettings(static_cast<const TWinControl&>(*child), inner);
            list.Merge(inner);
        }
    }
}
