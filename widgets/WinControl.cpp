/*
 * Keeps a control's children in two lists, all of them in m_children and the windowed ones in
 * m_tabList as well, and lays out the aligned ones. The position in m_tabList is the tab order, so
 * no number is stored for it. Focus is held by the parent form, which setFocus() and focused()
 * ask. Key and focus events end in the handlers a program sets, where there are any.
 */
#include "widgets/WinControl.h"

#include "widgets/Form.h"

#include <algorithm>

TWinControl::TWinControl(TComponent* owner)
    : TControl(owner)
{
}

TWinControl::~TWinControl()
{
    // Owned components go first while this control is whole, then the children that others
    // own, last first.
    destroyComponents();
    // The loop ends only because a child takes itself out of m_children as it is destroyed. Taking
    // the last one first avoids shifting the others.
    while (!m_children.empty())
        delete m_children.back();
}

void TWinControl::insertChild(TControl* child)
{
    m_children.push_back(child);
    // A new windowed child goes to the end of the tab order.
    if (auto* win = dynamic_cast<TWinControl*>(child))
        m_tabList.push_back(win);
}

void TWinControl::removeChild(TControl* child)
{
    // The form hears of it first, while the child is still in the lists.
    if (TForm* form = parentForm())
        form->controlHidden(child);
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end())
        m_children.erase(it);
    auto tab = std::find(m_tabList.begin(), m_tabList.end(), child);
    if (tab != m_tabList.end())
        m_tabList.erase(tab);
    // Only an aligned child took up room that the others can now share.
    if (child->align() != TAlign::alNone)
        realign();
}

TControl* TWinControl::findChild(const std::string& name) const
{
    for (TControl* c : m_children) {
        // The search goes depth first: a child is checked before its own children, and a whole
        // branch before the next sibling. With duplicate names the first one met wins.
        if (c->name() == name)
            return c;
        if (auto* win = dynamic_cast<TWinControl*>(c))
            if (TControl* found = win->findChild(name))
                return found;
    }
    return nullptr;
}

int TWinControl::tabOrder() const
{
    if (!parent())
        return -1;
    const auto& list = parent()->m_tabList;
    // The index counts windowed siblings only; without a parent the result is -1.
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::setTabOrder(int order)
{
    if (!parent())
        return;
    auto& list = parent()->m_tabList;
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the erase, so the size counts the siblings alone. In A, B, C, setting A to 5
    // clamps to 2 and gives B, C, A; a negative order puts it first.
    order = std::clamp(order, 0, int(list.size()));
    list.insert(list.begin() + order, this);
}

bool TWinControl::canFocus() const
{
    return isShowing() && isEnabledInTree();
}

void TWinControl::setFocus()
{
    TForm* form = parentForm();
    if (!form || !canFocus())
        return;
    form->setActiveControl(this);
}

bool TWinControl::focused() const
{
    TForm* form = parentForm();
    return form && form->activeControl() == this;
}

void TWinControl::realign()
{
    TRect area = alignRect();
    // The order of the passes decides who gets the corners: top and bottom take the full width,
    // left and right the height that remains, and client the rest. In an area of 200 x 100, a top
    // child 20 high and a left child 50 wide leave the client 150 x 80 at (50, 20).
    for (TAlign pass : { TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient }) {
        for (TControl* c : m_children) {
            // A hidden child takes no room. Within a pass, children are placed in the order they
            // were inserted, the first one outermost.
            if (c->align() != pass || !c->isVisible())
                continue;
            switch (pass) {
            case TAlign::alTop:
                c->setBounds(area.left, area.top, area.width(), c->height());
                area.top += c->height();
                break;
            case TAlign::alBottom:
                c->setBounds(area.left, area.bottom - c->height(), area.width(), c->height());
                area.bottom -= c->height();
                break;
            case TAlign::alLeft:
                c->setBounds(area.left, area.top, c->width(), area.height());
                area.left += c->width();
                break;
            case TAlign::alRight:
                c->setBounds(area.right - c->width(), area.top, c->width(), area.height());
                area.right -= c->width();
                break;
            default:
                // The area is not reduced here, so several client children get the same bounds and
                // overlap.
                c->setBounds(area.left, area.top, area.width(), area.height());
            }
        }
    }
}

void TWinControl::resized()
{
    realign();
    TControl::resized();
}

void TWinControl::keyDown(uint16_t& key, TShiftState shift)
{
    if (onKeyDown)
        onKeyDown(this, key, shift);
}

void TWinControl::keyUp(uint16_t& key, TShiftState shift)
{
    if (onKeyUp)
        onKeyUp(this, key, shift);
}

void TWinControl::keyPress(char& key)
{
    if (onKeyPress)
        onKeyPress(this, key);
}

void TWinControl::doEnter()
{
    if (onEnter)
        onEnter(this);
    // Repainted after the handler, and also without one, so that the control can show its change
    // of focus.
    invalidate();
}

void TWinControl::doExit()
{
    if (onExit)
        onExit(this);
    invalidate();
}

bool TWinControl::validate()
{
    return !onValidate || onValidate(this);
}

void TWinControl::paint()
{
    canvas().brush().setColor(color());
    canvas().brush().setStyle(TBrushStyle::bsSolid);
    canvas().fillRect(clientRect());
}
