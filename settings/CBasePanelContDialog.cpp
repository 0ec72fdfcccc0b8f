// The dialog frame of the base settings form, the run-time names of its controls, the panel
// font size and the checks of the number fields.
#include "settings/CBasePanelCont.h"

#include "settings/SettingsValidation.h"

void CBasePanelCont::PrefixNames(TWinControl& container, const std::string& prefix)
{
    for (TControl* child : container.children()) {
        std::string name = child->name();
        if (name.empty())
            name = std::to_string(nameCounter++);
        child->setName(prefix + name);
        const std::string kind = child->className();
        if (kind == "TPanel" || kind == "TGroupBox")
            PrefixNames(static_cast<TWinControl&>(*child), prefix);
    }
}

void CBasePanelCont::MakeDialog(TPanel* host, TForm* form)
{
    if (!host || !form)
        return;
    form->setAutoSize(false);
    form->setBorderStyle(TFormBorderStyle::bsDialog);
    form->setPosition(TPosition::poScreenCenter);
    form->setBorderWidth(8);
    form->setColor(clBtnFace);
    delete m_applyButton;
    delete m_cancelButton;
    auto button = [&](const char* caption, int left, TModalResult result) {
        auto* b = new TButton(form);
        b->setParent(form);
        b->setCaption(caption);
        b->setBounds(left, host->top() + host->height() + 8, 80, 25);
        b->setModalResult(result);
        b->font().setName("MS Sans Serif");
        b->font().setSize(8);
        b->show();
        return b;
    };
    m_applyButton = button("&Zastosuj", host->left() + host->width() - 80, mrOk);
    m_applyButton->setDefault(true);
    m_cancelButton = button("&Anuluj", m_applyButton->left() - 80 - 8, mrCancel);
    m_cancelButton->setCancel(true);
    form->setAutoSize(true);
    host->setBevelInner(TBevelCut::bvLowered);
    host->setBevelOuter(TBevelCut::bvNone);
}

int32_t CBasePanelCont::PanelFontSize()
{
    return Screen().pixelsPerInch() > 96 ? 7 : 9;
}

void CBasePanelCont::attachChecks(TEdit& edit, TUpDown& range, std::function<void()> accepted, const char* fallback)
{
    TEdit* field = &edit;
    TUpDown* upDown = &range;
    if (!fallback) {
        edit.onEnter = [this, field](TObject*) {
            if (!field->readOnly())
                enteredText = validation::trimmed(field->text());
        };
    }
    // The same check when the focus leaves the field and when an action would use it while the
    // focus stays (Enter, an accelerator): a refused text is replaced and stops that action.
    auto check = [this, field, upDown, accepted = std::move(accepted), fallback]() {
        if (field->readOnly())
            return true;
        if (!validation::checkNumberField(*field, *upDown)) {
            field->setText(fallback ? std::string(fallback) : enteredText);
            return false;
        }
        if (accepted)
            accepted();
        return true;
    };
    edit.onExit = [check](TObject*) { check(); };
    edit.onValidate = [check](TObject*) { return check(); };
}
