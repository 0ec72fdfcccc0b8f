#pragma once

#include "widgets/WinControl.h"

class TUpDown;

// A one-line text field. Typing inserts at the caret (replacing the selection); Backspace,
// Delete, Left, Right, Home and End edit and move as usual; a read-only edit only moves.
// Taking the focus or Ctrl+A selects the whole text, a double click the word under the pointer.
// With an up-down attached, Up and Down step it.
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

    int selStart() const { return m_selStart; }
    int selLength() const { return m_selLength; }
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
    void dblClick() override;
    void paint() override;

protected:
    // A key of a subclass's own, offered after the key handler and before the one-line keys;
    // true when it was taken.
    virtual bool ownKey(uint16_t /*key*/, TShiftState /*shift*/) { return false; }
    void replaceSelection(const std::string& inserted);
    void moveCaret(int position, bool extend);
    int caret() const { return m_selStart + m_selLength; }
    int borderSize() const;

private:
    friend class TUpDown;

    bool m_readOnly = false;
    int m_maxLength = 0;
    bool m_ctl3D = true;
    TControlBorder m_borderStyle = TControlBorder::bsSingle;
    int m_selStart = 0;
    int m_selLength = 0;
    TUpDown* m_upDown = nullptr;
};
