#pragma once

#include "widgets/Widgets.h"

#include <functional>
#include <string>

// A small modal window that asks for one line of text (a patient's name, a note): a prompt, a
// field, "OK" (Enter) and "Anuluj" (Esc). The accept handler checks the text (UTF-8) and
// returns "" to close, or a message that is shown while the window stays open for a correction.
class TextDialog : public TForm {
public:
    TextDialog(
        TComponent* owner, const std::string& utf8Title, const std::string& utf8Prompt, const std::string& utf8Text);

    TEdit* field() const { return m_field; }
    TButton* okButton() const { return m_ok; }
    std::string text() const; // UTF-8

    std::function<std::string(const std::string& utf8Text)> onAccept;

    // Shows the window until the text is accepted (true) or the therapist cancels (false).
    bool ask();

private:
    TEdit* m_field = nullptr;
    TButton* m_ok = nullptr;
};
