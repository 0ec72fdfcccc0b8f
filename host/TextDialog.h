#pragma once

#include "widgets/Widgets.h"

#include <functional>
#include <string>

// A small modal window that asks for a text: one line (a patient's name) or several (a note).
// A prompt, a field, "OK" (Enter; Ctrl+Enter in a field of several lines, where Enter breaks
// the line) and "Anuluj" (Esc). The accept handler checks the text (UTF-8) and returns "" to
// close, or a message that is shown while the window stays open for a correction.
class TextDialog : public TForm {
public:
    enum class Lines { one, several };
    TextDialog(TComponent* owner, const std::string& utf8Title, const std::string& utf8Prompt,
        const std::string& utf8Text, Lines lines = Lines::one);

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
