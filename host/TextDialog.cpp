/*
 * Builds a prompt, a field and two buttons from top to bottom, each placed by the height of what
 * is above it, and runs them as a modal window. ask() returns true only for mrOk, which the OK
 * button's handler sets once onAccept has no objection.
 */
#include "host/TextDialog.h"

#include "host/ControlParts.h"
#include "host/LexoriaTexts.h"
#include "support/Cp1250.h"

using namespace parts;

TextDialog::TextDialog(TComponent* owner, const std::string& utf8Title, const std::string& utf8Prompt,
    const std::string& utf8Text, Lines lines)
    : TForm(owner)
{
    constexpr int kWidth = 460;
    constexpr int kFieldTop = kMargin + 24;
    setCaption(cp1250::fromUtf8(utf8Title));
    setBorderStyle(TFormBorderStyle::bsDialog);
    setPosition(TPosition::poScreenCenter);
    setBodyFont(*this);
    setClientWidth(kWidth);
    label(*this, utf8Prompt, kMargin, kMargin);
    if (lines == Lines::several) {
        // The memo is held through the same TEdit pointer as the single-line field, so the code
        // after this treats both alike.
        m_field = new TMemo(this);
        m_field->setParent(this);
        m_field->setBoundsRect(Bounds(kMargin, kFieldTop, kWidth - 2 * kMargin, 5 * kRowHeight));
    } else
        m_field = edit(*this, Bounds(kMargin, kFieldTop, kWidth - 2 * kMargin, kRowHeight));
    m_field->setText(cp1250::fromUtf8(utf8Text));
    int buttonsTop = m_field->top() + m_field->height() + kMargin;
    if (lines == Lines::several) {
        TLabel* keys = label(*this, lextext::kSeveralLinesKeys, kMargin, m_field->top() + m_field->height() + kGap);
        TFont grey = keys->font();
        grey.setColor(clGrayText);
        keys->setFont(grey);
        // The key hint pushes the buttons down; the client height below is computed from this.
        buttonsTop = keys->top() + keys->height() + kMargin;
    }
    setClientHeight(buttonsTop + kButtonHeight + kMargin + kGap);
    // Created before "OK", which is placed from its left edge.
    TButton* cancel = button(*this, lextext::kCancel, Bounds(kWidth - kMargin - 120, buttonsTop, 120, kButtonHeight));
    cancel->setCancel(true);
    cancel->setModalResult(mrCancel);
    m_ok = button(*this, lextext::kOk, Bounds(cancel->left() - kGap - 120, buttonsTop, 120, kButtonHeight));
    m_ok->setDefault(true);
    // Unlike "Anuluj", this button gets no fixed modal result, because that would close the window
    // before the text is checked. Without an onAccept handler every text is accepted, an empty one
    // too.
    m_ok->onClick = [this](TObject*) {
        std::string problem = onAccept ? onAccept(text()) : std::string();
        if (problem.empty()) {
            setModalResult(mrOk);
            return;
        }
        parts::message(problem, TMsgDlgType::mtWarning, mbOK);
        // No modal result was set, so ask() goes on waiting and the typed text stays in the field.
        m_field->setFocus();
    };
    setActiveControl(m_field);
}

std::string TextDialog::text() const
{
    return cp1250::toUtf8(m_field->text());
}

bool TextDialog::ask()
{
    return showModal() == mrOk;
}
