/*
 * Creates a group panel with its frame in the constructor, then adds controls to it on request.
 * The adding methods go through make, which supplies the group as parent and the stored owner, and
 * then set the look and the starting state. The builder keeps plain pointers and deletes nothing,
 * so the controls outlast it.
 */
#include "settings/GroupBuilder.h"

#include "settings/PolishText.h"

GroupBuilder::GroupBuilder(TWinControl& host, TComponent* owner, TColor colour, TRect bounds)
    : m_owner(owner)
    , m_colour(colour)
{
    m_group = new TPanel(owner);
    m_group->setParent(&host);
    m_group->setParentColor(true);
    m_group->setBevelOuter(TBevelCut::bvNone);
    m_group->setBevelInner(TBevelCut::bvNone);
    m_group->setBoundsRect(bounds);
    // The frame is parented before any other control of the group, so that it forms the background
    // for those added later.
    auto* frame = new TShape(owner);
    frame->setParent(m_group);
    frame->setAlign(TAlign::alClient);
    frame->brush().setColor(colour);
    frame->pen().setColor(clBlack);
}

template <class T> T* GroupBuilder::make(const std::string& name, TRect bounds)
{
    return m_group->add<T>(bounds, name, m_owner);
}

TLabel* GroupBuilder::title(const std::string& caption)
{
    auto* label = make<TLabel>("", Bounds(0, 2, 0, 0));
    label->setTransparent(true);
    label->font().setUnderline(true);
    label->setCaption(caption);
    // The label starts with width 0 and takes its size from the caption, so centring has to come
    // after setCaption: in a group 200 wide, a label 60 wide gets left 70.
    label->setLeft((width() - label->width()) / 2);
    return label;
}

TShape* GroupBuilder::rectangle(TRect bounds, TColor outline)
{
    auto* shape = make<TShape>("", bounds);
    shape->brush().setColor(m_colour);
    shape->pen().setColor(outline);
    return shape;
}

TCheckBox* GroupBuilder::checkBox(const std::string& name, const std::string& caption, TRect bounds, bool checked)
{
    auto* box = make<TCheckBox>(name, bounds);
    box->setCaption(caption);
    box->setColor(m_colour);
    box->setChecked(checked);
    return box;
}

TRadioButton* GroupBuilder::radioButton(const std::string& name, const std::string& caption, TRect bounds, bool checked)
{
    auto* button = make<TRadioButton>(name, bounds);
    button->setCaption(caption);
    button->setColor(m_colour);
    button->setChecked(checked);
    return button;
}

TLabel* GroupBuilder::label(const std::string& name, const std::string& caption, int left, int top, bool opaque)
{
    auto* label = make<TLabel>(name, Bounds(left, top, 0, 0));
    label->setCaption(caption);
    if (opaque)
        label->setColor(m_colour);
    else
        label->setTransparent(true);
    return label;
}

TEdit* GroupBuilder::numberEdit(const std::string& name, const std::string& text, TRect bounds)
{
    auto* edit = make<TEdit>(name, bounds);
    edit->setColor(clInfoBk);
    edit->setCtl3D(false);
    edit->setText(text);
    return edit;
}

TUpDown* GroupBuilder::upDown(const std::string& name, TEdit& edit, TRect bounds, int min, int max, int position)
{
    auto* upDown = make<TUpDown>(name, bounds);
    // The limits come before the position, so that the position is set against this range and not
    // the initial one. The edit is attached last, when all three values are in place.
    upDown->setMin(min);
    upDown->setMax(max);
    upDown->setPosition(position);
    upDown->setAssociate(&edit);
    return upDown;
}

TComboBox* GroupBuilder::dropDown(
    const std::string& name, TRect bounds, std::initializer_list<const char*> utf8Items, int selected, int fontSize)
{
    auto* list = make<TComboBox>(name, bounds);
    list->setStyle(TComboBoxStyle::csDropDownList);
    list->setColor(clInfoBk);
    list->font().setSize(fontSize);
    for (const char* item : utf8Items)
        list->addItem(pl(item));
    // The index counts from 0 and refers to the items just added, so it can't be set before the
    // loop.
    list->setItemIndex(selected);
    return list;
}

TRect GroupBuilder::besideEdit(const TEdit& edit, int width, int height)
{
    // An edit at left 10, top 20, 30 wide and 21 high gives an up-down 17 high the left 40 and the
    // top 20 + 4 / 2 = 22. One taller than the edit gets a negative offset and starts above it.
    return Bounds(edit.left() + edit.width(), edit.top() + (edit.height() - height) / 2, width, height);
}

void setHints(std::initializer_list<TControl*> controls, const std::string& hint)
{
    for (TControl* control : controls) {
        // A null entry is skipped, so a list may name controls that were not created.
        if (!control)
            continue;
        control->setHint(hint);
        control->setShowHint(true);
    }
}
