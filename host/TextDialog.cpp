#include "host/TextDialog.h"

#include "host/ControlParts.h"
#include "host/LexoriaTexts.h"
#include "support/Cp1250.h"

using namespace parts;

TextDialog::TextDialog(
    TComponent* owner, const std::string& utf8Title, const std::string& utf8Prompt, const std::string& utf8Text)
    : TForm(owner)
{
    setCaption(cp1250::fromUtf8(utf8Title));
    setBorderStyle(TFormBorderStyle::bsDialog);
    setPosition(TPosition::poScreenCenter);
    setBodyFont(*this);
    setClientWidth(460);
    setClientHeight(kMargin * 3 + 24 + kRowHeight + kButtonHeight + kGap);
    label(*this, utf8Prompt, kMargin, kMargin);
    m_field = edit(*this, Bounds(kMargin, kMargin + 24, 460 - 2 * kMargin, kRowHeight));
    m_field->setText(cp1250::fromUtf8(utf8Text));
    const int buttonsTop = m_field->top() + m_field->height() + kMargin;
    TButton* cancel = button(*this, lextext::kCancel, Bounds(460 - kMargin - 120, buttonsTop, 120, kButtonHeight));
    cancel->setCancel(true);
    cancel->setModalResult(mrCancel);
    m_ok = button(*this, lextext::kOk, Bounds(cancel->left() - kGap - 120, buttonsTop, 120, kButtonHeight));
    m_ok->setDefault(true);
    m_ok->onClick = [this](TObject*) {
        std::string problem = onAccept ? onAccept(text()) : std::string();
        if (problem.empty()) {
            setModalResult(mrOk);
            return;
        }
        parts::message(problem, TMsgDlgType::mtWarning, mbOK);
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
