#include "widgets/Edit.h"

#include "widgets/FontEngine.h"
#include "widgets/Frame3D.h"
#include "widgets/Keys.h"
#include "widgets/UpDown.h"

#include <algorithm>
#include <cctype>
#include <string_view>

TEdit::TEdit(TComponent* owner)
    : TWinControl(owner)
{
    setBoundsQuiet(0, 0, 121, 21);
    setColor(clWindow);
    setTabStop(true);
    setCursor(crIBeam);
}

TEdit::~TEdit()
{
    if (m_upDown)
        m_upDown->setAssociate(nullptr);
}

void TEdit::setCtl3D(bool on)
{
    m_ctl3D = on;
    invalidate();
}

void TEdit::setBorderStyle(TControlBorder style)
{
    m_borderStyle = style;
    invalidate();
}

void TEdit::setText(const std::string& value)
{
    std::string limited
        = m_maxLength > 0 && int(value.size()) > m_maxLength ? value.substr(0, size_t(m_maxLength)) : value;
    if (limited == text())
        return;
    TWinControl::setText(limited);
    m_selStart = std::min(m_selStart, int(limited.size()));
    m_selLength = 0;
    m_caretAtStart = false;
    scrollToCaret();
    if (onChange)
        onChange(this);
}

void TEdit::setSelStart(int position)
{
    m_selStart = std::clamp(position, 0, int(text().size()));
    m_selLength = 0;
    m_caretAtStart = false;
    scrollToCaret();
    invalidate();
}

void TEdit::setSelLength(int length)
{
    m_selLength = std::clamp(length, 0, int(text().size()) - m_selStart);
    m_caretAtStart = false;
    scrollToCaret();
    invalidate();
}

void TEdit::selectAll()
{
    m_selStart = 0;
    m_selLength = int(text().size());
    m_caretAtStart = false;
    scrollToCaret();
    invalidate();
}

std::string TEdit::selText() const
{
    return text().substr(size_t(m_selStart), size_t(m_selLength));
}

void TEdit::replaceSelection(const std::string& inserted)
{
    std::string t = text();
    t.replace(size_t(m_selStart), size_t(m_selLength), inserted);
    if (m_maxLength > 0 && int(t.size()) > m_maxLength)
        return;
    int caret = m_selStart + int(inserted.size());
    m_selLength = 0;
    setText(t);
    m_selStart = caret;
    m_selLength = 0;
    m_caretAtStart = false;
    scrollToCaret();
    invalidate();
}

void TEdit::moveCaret(int position, bool extend)
{
    position = std::clamp(position, 0, int(text().size()));
    // The end the caret is not at stays where the selection started.
    const int anchor = !extend ? position : m_caretAtStart ? m_selStart + m_selLength : m_selStart;
    m_selStart = std::min(anchor, position);
    m_selLength = std::abs(position - anchor);
    m_caretAtStart = position < anchor;
    scrollToCaret();
    invalidate();
}

void TEdit::keyDown(uint16_t& key, TShiftState shift)
{
    TWinControl::keyDown(key, shift);
    if (key != 0 && ownKey(key, shift)) {
        key = 0;
        return;
    }
    const int here = caret();
    const bool extend = (shift & ssShift) != 0;
    if (key == 'A' && (shift & ssCtrl) && !(shift & ssAlt)) {
        selectAll();
        key = 0;
        return;
    }
    switch (key) {
    case vk::Left:
        moveCaret(m_selLength && !extend ? m_selStart : here - 1, extend);
        break;
    case vk::Right:
        moveCaret(m_selLength && !extend ? m_selStart + m_selLength : here + 1, extend);
        break;
    case vk::Home:
        moveCaret(0, extend);
        break;
    case vk::End:
        moveCaret(int(text().size()), extend);
        break;
    case vk::Delete:
        if (m_readOnly)
            return;
        if (!m_selLength && m_selStart < int(text().size()))
            m_selLength = 1;
        replaceSelection("");
        break;
    case vk::Up:
    case vk::Down:
        if (m_upDown && m_upDown->arrowKeys()) {
            m_upDown->arrowClick(key == vk::Up ? TUDBtnType::btNext : TUDBtnType::btPrev);
            key = 0;
        }
        return;
    default:
        return;
    }
    key = 0;
}

void TEdit::keyPress(char& key)
{
    TWinControl::keyPress(key);
    if (key == 0 || m_readOnly)
        return;
    if (key == '\b') {
        if (!m_selLength && m_selStart > 0) {
            --m_selStart;
            m_selLength = 1;
            m_caretAtStart = false;
        }
        replaceSelection("");
        return;
    }
    if (static_cast<unsigned char>(key) < 0x20)
        return;
    replaceSelection(std::string(1, key));
}

void TEdit::doEnter()
{
    selectAll();
    TWinControl::doEnter();
}

int TEdit::widthOf(int length) const
{
    return FontEngine::instance()
        .measure(font(), std::string_view(text()).substr(0, size_t(std::clamp(length, 0, int(text().size())))))
        .width;
}

// The character boundary nearest to x in the scrolled text.
int TEdit::positionAt(int x, int /*y*/) const
{
    const int wanted = x - textLeft + m_scrollX;
    int best = 0, bestDistance = 1 << 30;
    for (int i = 0; i <= int(text().size()); ++i) {
        const int w = widthOf(i);
        if (std::abs(w - wanted) < bestDistance) {
            bestDistance = std::abs(w - wanted);
            best = i;
        }
        if (w >= wanted) // the boundaries further on lie further away
            break;
    }
    return best;
}

// Just far enough that the caret lies within the field, and never so far that room is left
// empty after the text's end; a text that fits is not scrolled at all.
void TEdit::scrollToCaret()
{
    const int room = textRoom();
    const int caretX = widthOf(caret());
    if (caretX - m_scrollX > room)
        m_scrollX = caretX - room;
    else if (caretX < m_scrollX)
        m_scrollX = caretX;
    m_scrollX = std::clamp(m_scrollX, 0, std::max(0, widthOf(int(text().size())) - room));
}

void TEdit::resized()
{
    TWinControl::resized();
    scrollToCaret();
}

void TEdit::fontChanged()
{
    TWinControl::fontChanged();
    scrollToCaret();
}

void TEdit::mouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    const bool wasFocused = focused();
    setFocus();
    // Shift extends the selection of a field that had the focus. A drag selects from here,
    // but not after the press of a double click, which selects the word.
    moveCaret(positionAt(x, y), wasFocused && (shift & ssShift));
    m_dragging = button == TMouseButton::mbLeft && !(shift & ssDouble);
    TWinControl::mouseDown(button, shift, x, y);
}

void TEdit::mouseMove(TShiftState shift, int x, int y)
{
    if (m_dragging && (shift & ssLeft))
        moveCaret(positionAt(x, y), true);
    TWinControl::mouseMove(shift, x, y);
}

void TEdit::mouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == TMouseButton::mbLeft)
        m_dragging = false;
    TWinControl::mouseUp(button, shift, x, y);
}

// The word around the caret the first press of the double click set: the letters and digits
// (Windows-1250 letters too) on both sides of it.
void TEdit::dblClick()
{
    auto isWordChar = [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || std::isalnum(u);
    };
    const std::string& t = text();
    int first = std::clamp(caret(), 0, int(t.size()));
    int last = first;
    while (first > 0 && isWordChar(t[size_t(first - 1)]))
        --first;
    while (last < int(t.size()) && isWordChar(t[size_t(last)]))
        ++last;
    m_selStart = first;
    m_selLength = last - first;
    m_caretAtStart = false;
    scrollToCaret();
    invalidate();
    TWinControl::dblClick();
}

int TEdit::borderSize() const
{
    if (m_borderStyle == TControlBorder::bsNone)
        return 0;
    return m_ctl3D ? 2 : 1;
}

void TEdit::paint()
{
    TCanvas& c = canvas();
    TRect r = clientRect();
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(isEnabledInTree() ? color() : clBtnFace);
    c.fillRect(r);
    if (m_borderStyle == TControlBorder::bsSingle) {
        if (m_ctl3D) {
            frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
            frame3D(c, r, cl3DDkShadow, cl3DLight, 1);
        } else {
            frame3D(c, r, clBlack, clBlack, 1);
        }
    }
    c.font() = font();
    if (!isEnabledInTree())
        c.font().setColor(clGrayText);
    scrollToCaret();
    // A text that fits draws as it always has; a longer one keeps within the border.
    const TRect clip = widthOf(int(text().size())) <= textRoom()
        ? r
        : Rect(borderSize(), borderSize(), width() - borderSize(), height() - borderSize());
    const int x = r.left + textLeft - m_scrollX, y = (height() - c.textHeight("0")) / 2;
    c.brush().setStyle(TBrushStyle::bsClear);
    c.textRect(clip, x, y, text());
    if (!focused())
        return;
    const int h = c.textHeight("0");
    if (m_selLength > 0) {
        c.brush().setStyle(TBrushStyle::bsSolid);
        c.brush().setColor(clHighlight);
        c.font().setColor(clHighlightText);
        c.textRect(clip, x + widthOf(m_selStart), y, selText());
        return;
    }
    const int cx = x + widthOf(m_selStart);
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(c.font().color());
    c.fillRect(Rect(cx, y, cx + 1, y + h));
}
