/*
 * Asks for a tempo with a modal dialog of three radio buttons. AskTempo lets build fill a
 * TempoDialog, marks the current choice, waits in showModal and turns the index of the marked
 * button into 1, 2 or 3. The result has to be worked out before the parts are deleted, because it
 * is read from the buttons themselves.
 */
#include "controlbar/AskTempo.h"

#include "controlbar/BarTexts.h"

#include "widgets/Button.h"
#include "widgets/Form.h"
#include "widgets/GroupBox.h"
#include "widgets/Label.h"
#include "widgets/RadioButton.h"

#include <array>
#include <memory>

namespace {

// The dialog and its parts, freed part by part after it closed.
struct TempoDialog {
    std::unique_ptr<TForm> form; // held here too, so it goes even when its loop ends by an exception
    TLabel* prompt = nullptr;
    TGroupBox* group = nullptr;
    std::array<TRadioButton*, 3> choices {};
    TButton* ok = nullptr;
};

void build(TempoDialog& d, TComponent* owner)
{
    d.form.reset(new TForm(owner));
    TForm* form = d.form.get();
    form->setBounds(0, 0, 200, 185);
    form->setPosition(TPosition::poScreenCenter);
    form->setCaption("Przyspieszenie");
    form->setBorderStyle(TFormBorderStyle::bsDialog);
    d.prompt = new TLabel(form);
    d.prompt->setAutoSize(false);
    d.prompt->setParent(form);
    d.prompt->setBounds(8, 8, 177, 20);
    d.prompt->setCaption(barText(BarText::TempoPrompt));
    d.group = form->add<TGroupBox>(Bounds(8, 28, form->width() - 3 * 8, 85));
    d.group->setCaption("Tempo");
    // At the default size of a radio button.
    const std::array<BarText, 3> captions { BarText::TempoSlow, BarText::TempoNormal, BarText::TempoFast };
    for (size_t i = 0; i < d.choices.size(); ++i) {
        TRadioButton* choice = d.choices[i] = new TRadioButton(form);
        choice->setParent(d.group);
        choice->setLeft(28);
        // The rows are 20 pixels apart, at 18, 38 and 58 inside the group.
        choice->setTop(18 + 20 * int(i));
        choice->setCaption(barText(captions[i]));
    }
    d.ok = form->add<TButton>(Bounds(100, 120, 82, 30));
    d.ok->setCaption("OK");
    d.ok->setDefault(true);
    // The modal result closes the dialog. AskTempo ignores what showModal returns, so mrCancel
    // does not discard the marked choice.
    d.ok->setModalResult(mrCancel);
}

} // namespace

int32_t AskTempo(TComponent* owner, int32_t currentTempo)
{
    TempoDialog d;
    build(d, owner);
    // Outside 1..3 nothing is marked, and the index below stays within the array.
    if (currentTempo >= 1 && currentTempo <= 3)
        d.choices[size_t(currentTempo - 1)]->setChecked(true);
    d.form->showModal();

    int32_t result = 0;
    for (size_t i = 0; i < d.choices.size() && result == 0; ++i)
        if (d.choices[i]->checked())
            result = int32_t(i + 1);

    // The parts go first, while the form they were created with still exists.
    delete d.prompt;
    for (TRadioButton* choice : d.choices)
        delete choice;
    delete d.group;
    delete d.ok;
    d.form.reset();
    return result;
}
