#pragma once

#include "widgets/Edit.h"

#include <vector>

// A text field of several lines; the text keeps "\n" between them. Enter breaks the line
// (Ctrl+Enter, and Enter in a read-only memo, are left to the window, so a dialog's default
// button still answers them); long lines wrap at blanks to the field's width. Up and Down
// move the caret a line (keeping to where it was across shorter lines), Home and End to the
// ends of its line, Ctrl+Home and Ctrl+End to the ends of the text. The lines scroll to keep
// the caret in view. Taking the focus puts the caret at the end. Everything else edits as in
// a one-line field.
class TMemo : public TEdit {
public:
    explicit TMemo(TComponent* owner);

    // A line as shown: where it starts in the text and how many characters it shows.
    struct Line {
        int start = 0;
        int length = 0;
        bool operator==(const Line&) const = default;
    };
    std::vector<Line> lines() const; // at the current width and font
    int lineOf(int position) const;  // the shown line holding a caret at that position
    int topLine() const { return m_topLine; }
    int visibleLines() const;

    void doEnter() override;
    void keyPress(char& key) override;
    void mouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void paint() override;

protected:
    bool ownKey(uint16_t key, TShiftState shift) override;
    int positionAt(int x, int y) const override;
    void scrollToCaret() override;

private:
    int textLeft() const { return borderSize() + 2; }
    int textTop() const { return borderSize() + 2; }
    int lineHeight() const;
    // The position in that line nearest to x (pixels from the text's left edge).
    int positionInLine(const std::vector<Line>& shown, int line, int x) const;
    int xOf(const Line& line, int position) const;

    int m_topLine = 0;
    int m_wantedX = -1; // where Up and Down keep the caret while they are pressed in a row
};
