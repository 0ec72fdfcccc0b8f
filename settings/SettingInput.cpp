#include "settings/SettingInput.h"

#include "settings/TTavikPanelForm.h"
#include "support/Convert.h"
#include "support/Cp1250.h"
#include "widgets/Widgets.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace {

bool fail(std::string* error, const std::string& message)
{
    if (error)
        *error = message;
    return false;
}

// A user leaves a field alone that already shows the value: leaving it would run its checks,
// which may rewrite fields that depend on it.
void typeInto(TTavikPanelForm& form, TEdit& edit, const std::string& value)
{
    if (edit.text() == value)
        return;
    Input::focus(edit);
    edit.selectAll();
    Input::pressKey(vk::Delete);
    Input::typeText(value);
    // Leaving the field runs its checks: the focus goes to the form's apply button, or where
    // the panel is shown inside another window, to the next control there.
    if (form.applyButton()->isShowing())
        Input::focus(*form.applyButton());
    else if (TForm* shownIn = edit.parentForm())
        shownIn->selectNext(true);
}

bool clickInto(TButtonControl& button, const std::string& value, std::string* error)
{
    if (value != "0" && value != "1")
        return fail(error, "pole wyboru i przycisk opcji przyjmują 1 lub 0");
    const bool wanted = value == "1";
    if (button.checked() == wanted)
        return true;
    if (!wanted && button.className() == "TRadioButton")
        return fail(error, "przycisk opcji wyłącza się, wybierając inny");
    Input::click(button);
    return true;
}

// Clicks the arrow that moves towards target until the up-down gets there or stops moving
// (at the end of its range).
void stepTo(TUpDown& upDown, int target)
{
    for (int guard = 0; guard < 100000 && upDown.position() != target; ++guard) {
        const bool up = (upDown.position() < target) == (upDown.min() <= upDown.max());
        const int before = upDown.position();
        TPoint at = upDown.clientToForm({ upDown.width() / 2, up ? 2 : upDown.height() - 3 });
        Input::clickAt(*upDown.parentForm(), at.x, at.y);
        if (upDown.position() == before)
            break;
    }
}

bool pick(TComboBox& list, int index, std::string* error)
{
    if (index < 0 || index >= int(list.items().size()))
        return fail(error, "lista nie ma pozycji " + std::to_string(index));
    if (list.itemIndex() == index && !list.droppedDown())
        return true;
    if (!list.droppedDown())
        Input::click(list);
    const TRect open = list.listRect();
    const int row = index - list.firstVisibleItem();
    Input::clickAt(*list.parentForm(), open.left + 5, open.top + 1 + row * list.itemHeight() + list.itemHeight() / 2);
    if (list.itemIndex() != index)
        return fail(error, "nie udało się wybrać pozycji");
    return true;
}

} // namespace

namespace {

// applySetting on the control found for the name (nullptr when there is none).
bool applyTo(
    TTavikPanelForm& form, TControl* control, const std::string& name, const std::string& value, std::string* error)
{
    if (!control)
        return fail(error, "nie ma ustawienia „" + cp1250::toUtf8(name) + "”");
    if (!form.isVisible() && form.Panel_Tavik->parentForm() == &form)
        form.show();
    if (!control->isShowing() || !control->isEnabledInTree())
        return fail(error, "„" + cp1250::toUtf8(name) + "” jest ukryte lub nieaktywne");
    const std::string kind = control->className();
    if (kind == "TEdit") {
        typeInto(form, static_cast<TEdit&>(*control), value);
        return true;
    }
    if (kind == "TCheckBox" || kind == "TRadioButton")
        return clickInto(static_cast<TButtonControl&>(*control), value, error);
    std::optional<int> number = tryStrToInt(value);
    if (kind == "TUpDown" && number) {
        stepTo(static_cast<TUpDown&>(*control), *number);
        return true;
    }
    if (kind == "TComboBox" && number)
        return pick(static_cast<TComboBox&>(*control), *number, error);
    if (kind == "TUpDown" || kind == "TComboBox")
        return fail(error, "„" + cp1250::toUtf8(name) + "” przyjmuje liczbę");
    return fail(error, "„" + cp1250::toUtf8(name) + "” nie jest ustawieniem");
}

} // namespace

bool applySetting(TTavikPanelForm& form, const std::string& name, const std::string& value, std::string* error)
{
    return applyTo(form, form.control(name), name, value, error);
}

namespace {

// The controls the panel's rules hang on, in the order they must be set: each may change what
// the ones after it allow or show.
constexpr std::array<std::string_view, 9> kLeadingSettings { "CkZestawy", "CkPoziom", "RBCzasownik", "RBWyrazenia",
    "RBZdania", "UDNoElements", "UDPoziom", "EPoziomMaterial", "UDPoziomMaterial" };

std::string_view withoutModuleCode(std::string_view name)
{
    constexpr std::string_view code = "Tavik";
    return name.substr(0, code.size()) == code ? name.substr(code.size()) : name;
}

// Every control below the panel by component name, looked up many times in one restore.
using ControlIndex = std::unordered_map<std::string, TControl*>;

void indexInto(const TWinControl& container, ControlIndex& index)
{
    for (TControl* child : container.children()) {
        index.emplace(child->name(), child);
        if (child->isWindowed())
            indexInto(static_cast<const TWinControl&>(*child), index);
    }
}

ControlIndex indexOf(const TTavikPanelForm& form)
{
    ControlIndex index;
    indexInto(*form.Panel_Tavik, index);
    return index;
}

TControl* find(const ControlIndex& index, const std::string& name)
{
    auto found = index.find(name);
    if (found == index.end())
        found = index.find("Tavik" + name);
    return found == index.end() ? nullptr : found->second;
}

// The step of a setting in panel order: the leading ones by their place, then switches, then
// the rest.
int stepOf(const ControlIndex& index, const std::string& name)
{
    std::string_view bare = withoutModuleCode(name);
    auto leading = std::find(kLeadingSettings.begin(), kLeadingSettings.end(), bare);
    if (leading != kLeadingSettings.end())
        return int(leading - kLeadingSettings.begin());
    const TControl* control = find(index, name);
    const std::string kind = control ? control->className() : "";
    return int(kLeadingSettings.size()) + (kind == "TCheckBox" || kind == "TRadioButton" ? 0 : 1);
}

SettingList ordered(const ControlIndex& index, const SettingList& settings)
{
    std::vector<std::pair<int, size_t>> steps;
    for (size_t i = 0; i < settings.size(); ++i)
        steps.emplace_back(stepOf(index, settings[i].first), i);
    std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    SettingList result;
    for (const auto& [step, i] : steps)
        result.push_back(settings[i]);
    return result;
}

bool isSettable(const TControl& control, const TControl& panel)
{
    for (const TControl* c = &control; c && c != &panel; c = c->parent())
        if (!c->isVisible())
            return false;
    return control.isEnabledInTree();
}

// Whether an up-down is set rather than its edit: always when its edit is read-only, else while
// the edit's number lies in the up-down's range (the panel's own rules run on its clicks, such
// as keeping the level of each material kind); a number outside it can only be typed.
bool upDownHoldsNumber(const TUpDown& upDown)
{
    const TEdit* edit = upDown.associate();
    if (!edit || edit->readOnly())
        return true;
    std::optional<int> shown = tryStrToInt(edit->text());
    return shown && *shown >= upDown.min() && *shown <= upDown.max();
}

// The value readSettings gives for a control, or nullopt when a user cannot set it now.
std::optional<std::string> settableValue(const TControl& control, const TControl& panel)
{
    if (!isSettable(control, panel))
        return std::nullopt;
    const std::string kind = control.className();
    if (kind == "TEdit") {
        const auto& edit = static_cast<const TEdit&>(control);
        if (edit.readOnly() || (edit.upDown() && upDownHoldsNumber(*edit.upDown())))
            return std::nullopt;
        return edit.text();
    }
    if (kind == "TUpDown") {
        const auto& upDown = static_cast<const TUpDown&>(control);
        return upDownHoldsNumber(upDown) ? std::optional(std::to_string(upDown.position())) : std::nullopt;
    }
    if (kind == "TCheckBox")
        return std::string(static_cast<const TButtonControl&>(control).checked() ? "1" : "0");
    if (kind == "TRadioButton")
        return static_cast<const TButtonControl&>(control).checked() ? std::optional<std::string>("1") : std::nullopt;
    if (kind == "TComboBox")
        return std::to_string(static_cast<const TComboBox&>(control).itemIndex());
    return std::nullopt;
}

void readInto(const TWinControl& container, const TControl& panel, SettingList& list)
{
    for (const TControl* child : container.children()) {
        if (std::optional<std::string> value = settableValue(*child, panel))
            list.emplace_back(child->name(), *value);
        else if (child->isWindowed())
            readInto(static_cast<const TWinControl&>(*child), panel, list);
    }
}

std::string withoutAccelerator(const std::string& caption)
{
    std::string text;
    for (size_t i = 0; i < caption.size(); ++i)
        if (caption[i] != '&' || (i + 1 < caption.size() && caption[++i] == '&'))
            text += caption[i];
    return text;
}

// The label left of the control whose rows overlap its middle, nearest first; nullptr if none.
const TControl* rowLabel(const TControl& control)
{
    const TWinControl* parent = control.parent();
    if (!parent)
        return nullptr;
    const int middle = control.top() + control.height() / 2;
    const TControl* best = nullptr;
    for (const TControl* sibling : parent->children()) {
        if (sibling->className() != "TLabel" || sibling->left() >= control.left())
            continue;
        if (middle < sibling->top() - 4 || middle > sibling->top() + sibling->height() + 4)
            continue;
        if (!best || sibling->left() > best->left())
            best = sibling;
    }
    return best;
}

} // namespace

SettingList inPanelOrder(const TTavikPanelForm& form, const SettingList& settings)
{
    return ordered(indexOf(form), settings);
}

bool applySettings(TTavikPanelForm& form, const SettingList& settings, std::string* error)
{
    for (const auto& [name, value] : inPanelOrder(form, settings))
        if (!applySetting(form, name, value, error))
            return false;
    return true;
}

SettingList readSettings(const TTavikPanelForm& form)
{
    SettingList list;
    readInto(*form.Panel_Tavik, *form.Panel_Tavik, list);
    return list;
}

std::vector<std::string> restoreSettings(TTavikPanelForm& form, const SettingList& settings)
{
    struct Target {
        const std::string& name;
        const std::string& value;
        TControl* control;
    };
    const ControlIndex index = indexOf(form);
    const SettingList inOrder = ordered(index, settings);
    std::vector<Target> targets;
    for (const auto& [name, value] : inOrder)
        targets.push_back({ name, value, find(index, name) });
    auto shows
        = [&form](const Target& t) { return t.control && settableValue(*t.control, *form.Panel_Tavik) == t.value; };
    for (const Target& t : targets)
        applyTo(form, t.control, t.name, t.value, nullptr);
    // A later rule may have undone an earlier setting (a level moved by a change of kind): one
    // more round puts back what differs, and what still differs was refused.
    std::vector<std::string> refused;
    for (const Target& t : targets) {
        if (shows(t))
            continue;
        if (!applyTo(form, t.control, t.name, t.value, nullptr) || !shows(t))
            refused.push_back(t.name);
    }
    return refused;
}

std::string settingCaption(const TTavikPanelForm& form, const std::string& name)
{
    const TControl* control = form.control(name);
    if (!control)
        return std::string(withoutModuleCode(name));
    const std::string kind = control->className();
    if (kind == "TCheckBox" || kind == "TRadioButton")
        return cp1250::toUtf8(withoutAccelerator(control->caption()));
    if (const TControl* label = rowLabel(*control))
        return cp1250::toUtf8(withoutAccelerator(label->caption()));
    return std::string(withoutModuleCode(name));
}
