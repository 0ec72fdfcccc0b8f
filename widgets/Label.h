#pragma once

#include "widgets/Control.h"

// A text label. With autoSize (the default) its size follows the caption and the font at
// once, keeping the left edge (the right edge for right-justified text). The caption is
// aligned horizontally by alignment and vertically by layout inside the label; a transparent
// label paints only its text. "\n" breaks lines; wordWrap breaks long lines at blanks.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    TAlignment alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);
    TTextLayout layout() const { return m_layout; }
    void setLayout(TTextLayout layout);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool on);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    bool showAccelChar() const { return m_showAccelChar; }
    void setShowAccelChar(bool on);

    void paint() override;
    void setBounds(int left, int top, int width, int height) override;

protected:
    void textChanged() override { adjustBounds(); }
    void fontChanged() override { adjustBounds(); }
    std::string shownText() const;
    std::vector<std::string> layoutLines(const TFont& font, int width) const;
    void adjustBounds();

private:
    bool m_autoSize = true;
    TAlignment m_alignment = TAlignment::taLeftJustify;
    TTextLayout m_layout = TTextLayout::tlTop;
    bool m_transparent = false;
    bool m_wordWrap = false;
    bool m_showAccelChar = true;
    bool m_adjusting = false;
};
