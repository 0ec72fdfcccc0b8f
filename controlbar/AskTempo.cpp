#include "AskTempo.h"

#include "Button.h"
#include "Form.h"
#include "GroupBox.h"
#include "Label.h"
#include "RadioButton.h"

#include <array>
#include <memory>

namespace {

template <class T> T* make(TComponent* owner, TWinControl* parent, int left, int top)
{
    auto* control = new T(owner);
    control->setParent(parent);
    control->setLeft(left);
    control->setTop(top);
    return control;
}

} // namespace

int32_t AskTempo(TComponent* owner, int32_t currentTempo)
{
    // Held here too, so that the dialog goes away even when its loop ends by an exception.
    std::unique_ptr<TForm> dialog(new TForm(owner));
    TForm* form = dialog.get();
    form->setBounds(0, 0, 200, 185);
    form->setPosition(TPosition::poScreenCenter);
    form->setCaption("Przyspieszenie");
    form->setBorderStyle(TFormBorderStyle::bsDialog);

    auto* prompt = make<TLabel>(form, form, 8, 8);
    prompt->setAutoSize(false);
    prompt->setBounds(8, 8, 177, 20);
    prompt->setCaption("Okre\x9Cl tempo zadania:"); // "Określ tempo zadania:"

    auto* group = make<TGroupBox>(form, form, 8, 28);
    group->setBounds(8, 28, form->width() - 3 * 8, 85);
    group->setCaption("Tempo");

    // "wolne (domyślne)", "normalne", "szybkie"
    const std::array<const char*, 3> captions { "wolne (domy\x9Clne)", "normalne", "szybkie" };
    std::array<TRadioButton*, 3> choices {};
    for (size_t i = 0; i < choices.size(); ++i) {
        choices[i] = make<TRadioButton>(form, group, 28, 18 + 20 * int(i));
        choices[i]->setCaption(captions[i]);
    }

    auto* ok = make<TButton>(form, form, 100, 120);
    ok->setBounds(100, 120, 82, 30);
    ok->setCaption("OK");
    ok->setDefault(true);
    ok->setModalResult(mrCancel);

    if (currentTempo >= 1 && currentTempo <= 3)
        choices[size_t(currentTempo - 1)]->setChecked(true);
    form->showModal();

    int32_t result = 0;
    for (size_t i = 0; i < choices.size() && result == 0; ++i)
        if (choices[i]->checked())
            result = int32_t(i + 1);

    delete prompt;
    for (TRadioButton* choice : choices)
        delete choice;
    delete group;
    delete ok;
    dialog.reset();
    return result;
}
