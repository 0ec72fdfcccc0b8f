#pragma once

#include "widgets/Widgets.h"

#include <initializer_list>
#include <string>

// Builds one group of the settings panel with the panel's common look: a borderless panel in
// the host panel's colour, filled by a framing rectangle in the group colour with a thin black
// outline, an underlined title centred 2 pixels from the top, check boxes, radio buttons and
// opaque labels on the group colour, and number fields (flat edits on the tooltip colour with
// an up-down attached). Every control is owned by the owner given and parented to the group;
// positions are relative to the group.
class GroupBuilder {
public:
    GroupBuilder(TWinControl& host, TComponent* owner, TColor colour, TRect bounds);

    TPanel& group() const { return *m_group; }
    int width() const { return m_group->width(); }
    int height() const { return m_group->height(); }

    TLabel* title(const std::string& caption);
    // One more background rectangle in the group colour.
    TShape* rectangle(TRect bounds, TColor outline);
    TCheckBox* checkBox(const std::string& name, const std::string& caption, TRect bounds, bool checked);
    TRadioButton* radioButton(const std::string& name, const std::string& caption, TRect bounds, bool checked);
    // An auto-sized label; opaque ones paint the group colour behind the text.
    TLabel* label(const std::string& name, const std::string& caption, int left, int top, bool opaque = true);
    TEdit* numberEdit(const std::string& name, const std::string& text, TRect bounds);
    TUpDown* upDown(const std::string& name, TEdit& edit, TRect bounds, int min, int max, int position);
    // A fixed drop-down list on the tooltip colour with a 3-D border.
    TComboBox* dropDown(const std::string& name, TRect bounds, std::initializer_list<const char*> utf8Items,
        int selected, int fontSize);

    // The bounds of an up-down of width x height placed right of the edit, centred on it.
    static TRect besideEdit(const TEdit& edit, int width, int height);

private:
    template <class T> T* make(const std::string& name, TRect bounds);

    TComponent* m_owner;
    TColor m_colour;
    TPanel* m_group;
};

// Gives each control the hint and turns its display on.
void setHints(std::initializer_list<TControl*> controls, const std::string& hint);
