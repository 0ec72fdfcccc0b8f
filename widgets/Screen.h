#pragma once

#include "widgets/Types.h"

#include <vector>

class TForm;

// The screen the forms show on: its size and resolution and the cursor for the whole screen.
// The size and resolution come from the backend unless set (tests set them).
class TScreen {
public:
    int width() const;
    int height() const;
    int pixelsPerInch() const;
    void setSize(int width, int height); // overrides the backend's size
    void setPixelsPerInch(int ppi);      // overrides the backend's resolution

    // crNone hides the mouse pointer over every form; crDefault lets each control decide.
    TCursor cursor() const { return m_cursor; }
    void setCursor(TCursor cursor);

    const std::vector<TForm*>& forms() const;
    TForm* activeForm() const;

private:
    int m_width = 0;
    int m_height = 0;
    int m_ppi = 0;
    TCursor m_cursor = crDefault;
};

// The current screen object, installable and restorable: a host installs its own and puts the
// previous one back when it is done. nullptr restores the layer's own.
TScreen& Screen();
TScreen* installScreen(TScreen* screen);
