#include "widgets/Input.h"

#include "widgets/Button.h"
#include "widgets/ButtonControl.h"
#include "widgets/ComboBox.h"
#include "widgets/ComponentWatch.h"
#include "widgets/EventLoop.h"
#include "widgets/Form.h"
#include "widgets/Keys.h"
#include "widgets/Text.h"

#include "support/Cp1250.h"

namespace {

TControl* childAt(TWinControl& parent, int x, int y)
{
    TPoint origin = parent.clientOrigin();
    x -= origin.x;
    y -= origin.y;
    const auto& kids = parent.children();
    for (int pass = 0; pass < 2; ++pass) {
        bool windowed = pass == 0;
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            TControl* c = *it;
            if (c->isWindowed() != windowed || !c->isVisible() || !c->boundsRect().contains(x, y))
                continue;
            if (!windowed && !c->isEnabled())
                continue;
            if (auto* win = dynamic_cast<TWinControl*>(c))
                if (TControl* inner = childAt(*win, x - c->left(), y - c->top()))
                    return inner;
            return c;
        }
    }
    return nullptr;
}

TWinControl* keyTarget(TForm& form)
{
    TWinControl* active = form.activeControl();
    return active && active->canFocus() ? active : &form;
}

// The button pressed without the focus leaving the focused control: the control's check runs
// first, and a refusal (or a check that takes the button away) keeps the button from acting.
void clickAfterCheck(TForm& form, TButton& button)
{
    TComponentWatch alive(&button);
    if (form.validateActiveControl() && alive.alive())
        button.click();
}

void dialogKey(TForm& form, uint16_t key, TShiftState shift)
{
    if (key == vk::Tab && !(shift & (ssCtrl | ssAlt))) {
        form.selectNext(!(shift & ssShift));
    } else if (key == vk::Return) {
        if (TButton* b = form.defaultButton(); b && !dynamic_cast<TButton*>(form.activeControl()))
            clickAfterCheck(form, *b);
    } else if (key == vk::Escape) {
        if (TButton* b = form.cancelButton())
            clickAfterCheck(form, *b);
    }
}

// The character an accelerator key stands for: letters and digits as their ASCII codes, key
// codes 0x80..0xFF as the Windows-1250 letter of that code; 0 for any other key.
char acceleratorChar(uint16_t key)
{
    bool ascii = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
    return ascii || (key >= 0x80 && key <= 0xFF) ? char(key) : 0;
}

bool hasAccelerator(const TControl& c, unsigned char lower)
{
    char ch = text::acceleratorOf(c.caption());
    return ch && cp1250::toLower((unsigned char)ch) == lower;
}

// The first showing, enabled button, check box or radio button below the parent (in child
// order, depth first) whose caption has the accelerator.
TWinControl* acceleratorTarget(TWinControl& parent, unsigned char lower)
{
    for (TControl* c : parent.children()) {
        auto* win = dynamic_cast<TWinControl*>(c);
        if (!win || !win->isVisible() || !win->isEnabled())
            continue;
        bool candidate = dynamic_cast<TButton*>(win) || dynamic_cast<TButtonControl*>(win);
        if (candidate && hasAccelerator(*win, lower))
            return win;
        if (TWinControl* inner = acceleratorTarget(*win, lower))
            return inner;
    }
    return nullptr;
}

// Alt with a letter or digit activates the control whose caption marks it, as a click on it
// does; a check box or radio button takes the focus first. False when no control has it.
bool runAccelerator(TForm& form, uint16_t key, TShiftState shift)
{
    char ch = acceleratorChar(key);
    if (!(shift & ssAlt) || (shift & ssCtrl) || !ch)
        return false;
    TWinControl* target = acceleratorTarget(form, cp1250::toLower((unsigned char)ch));
    if (!target)
        return false;
    if (auto* button = dynamic_cast<TButton*>(target)) {
        clickAfterCheck(form, *button);
        return true;
    }
    if (dynamic_cast<TButtonControl*>(target) && target->canFocus()) {
        TComponentWatch alive(target);
        target->setFocus();
        if (!alive.alive())
            return true;
    }
    target->click();
    return true;
}

void deliverKey(uint16_t key, TShiftState shift, bool down)
{
    TForm* form = EventLoop::activeForm();
    if (!form)
        return;
    TWinControl* target = keyTarget(*form);
    if (down && form->droppedCombo() && target != form->droppedCombo())
        target = form->droppedCombo();
    // Handlers may free the target or even the form; nothing is touched after that.
    TComponentWatch formAlive(form), targetAlive(target);
    if (form->keyPreview() && target != form) {
        down ? form->TWinControl::keyDown(key, shift) : form->TWinControl::keyUp(key, shift);
        if (key == 0 || !formAlive.alive() || !targetAlive.alive())
            return;
    }
    if (down && runAccelerator(*form, key, shift))
        return;
    down ? target->keyDown(key, shift) : target->keyUp(key, shift);
    if (down && key != 0 && formAlive.alive())
        dialogKey(*form, key, shift);
}

bool isWithin(const TControl* c, const TControl* ancestor)
{
    for (; c; c = c->parent())
        if (c == ancestor)
            return true;
    return false;
}

} // namespace

namespace Input {

void keyDown(uint16_t key, TShiftState shift)
{
    EventLoop::safeCall([&] { deliverKey(key, shift, true); });
    // Backspace also arrives as a typed character, as on the platform, so edits delete with
    // it whichever way a backend reports it.
    if (key == vk::Back)
        typeText("\b");
}

void keyUp(uint16_t key, TShiftState shift)
{
    EventLoop::safeCall([&] { deliverKey(key, shift, false); });
}

void pressKey(uint16_t key, TShiftState shift)
{
    keyDown(key, shift);
    keyUp(key, shift);
}

void typeText(const std::string& text)
{
    for (char ch : text) {
        EventLoop::safeCall([ch] {
            TForm* form = EventLoop::activeForm();
            if (!form)
                return;
            char key = ch;
            TWinControl* target = keyTarget(*form);
            if (form->keyPreview() && target != form) {
                form->TWinControl::keyPress(key);
                if (key == 0)
                    return;
            }
            target->keyPress(key);
        });
    }
}

TControl* controlAt(TForm& form, int x, int y)
{
    TControl* c = childAt(form, x, y);
    return c ? c : &form;
}

void mouseDown(TForm& form, int x, int y, TMouseButton button, TShiftState shift)
{
    EventLoop::safeCall([&] {
        if (TComboBox* combo = form.droppedCombo()) {
            // A click while a list is open either picks from the list or only closes it.
            if (combo->listRect().contains(x, y))
                combo->listClicked({ x, y });
            else
                combo->setDroppedDown(false);
            return;
        }
        TControl* target = controlAt(form, x, y);
        if (!target->isEnabledInTree())
            return;
        form.setCaptureControl(target);
        TPoint local = target->screenToClient({ x, y });
        TComponentWatch alive(target);
        target->mouseDown(button, shift, local.x, local.y);
        if (!alive.alive())
            return;
        // A message the press brought up (a field's check refusing its value as the focus
        // left it) took the mouse: the press is over, and its release clicks nothing.
        if (form.captureControl() != target) {
            target->captureLost();
            return;
        }
        if ((shift & ssDouble) && button == TMouseButton::mbLeft)
            target->dblClick();
    });
}

void mouseUp(TForm& form, int x, int y, TMouseButton button, TShiftState shift)
{
    EventLoop::safeCall([&] {
        TControl* target = form.captureControl();
        if (!target)
            return;
        form.setCaptureControl(nullptr);
        TPoint local = target->screenToClient({ x, y });
        TComponentWatch alive(target);
        target->mouseUp(button, shift, local.x, local.y);
        if (!alive.alive())
            return;
        // The click counts when the button is released over the control it was pressed on.
        TControl* under = controlAt(form, x, y);
        if (button == TMouseButton::mbLeft && isWithin(under, target) && target->isEnabledInTree()
            && !dynamic_cast<TComboBox*>(target))
            target->click();
    });
}

void mouseMove(TForm& form, int x, int y, TShiftState shift)
{
    EventLoop::safeCall([&] {
        TControl* under = controlAt(form, x, y);
        form.setHoverControl(under);
        TControl* target = form.captureControl() ? form.captureControl() : under;
        TPoint local = target->screenToClient({ x, y });
        target->mouseMove(shift, local.x, local.y);
    });
}

void clickAt(TForm& form, int x, int y, TMouseButton button, TShiftState shift)
{
    mouseDown(form, x, y, button, shift);
    mouseUp(form, x, y, button, shift);
}

void doubleClickAt(TForm& form, int x, int y, TShiftState shift)
{
    clickAt(form, x, y, TMouseButton::mbLeft, shift);
    mouseDown(form, x, y, TMouseButton::mbLeft, shift | ssDouble);
    mouseUp(form, x, y, TMouseButton::mbLeft, shift | ssDouble);
}

void mouseWheel(TForm& form, int x, int y, int notches, TShiftState shift)
{
    EventLoop::safeCall([&] {
        if (notches == 0 || form.droppedCombo())
            return;
        for (TControl* c = controlAt(form, x, y); c; c = c->parent()) {
            if (!c->isEnabledInTree())
                continue;
            TPoint local = c->screenToClient({ x, y });
            TComponentWatch alive(c);
            if (c->mouseWheel(shift, notches, local.x, local.y) || !alive.alive())
                return;
        }
    });
}

bool wheel(TControl& control, int notches, TShiftState shift)
{
    TForm* form = control.parentForm();
    if (!form || !control.isShowing())
        return false;
    TPoint centre = control.clientToForm({ control.width() / 2, control.height() / 2 });
    mouseWheel(*form, centre.x, centre.y, notches, shift);
    return true;
}

bool click(TControl& control, TMouseButton button, TShiftState shift)
{
    TForm* form = control.parentForm();
    if (!form || !control.isShowing())
        return false;
    TPoint centre = control.clientToForm({ control.width() / 2, control.height() / 2 });
    clickAt(*form, centre.x, centre.y, button, shift);
    return true;
}

bool hover(TControl& control)
{
    TForm* form = control.parentForm();
    if (!form || !control.isShowing())
        return false;
    TPoint centre = control.clientToForm({ control.width() / 2, control.height() / 2 });
    mouseMove(*form, centre.x, centre.y);
    form->showHintFor(form->hoverControl());
    return true;
}

void focus(TWinControl& control)
{
    EventLoop::safeCall([&] { control.setFocus(); });
}

} // namespace Input
