#pragma once

#include "widgets/Label.h"

#include <string>

// A label that can draw one run of words of its caption in bold while the rest stays in the
// normal style, the whole line centred. The exercise screen shows the verb of the target inside
// its expression or sentence this way; labels never given a run paint like plain labels.
//
// The highlight is kept as two texts: the masked text (the caption with "..." where the bold
// run stands) and the full text. While the caption equals the full text, the part of it that
// the "..." stands for is drawn bold. A linked control fills the "..." with its own caption.
class TCleverLabel : public TLabel {
public:
    explicit TCleverLabel(TComponent* owner);
    ~TCleverLabel() override;

    // Words first .. first+count-1 of the current caption (0-based, split at blanks) are drawn
    // bold from now on; the caption becomes the caption without leading and trailing blanks.
    void HighlightWords(int first, int count);
    void SetMaskedText(const std::string& text) { m_maskedText = text; }
    void SetFullText(const std::string& text) { m_fullText = text; }
    // 1 shows the masked text, 2 the full text; any other value keeps the caption.
    void ShowStoredText(int which);
    // The caption becomes the masked text with every "..." replaced by the control's caption.
    void LinkControl(TControl* control);

    const std::string& maskedText() const { return m_maskedText; }
    const std::string& fullText() const { return m_fullText; }
    TControl* linkedControl() const { return m_linkedControl; }
    int boldLeft() const { return m_boldLeft; }   // pixels from the left edge, at the last paint
    int boldRight() const { return m_boldRight; } // where the bold run ended, at the last paint

    void paint() override;

protected:
    void notification(TComponent* destroyed) override;

private:
    void drawHighlighted(const std::string& full, const std::string& masked);
    void setLinked(TControl* control);

    std::string m_maskedText;
    std::string m_fullText;
    TControl* m_linkedControl = nullptr;
    int m_boldLeft = 0;
    int m_boldRight = 0;
};
