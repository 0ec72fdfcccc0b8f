#pragma once

#include "widgets/WinControl.h"

#include <algorithm>

class TUpDown;

// A one-line text field. Typing inserts at the caret (replacing the selection); Backspace,
// Delete, Left, Right, Home and End edit and move as usual; a read-only edit only moves.
// Shift with a moving key or a click, or a drag, selects from where the selection started to
// where the caret goes. Taking the focus or Ctrl+A selects the whole text, a double click the
// word under the pointer. A text longer than the field scrolls sideways so that the caret
// stays in view, just as far as it has to. With an up-down attached, Up and Down step it.
// ctl3D off draws a flat one-pixel border; borderStyle bsNone draws none. Default 121 x 21.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);
    ~TEdit() override;

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool on) { m_readOnly = on; }
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }
    bool ctl3D() const { return m_ctl3D; }
    void setCtl3D(bool on);
    TControlBorder borderStyle() const { return m_borderStyle; }
    void setBorderStyle(TControlBorder style);

    // The selection is selLength characters from selStart, whichever way it was made; the
    // caret is at one of its ends (at selStart when it was extended to the left).
    int selStart() const { return m_selStart; }
    int selLength() const { return m_selLength; }
    int caret() const { return m_caretAtStart ? m_selStart : m_selStart + m_selLength; }
    // How many pixels of the text's start are scrolled out of view on the left.
    int scrollX() const { return m_scrollX; }
    void setSelStart(int position);
    void setSelLength(int length);
    void selectAll();
    std::string selText() const;

    TNotifyEvent onChange;

    // The up-down attached to this edit, set by the up-down.
    TUpDown* upDown() const { return m_upDown; }

    void setText(const std::string& text) override;
    void keyDown(uint16_t& key, TShiftState shift) override;
    void keyPress(char& key) override;
    void doEnter() override;
    void mouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void mouseMove(TShiftState shift, int x, int y) override;
    void mouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void dblClick() override;
    void paint() override;

protected:
    // A key of a subclass's own, offered after the key handler and before the one-line keys;
    // true when it was taken.
    virtual bool ownKey(uint16_t /*key*/, TShiftState /*shift*/) { return false; }
    void replaceSelection(const std::string& inserted);
    // Puts the caret there; extend keeps the other end of the selection where it was.
    void moveCaret(int position, bool extend);
    int borderSize() const;
    // The caret position nearest to the point (x, y) of the field.
    virtual int positionAt(int x, int y) const;
    // Scrolls the text so that the caret shows.
    virtual void scrollToCaret();
    void resized() override;
    void fontChanged() override;

private:
    friend class TUpDown;

    // The text's origin is one pixel in, where it has always been drawn (the first letter's
    // bearing keeps it off the border); the caret keeps a pixel clear of the border on the right.
    static constexpr int textLeft = 1;
    int textRoom() const { return std::max(1, width() - borderSize() - 2 - textLeft); }
    int widthOf(int length) const; // of the text's first length characters

    bool m_readOnly = false;
    int m_maxLength = 0;
    bool m_ctl3D = true;
    TControlBorder m_borderStyle = TControlBorder::bsSingle;
    int m_selStart = 0;
    int m_selLength = 0;
    bool m_caretAtStart = false;
    int m_scrollX = 0;
    bool m_dragging = false; // the left button went down here and is still down
    TUpDown* m_upDown = nullptr;
};
