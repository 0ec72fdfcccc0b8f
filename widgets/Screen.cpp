#include "widgets/Screen.h"

#include "widgets/Backend.h"
#include "widgets/EventLoop.h"

namespace {

TScreen*& current()
{
    static TScreen own;
    static TScreen* installed = &own;
    return installed;
}

TScreen& ownScreen()
{
    static TScreen* own = current();
    return *own;
}

} // namespace

TScreen& Screen()
{
    return *current();
}

TScreen* installScreen(TScreen* screen)
{
    TScreen& own = ownScreen();
    TScreen* previous = current();
    current() = screen ? screen : &own;
    return previous;
}

int TScreen::width() const
{
    return m_width > 0 ? m_width : backend().screenWidth();
}
int TScreen::height() const
{
    return m_height > 0 ? m_height : backend().screenHeight();
}
int TScreen::pixelsPerInch() const
{
    return m_ppi > 0 ? m_ppi : backend().screenPixelsPerInch();
}

void TScreen::setSize(int width, int height)
{
    m_width = width;
    m_height = height;
}

void TScreen::setPixelsPerInch(int ppi)
{
    m_ppi = ppi;
}

void TScreen::setCursor(TCursor cursor)
{
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    backend().screenCursorChanged(cursor);
}

const std::vector<TForm*>& TScreen::forms() const
{
    return EventLoop::forms();
}
TForm* TScreen::activeForm() const
{
    return EventLoop::activeForm();
}
