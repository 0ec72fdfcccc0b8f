/*
 * Holds what controls have in common: their place in the parent chain, bounds, inherited font and
 * colour, visibility and input events. Changes of font or colour run down through the children
 * that still follow their parent, while questions about form, position, visibility or enabled
 * state climb the m_parent links. Setters that change what is seen end in invalidate(), which
 * finds the form and passes the area to the backend; nothing is painted here.
 */
#include "widgets/Control.h"

#include "widgets/Backend.h"
#include "widgets/Form.h"
#include "widgets/WinControl.h"

#include <algorithm>

TControl::TControl(TComponent* owner)
    : TComponent(owner)
{
    // Runs for changes made through font() as well as setFont(). A change not coming from the
    // parent ends the inheritance, and either kind is handed on to the children.
    m_font.onChange = [this] {
        if (!m_inheriting)
            m_parentFont = false;
        fontChanged();
        invalidate();
        if (auto* self = dynamic_cast<TWinControl*>(this))
            for (TControl* child : self->children())
                child->parentFontChanged();
    };
}

TControl::~TControl()
{
    // m_font is destroyed only after this body, so its handler is removed before it could call
    // into a control that is partly gone.
    m_font.onChange = nullptr;
    if (m_parent)
        m_parent->removeChild(this);
}

void TControl::setParent(TWinControl* parent)
{
    if (parent == m_parent)
        return;
    if (m_parent) {
        // Must come before the link is cut: invalidate() needs the old parent chain to find the
        // form and the area being left.
        invalidate();
        m_parent->removeChild(this);
    }
    m_parent = parent;
    if (m_parent) {
        m_parent->insertChild(this);
        inheritFromParent();
        if (m_align != TAlign::alNone)
            m_parent->realign();
    }
    parentChanged();
    invalidate();
}

TForm* TControl::parentForm() const
{
    const TControl* c = this;
    while (c->m_parent)
        c = c->m_parent;
    // The topmost control need not be a form; a tree not yet placed in one gives nullptr.
    return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

void TControl::inheritFromParent()
{
    if (!m_parent)
        return;
    if (m_parentFont)
        parentFontChanged();
    if (m_parentColor)
        parentColorChanged();
}

void TControl::parentFontChanged()
{
    if (!m_parentFont || !m_parent)
        return;
    // The flag tells the onChange handler that this change comes from the parent; without it,
    // inheriting once would clear m_parentFont and stop later changes from arriving.
    m_inheriting = true;
    m_font = m_parent->font();
    m_inheriting = false;
}

void TControl::parentColorChanged()
{
    // An equal colour ends the descent here, so the children are not visited either.
    if (!m_parentColor || !m_parent || m_color == m_parent->color())
        return;
    m_color = m_parent->color();
    colorChanged();
    invalidate();
    if (auto* self = dynamic_cast<TWinControl*>(this))
        for (TControl* child : self->children())
            child->parentColorChanged();
}

void TControl::setParentFont(bool on)
{
    m_parentFont = on;
    if (on)
        parentFontChanged();
}

void TControl::setParentColor(bool on)
{
    m_parentColor = on;
    if (on)
        parentColorChanged();
}

void TControl::setColor(TColor color)
{
    // Cleared before the comparison, so setting the colour the control already has still detaches
    // it from its parent.
    m_parentColor = false;
    if (color == m_color)
        return;
    m_color = color;
    colorChanged();
    invalidate();
    if (auto* self = dynamic_cast<TWinControl*>(this))
        for (TControl* child : self->children())
            child->parentColorChanged();
}

void TControl::setBoundsQuiet(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = std::max(0, width);
    m_height = std::max(0, height);
}

void TControl::setBounds(int left, int top, int width, int height)
{
    width = std::max(0, width);
    height = std::max(0, height);
    if (left == m_left && top == m_top && width == m_width && height == m_height)
        return;
    // Called on both sides of the change, so the old area is redrawn as well as the new one.
    invalidate();
    bool sizeChanged = width != m_width || height != m_height;
    setBoundsQuiet(left, top, width, height);
    invalidate();
    if (sizeChanged)
        resized();
}

void TControl::resized()
{
    if (onResize)
        onResize(this);
}

TPoint TControl::clientToForm(TPoint p) const
{
    const TControl* c = this;
    for (; c->m_parent; c = c->m_parent) {
        // Each level adds the control's offset and its parent's client origin. With zero origins,
        // x = 3 in a control at left 10, inside a panel at left 20, becomes 13 and then 33 on the
        // form.
        TPoint origin = c->m_parent->clientOrigin();
        p.x += c->m_left + origin.x;
        p.y += c->m_top + origin.y;
    }
    return p;
}

TPoint TControl::screenToClient(TPoint p) const
{
    TPoint origin = clientToForm({ 0, 0 });
    return { p.x - origin.x, p.y - origin.y };
}

void TControl::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    // For a form, invalidate() does nothing while it is hidden, so this call serves hiding and the
    // last one serves showing.
    invalidate();
    m_visible = visible;
    if (TForm* form = parentForm(); form && !visible)
        form->controlHidden(this);
    visibleChanged();
    if (m_parent && m_align != TAlign::alNone)
        m_parent->realign();
    invalidate();
}

bool TControl::isShowing() const
{
    for (const TControl* c = this; c; c = c->m_parent) {
        if (!c->m_visible)
            return false;
        // A chain that ends in something other than a form is not showing, even if every control
        // in it is visible.
        if (!c->m_parent)
            return dynamic_cast<const TForm*>(c) != nullptr;
    }
    return false;
}

void TControl::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    // A disabled control is reported to the form in the same way as a hidden one.
    if (TForm* form = parentForm(); form && !enabled)
        form->controlHidden(this);
    invalidate();
}

bool TControl::isEnabledInTree() const
{
    for (const TControl* c = this; c; c = c->m_parent)
        if (!c->m_enabled)
            return false;
    return true;
}

bool TControl::hintShown() const
{
    if (m_hint.empty())
        return false;
    const TControl* c = this;
    // Climbs to the first control that does not follow its parent, or to the top, and uses that
    // one's showHint; the hint text tested above is still this control's own.
    while (c->m_parentShowHint && c->m_parent)
        c = c->m_parent;
    return c->m_showHint;
}

void TControl::setText(const std::string& text)
{
    if (text == m_text)
        return;
    m_text = text;
    textChanged();
    invalidate();
}

void TControl::setAlign(TAlign align)
{
    if (align == m_align)
        return;
    m_align = align;
    if (m_parent)
        m_parent->realign();
}

void TControl::bringToFront()
{
    if (!m_parent)
        return;
    auto& list = m_parent->m_children;
    // Child order is paint order within each kind, so the last place in the list is the front and
    // the first is the back.
    list.erase(std::find(list.begin(), list.end(), this));
    list.push_back(this);
    invalidate();
}

void TControl::sendToBack()
{
    if (!m_parent)
        return;
    auto& list = m_parent->m_children;
    list.erase(std::find(list.begin(), list.end(), this));
    list.insert(list.begin(), this);
    invalidate();
}

void TControl::invalidate()
{
    TForm* form = parentForm();
    if (!form || !form->isVisible())
        return;
    if (form == this) {
        backend().invalidate(*form);
        return;
    }
    // A control paints only inside its bounds, so they are all that needs painting again.
    TPoint at = clientToForm({ 0, 0 });
    backend().invalidateArea(*form, Bounds(at.x, at.y, width(), height()));
}

TCanvas& TControl::canvas()
{
    // Created at first use, so a control that never paints or measures has no canvas.
    if (!m_canvas)
        m_canvas = std::make_unique<TCanvas>();
    return *m_canvas;
}

void TControl::click()
{
    if (onClick)
        onClick(this);
}

void TControl::mouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (onMouseDown)
        onMouseDown(this, button, shift, x, y);
}

void TControl::mouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (onMouseUp)
        onMouseUp(this, button, shift, x, y);
}

void TControl::mouseMove(TShiftState shift, int x, int y)
{
    if (onMouseMove)
        onMouseMove(this, shift, x, y);
}

bool TControl::mouseWheel(TShiftState shift, int notches, int x, int y)
{
    // Stays false without a handler, or when the handler leaves it alone, and the turn then goes
    // to the parent.
    bool handled = false;
    if (onMouseWheel)
        onMouseWheel(this, shift, notches, x, y, handled);
    return handled;
}

void TControl::dblClick()
{
    if (onDblClick)
        onDblClick(this);
}
