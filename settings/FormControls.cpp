/*
 * Answers the engine's questions about settings by looking the control up anew on each call, so no
 * control pointer is kept between calls. A name that leads to no control of the fitting class
 * yields a neutral result when read and does nothing when written.
 */
#include "settings/FormControls.h"

#include "widgets/ButtonControl.h"
#include "widgets/ComboBox.h"
#include "widgets/Edit.h"
#include "widgets/Form.h"
#include "widgets/MessageDialog.h"
#include "widgets/UpDown.h"

FormControls::FormControls(const TComponent& form, std::string prefix, Capture capture)
    : m_form(form)
    , m_prefix(std::move(prefix))
    , m_capture(std::move(capture))
{
}

template <class T> T* FormControls::find(std::string_view name) const
{
    // The cast gives nullptr both for a missing component and for one of another class, so callers
    // need a single test. With the prefix "Tavik", "EPoziom" is looked up as "TavikEPoziom".
    return dynamic_cast<T*>(m_form.findComponent(m_prefix + std::string(name)));
}

std::optional<std::string> FormControls::text(std::string_view name) const
{
    if (const TEdit* edit = find<TEdit>(name))
        return edit->text();
    return std::nullopt;
}

bool FormControls::isChecked(std::string_view name) const
{
    const TButtonControl* button = find<TButtonControl>(name);
    return button && button->checked();
}

int32_t FormControls::itemIndex(std::string_view name) const
{
    const TComboBox* list = find<TComboBox>(name);
    // -1 stands for a missing list as well as for whatever the list itself reports as -1.
    return list ? list->itemIndex() : -1;
}

int32_t FormControls::position(std::string_view name) const
{
    const TUpDown* upDown = find<TUpDown>(name);
    return upDown ? upDown->position() : 0;
}

void FormControls::setText(std::string_view name, const std::string& text)
{
    if (TEdit* edit = find<TEdit>(name))
        edit->setText(text);
}

void FormControls::setPosition(std::string_view name, int32_t position)
{
    if (TUpDown* upDown = find<TUpDown>(name))
        upDown->setPosition(position);
}

void FormControls::selectItem(std::string_view name, int32_t index)
{
    if (TComboBox* list = find<TComboBox>(name))
        list->setItemIndex(index);
}

void FormControls::capture(LPAR& list) const
{
    list.Clear();
    // Calling an empty std::function throws; without a capture the caller gets an empty list.
    if (m_capture)
        m_capture(list);
}

void FormControls::showMessage(const std::string& text)
{
    ::showMessage(text);
}

bool FormControls::checkFocusedField()
{
    // The panel may sit on a form of the host: the focus is on the form that shows its fields.
    const TEdit* field = find<TEdit>("EPoziom");
    TForm* form = field ? field->parentForm() : nullptr;
    // The walk follows owners, not parents, so a field shown on another form still leads back to
    // m_form. When the focus lies elsewhere, or there is no form, nothing is validated and the
    // result is true.
    for (TComponent* c = form ? form->activeControl() : nullptr; c; c = c->owner()) {
        if (c == &m_form)
            return form->validateActiveControl();
    }
    return true;
}
