#include "widgets/Edit.h"

#include "widgets/Frame3D.h"
#include "widgets/Keys.h"
#include "widgets/UpDown.h"

#include <algorithm>
#include <cctype>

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
    if (onChange)
        onChange(this);
}

void TEdit::setSelStart(int position)
{
    m_selStart = std::clamp(position, 0, int(text().size()));
    m_selLength = 0;
    invalidate();
}

void TEdit::setSelLength(int length)
{
    m_selLength = std::clamp(length, 0, int(text().size()) - m_selStart);
    invalidate();
}

void TEdit::selectAll()
{
    m_selStart = 0;
    m_selLength = int(text().size());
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
    invalidate();
}

void TEdit::moveCaret(int position, bool extend)
{
    position = std::clamp(position, 0, int(text().size()));
    if (!extend) {
        m_selStart = position;
        m_selLength = 0;
    } else {
        int anchor = m_selStart;
        m_selStart = std::min(anchor, position);
        m_selLength = std::abs(position - anchor);
    }
    invalidate();
}

void TEdit::keyDown(uint16_t& key, TShiftState shift)
{
    TWinControl::keyDown(key, shift);
    if (key != 0 && ownKey(key, shift)) {
        key = 0;
        return;
    }
    int caret = m_selStart + m_selLength;
    bool extend = (shift & ssShift) != 0;
    if (key == 'A' && (shift & ssCtrl) && !(shift & ssAlt)) {
        selectAll();
        key = 0;
        return;
    }
    switch (key) {
    case vk::Left:
        moveCaret(m_selLength && !extend ? m_selStart : caret - 1, extend);
        break;
    case vk::Right:
        moveCaret(caret + (m_selLength && !extend ? 0 : 1), extend);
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

void TEdit::mouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    setFocus();
    // The caret goes to the character boundary nearest the click.
    canvas().font() = font();
    int best = 0, bestDistance = 1 << 30;
    for (int i = 0; i <= int(text().size()); ++i) {
        int d = std::abs(borderSize() + 1 + canvas().textWidth(text().substr(0, size_t(i))) - x);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    moveCaret(best, false);
    TWinControl::mouseDown(button, shift, x, y);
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
    int first = std::clamp(m_selStart + m_selLength, 0, int(t.size()));
    int last = first;
    while (first > 0 && isWordChar(t[size_t(first - 1)]))
        --first;
    while (last < int(t.size()) && isWordChar(t[size_t(last)]))
        ++last;
    m_selStart = first;
    m_selLength = last - first;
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
    int x = r.left + 1, y = (height() - c.textHeight("0")) / 2;
    c.brush().setStyle(TBrushStyle::bsClear);
    c.textRect(r, x, y, text());
    if (!focused())
        return;
    int h = c.textHeight("0");
    if (m_selLength > 0) {
        int x0 = x + c.textWidth(text().substr(0, size_t(m_selStart)));
        std::string sel = selText();
        c.brush().setStyle(TBrushStyle::bsSolid);
        c.brush().setColor(clHighlight);
        c.font().setColor(clHighlightText);
        c.textRect(r, x0, y, sel);
        return;
    }
    int cx = x + c.textWidth(text().substr(0, size_t(m_selStart)));
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(c.font().color());
    c.fillRect(Rect(cx, y, cx + 1, y + h));
}
