#pragma once

#include "widgets/Control.h"

#include <string>
#include <vector>

// A control that holds children, takes the keyboard focus and gets key events.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    int controlCount() const { return int(m_children.size()); }
    TControl* controls(int index) const { return m_children.at(size_t(index)); }
    const std::vector<TControl*>& children() const { return m_children; }
    // The child (any depth) of that name, or nullptr.
    TControl* findChild(const std::string& name) const;
    // A new child control of type T placed at bounds, named name when one is given, and owned
    // (freed) by owner, or by this control when owner is null.
    template <class T> T* add(const TRect& bounds, const std::string& name = {}, TComponent* owner = nullptr)
    {
        auto* control = new T(owner ? owner : this);
        if (!name.empty())
            control->setName(name);
        control->setParent(this);
        control->setBoundsRect(bounds);
        return control;
    }

    bool isWindowed() const override { return true; }
    bool tabStop() const { return m_tabStop; }
    void setTabStop(bool on) { m_tabStop = on; }
    int tabOrder() const;
    void setTabOrder(int order);
    const std::vector<TWinControl*>& tabList() const { return m_tabList; }

    virtual bool canFocus() const; // showing and enabled
    void setFocus();               // no effect when the control cannot take the focus
    bool focused() const;

    // Lays out the aligned children again (called when the client area changes).
    void realign();
    // The area aligned children share; panels take their bevels off it.
    virtual TRect alignRect() const { return clientRect(); }

    TNotifyEvent onEnter;
    TNotifyEvent onExit;
    // The check of what the control holds, run when an action would use it while the focus
    // stays here (the form's default or cancel button, an accelerator): false stops the action.
    TValidateEvent onValidate;
    TKeyEvent onKeyDown;
    TKeyEvent onKeyUp;
    TKeyPressEvent onKeyPress;

    // Key input as delivered by the event dispatcher; the base fires the handlers.
    virtual void keyDown(uint16_t& key, TShiftState shift);
    virtual void keyUp(uint16_t& key, TShiftState shift);
    virtual void keyPress(char& key);
    // Focus changes, called by the form.
    virtual void doEnter();
    virtual void doExit();
    // Runs onValidate; true without one.
    bool validate();

    void paint() override; // fills the client area with the colour

protected:
    void resized() override;

private:
    friend class TControl;
    void insertChild(TControl* child);
    void removeChild(TControl* child);

    std::vector<TControl*> m_children;
    std::vector<TWinControl*> m_tabList;
    bool m_tabStop = false;
};
