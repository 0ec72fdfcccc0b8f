/*
 * Creates and styles controls so that windows need not repeat fonts, row heights and text
 * conversion. The creating functions make the parent both owner and parent of the new control, so
 * it lives as long as the parent and callers must not delete it. Captions and messages come in as
 * UTF-8 and are converted to Windows-1250 on the way to the widget.
 */
#include "host/ControlParts.h"

#include "support/Cp1250.h"

namespace parts {

void setBodyFont(TControl& control)
{
    control.font().setName(kFontName);
    control.font().setSize(kFontPoints);
}

// Call it once the control has its parent; without one the control's own font is the base.
void setHeadingFont(TControl& control, int points)
{
    TFont font = control.parent() ? control.parent()->font() : control.font();
    font.setSize(points);
    font.setBold(true);
    // Cut loose from the parent's font first, so that the heading keeps its own size and weight.
    control.setParentFont(false);
    control.setFont(font);
}

TModalResult message(const std::string& utf8Text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    // The request is built by hand because its font must be set before the box is shown.
    MessageBoxRequest request = messageRequest(cp1250::fromUtf8(utf8Text), type, buttons);
    request.fontName = kFontName;
    request.fontPoints = kFontPoints;
    return showMessageBox(request);
}

TButton* button(TWinControl& parent, const std::string& utf8Caption, const TRect& bounds)
{
    auto* b = new TButton(&parent);
    b->setParent(&parent);
    b->setCaption(cp1250::fromUtf8(utf8Caption));
    b->setBoundsRect(bounds);
    return b;
}

TLabel* label(TWinControl& parent, const std::string& utf8Caption, int left, int top)
{
    auto* l = new TLabel(&parent);
    l->setParent(&parent);
    l->setCaption(cp1250::fromUtf8(utf8Caption));
    l->setLeft(left);
    l->setTop(top);
    return l;
}

TEdit* edit(TWinControl& parent, const TRect& bounds)
{
    auto* e = new TEdit(&parent);
    e->setParent(&parent);
    e->setBoundsRect(bounds);
    return e;
}

TListBox* listBox(TWinControl& parent, const TRect& bounds)
{
    auto* list = new TListBox(&parent);
    list->setParent(&parent);
    list->setBoundsRect(bounds);
    list->setItemHeight(kRowHeight);
    return list;
}

} // namespace parts
