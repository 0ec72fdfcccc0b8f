#pragma once

#include <functional>

#include "widgets/WinControl.h"

class TButton;
class TComboBox;

// A top-level window. Its bounds are the window (the window manager draws any frame outside
// it); a border width keeps children that many pixels from the edges.
//
// showModal() shows the form and runs a nested event loop until a modal result is set (or
// the form is closed or hidden), then hides it and returns the result. close() from inside a
// handler asks the loop to end; the close handler runs once, when the form actually closes.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    TFormBorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(TFormBorderStyle style) { m_borderStyle = style; }
    TPosition position() const { return m_position; }
    void setPosition(TPosition position);
    TWindowState windowState() const { return m_windowState; }
    void setWindowState(TWindowState state);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on) { m_keyPreview = on; }

    TRect clientRect() const override;
    TPoint clientOrigin() const override { return { m_borderWidth, m_borderWidth }; }
    void setClientWidth(int width) override { setWidth(width + 2 * m_borderWidth); }
    void setClientHeight(int height) override { setHeight(height + 2 * m_borderWidth); }

    TModalResult modalResult() const { return m_modalResult; }
    void setModalResult(TModalResult result) { m_modalResult = result; }
    bool isModal() const { return m_modal; }
    TModalResult showModal();
    void close();
    // Frees the form once the event loop has finished with the current event.
    void release();

    TWinControl* activeControl() const { return m_activeControl; }
    void setActiveControl(TWinControl* control);
    // The focusable control after (or before) the given one in tab order, wrapping; nullptr if none.
    TWinControl* findNextControl(TWinControl* current, bool forward) const;
    void selectNext(bool forward);
    // The focused control's check (TWinControl::validate); true without a focused control.
    bool validateActiveControl();
    TButton* defaultButton() const;
    TButton* cancelButton() const;

    // A drop-down list that is open on this form, drawn above everything; the combo box sets it.
    TComboBox* droppedCombo() const { return m_droppedCombo; }
    void setDroppedCombo(TComboBox* combo);
    // The control holding the mouse between a press and its release.
    TControl* captureControl() const { return m_capture; }
    void setCaptureControl(TControl* control) { m_capture = control; }

    // The control under the mouse, and the one whose hint (tooltip) is shown; the backend
    // shows the hint after the mouse rests, the renderer draws it above everything.
    TControl* hoverControl() const { return m_hover; }
    void setHoverControl(TControl* control);
    TControl* hintControl() const { return m_hintControl; }
    void showHintFor(TControl* control); // nullptr hides it; a control without a shown hint is ignored
    TRect hintRect() const;              // in form coordinates; empty when no hint shows

    // A control of this form is hidden, disabled or going away: links to it are dropped.
    void controlHidden(TControl* control);

    TNotifyEvent onShow;
    TNotifyEvent onHide;
    TNotifyEvent onActivate;
    TCloseEvent onClose;
    TCloseQueryEvent onCloseQuery;
    std::function<void()> onQuitRequest; // the program is asked to end (a signal); the loops end next

    void paint() override;

protected:
    void visibleChanged() override;

private:
    bool closeModal();
    void applyPlacement();
    void applyAutoSize();
    void chooseFirstFocus();

    TFormBorderStyle m_borderStyle = TFormBorderStyle::bsSizeable;
    TPosition m_position = TPosition::poDesigned;
    TWindowState m_windowState = TWindowState::wsNormal;
    int m_borderWidth = 0;
    bool m_autoSize = false;
    bool m_keyPreview = false;
    bool m_modal = false;
    TModalResult m_modalResult = mrNone;
    TWinControl* m_activeControl = nullptr;
    bool m_changingFocus = false;
    TComboBox* m_droppedCombo = nullptr;
    TControl* m_capture = nullptr;
    TControl* m_hover = nullptr;
    TControl* m_hintControl = nullptr;
};
