/*
 * Drives a top-level form through showing, modal running, closing and focus changes. Visibility is
 * the hub: visibleChanged() settles the bounds, then tells the event loop and the backend, then
 * runs the handlers. A modal run shows the form and lets the event loop poll closeModal() until it
 * agrees to end. The focus, hover, hint, capture and drop-down links are plain pointers that own
 * nothing, and controlHidden() clears those that lead into a control that goes away.
 */
#include "widgets/Form.h"

#include "widgets/Backend.h"
#include "widgets/Button.h"
#include "widgets/ComboBox.h"
#include "widgets/EventLoop.h"
#include "widgets/RadioButton.h"
#include "widgets/Screen.h"
#include "widgets/Text.h"

#include <algorithm>

namespace {

// A control counts as within itself, and a null control is within nothing.
bool isWithin(const TControl* control, const TControl* ancestor)
{
    for (const TControl* c = control; c; c = c->parent())
        if (c == ancestor)
            return true;
    return false;
}

// Visits each descendant, a parent before its children; the root itself is not visited.
template <class Visit> void forEachControl(const TWinControl& root, Visit&& visit)
{
    for (TControl* c : root.children()) {
        visit(c);
        if (auto* win = dynamic_cast<TWinControl*>(c))
            forEachControl(*win, visit);
    }
}

// A container comes just before its own children, so a nested tab order sits at the container's
// place in the outer one.
void collectTabOrder(const TWinControl& root, std::vector<TWinControl*>& out)
{
    for (TWinControl* c : root.tabList()) {
        out.push_back(c);
        collectTabOrder(*c, out);
    }
}

} // namespace

TForm::TForm(TComponent* owner)
    : TWinControl(owner)
{
    setBoundsQuiet(0, 0, 400, 300);
    setParentColor(false);
    setParentFont(false);
    setVisibleQuiet(false);
    setColor(clBtnFace);
    EventLoop::formCreated(this);
}

TForm::~TForm()
{
    EventLoop::formDestroyed(this);
    if (isVisible())
        backend().formHidden(*this);
    // The components are destroyed while the TForm part still exists; once this body ends, its
    // members are gone.
    destroyComponents();
}

TRect TForm::clientRect() const
{
    // Clamped at zero, so a form 10 wide with a border of 6 has an empty client area, not a width
    // of -2.
    return { 0, 0, std::max(0, width() - 2 * m_borderWidth), std::max(0, height() - 2 * m_borderWidth) };
}

void TForm::setPosition(TPosition position)
{
    m_position = position;
    if (isVisible())
        applyPlacement();
}

void TForm::setWindowState(TWindowState state)
{
    if (state == m_windowState)
        return;
    m_windowState = state;
    if (isVisible())
        applyPlacement();
}

void TForm::setBorderWidth(int width)
{
    width = std::max(0, width);
    if (width == m_borderWidth)
        return;
    m_borderWidth = width;
    realign();
    invalidate();
}

void TForm::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on && isVisible())
        applyAutoSize();
}

// Fits the form to the far edges of its visible children: a child at left 10 and 100 wide, with a
// border of 5, gives a width of 120. Space to the left of and above the children is kept.
void TForm::applyAutoSize()
{
    int right = 0, bottom = 0;
    for (TControl* c : children()) {
        if (!c->isVisible())
            continue;
        right = std::max(right, c->left() + c->width());
        bottom = std::max(bottom, c->top() + c->height());
    }
    setBounds(left(), top(), right + 2 * m_borderWidth, bottom + 2 * m_borderWidth);
}

// Maximizing wins over centring. The setters call this only on a visible form; for a hidden one
// the choice takes effect when it is shown.
void TForm::applyPlacement()
{
    TScreen& screen = Screen();
    if (m_windowState == TWindowState::wsMaximized) {
        setBounds(0, 0, screen.width(), screen.height());
        return;
    }
    if (m_position == TPosition::poScreenCenter)
        setBounds((screen.width() - width()) / 2, (screen.height() - height()) / 2, width(), height());
}

void TForm::visibleChanged()
{
    if (isVisible()) {
        // The size is settled before placement, because centring depends on it.
        if (m_autoSize)
            applyAutoSize();
        applyPlacement();
        EventLoop::formShown(this);
        backend().formShown(*this);
        if (!m_activeControl)
            chooseFirstFocus();
        if (onShow)
            onShow(this);
        // The onShow handler may have hidden the form again, so visibility is checked once more.
        if (isVisible() && onActivate)
            onActivate(this);
        return;
    }
    setDroppedCombo(nullptr);
    m_capture = nullptr;
    EventLoop::formHidden(this);
    backend().formHidden(*this);
    if (onHide)
        onHide(this);
}

void TForm::chooseFirstFocus()
{
    if (TWinControl* first = findNextControl(nullptr, true))
        setActiveControl(first);
}

TModalResult TForm::showModal()
{
    if (m_modal || isVisible())
        throw std::logic_error("Cannot make a visible window modal");
    // A result left from an earlier run would end the new loop at once.
    m_modalResult = mrNone;
    m_modal = true;
    // Undoes the modal state on the way out, also when an exception leaves the loop.
    struct Restore {
        TForm& form;
        ~Restore()
        {
            form.m_modal = false;
            EventLoop::modalEnded(&form);
        }
    } restore { *this };
    EventLoop::modalStarted(this);
    show();
    EventLoop::runUntil([this] { return closeModal(); });
    // Taken before hide(), which runs onHide, a handler that could change the result.
    TModalResult result = m_modalResult;
    hide();
    return result;
}

// Runs after each event of the modal loop: a modal result (or the form hidden) ends the
// loop once the close handlers agree.
bool TForm::closeModal()
{
    if (EventLoop::isTerminated())
        m_modalResult = mrCancel;
    if (!isVisible() && m_modalResult == mrNone)
        m_modalResult = mrCancel;
    if (m_modalResult == mrNone)
        return false;
    bool canClose = true;
    if (onCloseQuery)
        onCloseQuery(this, canClose);
    TCloseAction action = canClose ? TCloseAction::caHide : TCloseAction::caNone;
    if (canClose && onClose)
        onClose(this, action);
    if (action == TCloseAction::caNone) {
        // A refusal clears the result, so the loop goes on and the handlers are asked again only
        // after a new result is set or the form is hidden.
        m_modalResult = mrNone;
        return false;
    }
    // The deletion is deferred because showModal() still reads the result and hides the form after
    // this returns.
    if (action == TCloseAction::caFree)
        release();
    return true;
}

void TForm::close()
{
    // For a modal form only the result is set here; closeModal() runs the close handlers, so they
    // are not called twice for one close.
    if (m_modal) {
        m_modalResult = mrCancel;
        return;
    }
    bool canClose = true;
    if (onCloseQuery)
        onCloseQuery(this, canClose);
    if (!canClose)
        return;
    TCloseAction action = TCloseAction::caHide;
    if (onClose)
        onClose(this, action);
    if (action == TCloseAction::caNone)
        return;
    hide();
    if (action == TCloseAction::caFree)
        release();
}

void TForm::release()
{
    EventLoop::deleteLater(this);
}

// While the exit and enter handlers run, nested calls are ignored, so a handler cannot move the
// focus from inside a change.
void TForm::setActiveControl(TWinControl* control)
{
    if (control == m_activeControl || m_changingFocus)
        return;
    m_changingFocus = true;
    TWinControl* old = m_activeControl;
    m_activeControl = control;
    if (old)
        EventLoop::safeCall([old] { old->doExit(); });
    // The exit handler may have hidden the new control, and controlHidden() then cleared the link;
    // such a control is not entered.
    if (control && m_activeControl == control)
        EventLoop::safeCall([control] { control->doEnter(); });
    m_changingFocus = false;
    backend().focusChanged(*this, m_activeControl);
}

TWinControl* TForm::findNextControl(TWinControl* current, bool forward) const
{
    std::vector<TWinControl*> order;
    collectTabOrder(*this, order);
    if (order.empty())
        return nullptr;
    auto it = std::find(order.begin(), order.end(), current);
    int n = int(order.size());
    // A current control that is null or not in the list starts just outside it, so the first step
    // reaches the first control going forward and the last going back.
    int start = it == order.end() ? (forward ? -1 : n) : int(it - order.begin());
    for (int step = 1; step <= n; ++step) {
        // The second + n keeps the index from going negative: with four controls, one step back
        // from 0 is -1, which becomes 3. The last of the n steps returns to the current control,
        // so a lone focusable control finds itself.
        int i = ((start + (forward ? step : -step)) % n + n) % n;
        TWinControl* c = order[size_t(i)];
        auto* radio = dynamic_cast<TRadioButton*>(c);
        if (c->tabStop() && c->canFocus() && (!radio || radio->takesTabFocus()))
            return c;
    }
    return nullptr;
}

void TForm::selectNext(bool forward)
{
    if (TWinControl* next = findNextControl(m_activeControl, forward))
        setActiveControl(next);
}

bool TForm::validateActiveControl()
{
    return !m_activeControl || m_activeControl->validate();
}

TButton* TForm::defaultButton() const
{
    TButton* found = nullptr;
    // The walk has no early stop, so the check of found keeps the first match in child order.
    forEachControl(*this, [&](TControl* c) {
        auto* b = dynamic_cast<TButton*>(c);
        if (!found && b && b->isDefault() && b->isShowing() && b->isEnabledInTree())
            found = b;
    });
    return found;
}

TButton* TForm::cancelButton() const
{
    TButton* found = nullptr;
    forEachControl(*this, [&](TControl* c) {
        auto* b = dynamic_cast<TButton*>(c);
        if (!found && b && b->isCancel() && b->isShowing() && b->isEnabledInTree())
            found = b;
    });
    return found;
}

void TForm::setDroppedCombo(TComboBox* combo)
{
    if (combo == m_droppedCombo)
        return;
    TComboBox* old = m_droppedCombo;
    // The link changes before closeUp(), so a nested call with the same combo returns at once.
    m_droppedCombo = combo;
    if (old)
        old->closeUp();
    invalidate();
}

void TForm::setHoverControl(TControl* control)
{
    if (control == m_hover)
        return;
    m_hover = control;
    showHintFor(nullptr);
}

void TForm::showHintFor(TControl* control)
{
    // A control without a hint to show counts as nullptr, so a hint already on display is removed.
    if (control && !control->hintShown())
        control = nullptr;
    if (control == m_hintControl)
        return;
    m_hintControl = control;
    invalidate();
}

TRect TForm::hintRect() const
{
    if (!m_hintControl)
        return {};
    TCanvas measure;
    measure.font().setName("MS Sans Serif");
    int w = 0, h = 0;
    for (const std::string& line : text::splitLines(m_hintControl->hint())) {
        // An empty line is measured as a space so that it keeps its height.
        TPoint e = measure.textExtent(line.empty() ? " " : line);
        w = std::max(w, e.x);
        h += e.y;
    }
    TPoint at = m_hintControl->clientToForm({ 0, m_hintControl->height() + 2 });
    w += 8;
    h += 4;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow; a
    // hint wider than the form starts at its left edge.
    at.x = std::clamp(at.x, 0, std::max(0, width() - w));
    // A hint that would pass the bottom edge goes above the control. In a form 300 high, a control
    // at 270 and 25 high puts a hint of height 17 at 297, which ends at 314, so it moves to 270 -
    // 17 - 2 = 251.
    if (at.y + h > height())
        at.y = std::max(0, m_hintControl->clientToForm({ 0, 0 }).y - h - 2);
    return Bounds(at.x, at.y, w, h);
}

// Links to controls nested inside the given one are dropped as well.
void TForm::controlHidden(TControl* control)
{
    if (m_hover && isWithin(m_hover, control))
        m_hover = nullptr;
    if (m_hintControl && isWithin(m_hintControl, control))
        m_hintControl = nullptr;
    // The link is cleared directly, so doExit() is not called. If the control is the form itself
    // the focus is kept, and showing the form again does not choose a new one.
    if (m_activeControl && isWithin(m_activeControl, control) && control != this)
        m_activeControl = nullptr;
    if (m_capture && isWithin(m_capture, control))
        m_capture = nullptr;
    if (m_droppedCombo && isWithin(m_droppedCombo, control))
        setDroppedCombo(nullptr);
}

void TForm::paint()
{
    canvas().brush().setColor(color());
    canvas().brush().setStyle(TBrushStyle::bsSolid);
    canvas().fillRect(Rect(0, 0, width(), height()));
}
