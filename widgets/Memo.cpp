/*
 * Lays the text of a field out in wrapped lines and edits, scrolls and paints it by those lines,
 * on top of what the one-line field does. The layout is not stored: lines() measures the text
 * afresh on each call, and lineOf, ownKey, scrollToCaret, positionAt and paint work from the
 * result. Lines are spans of offsets into the text, so they compare directly with caret and
 * selection; xOf and positionInLine go between offsets and pixels.
 */
#include "widgets/Memo.h"

#include "widgets/Canvas.h"
#include "widgets/FontEngine.h"
#include "widgets/Frame3D.h"
#include "widgets/Keys.h"

#include <algorithm>
#include <string_view>

TMemo::TMemo(TComponent* owner)
    : TEdit(owner)
{
    setBoundsQuiet(0, 0, 185, 89);
}

// At least 1, because visibleLines and positionAt divide by it.
int TMemo::lineHeight() const
{
    return std::max(1, FontEngine::instance().measure(font(), "Ag").height);
}

// At least 1 even in a field too low for a line; with 0, scrollToCaret would put the top line one
// past the caret's.
int TMemo::visibleLines() const
{
    return std::max(1, (height() - 2 * textTop()) / lineHeight());
}

// The result has at least one line, so callers index it unchecked. The "\n" belongs to no line:
// "ab\n" gives { 0, 2 } and { 3, 0 }, the second being where the caret stands after the break.
std::vector<TMemo::Line> TMemo::lines() const
{
    FontEngine& fe = FontEngine::instance();
    const std::string_view t = text();
    const int room = std::max(1, width() - 2 * textLeft());
    std::vector<Line> shown;
    size_t start = 0;
    while (true) {
        const size_t breakAt = std::min(t.find('\n', start), t.size());
        // The paragraph [start, breakAt) in lines that fit: each ends after its last blank
        // that fits, or, in a word longer than the line, after its last letter that fits.
        size_t from = start;
        // The body runs once even for an empty paragraph, which needs a line of length 0.
        do {
            size_t end = from;
            size_t afterBlank = 0;
            while (end < breakAt && fe.measure(font(), t.substr(from, end + 1 - from)).width <= room) {
                if (t[end] == ' ')
                    afterBlank = end + 1;
                ++end;
            }
            // With room for 7 letters, "hello world" stops at end 7 with afterBlank 6, so the
            // lines are { 0, 6 } and { 6, 5 }. When not even one letter fits, one is taken all the
            // same, or the loop would not advance.
            if (end < breakAt) {
                if (t[end] == ' ') // a blank that does not fit still ends this line
                    ++end;
                else if (afterBlank > from)
                    end = afterBlank;
                else if (end == from)
                    ++end;
            }
            shown.push_back({ int(from), int(end - from) });
            from = end;
        } while (from < breakAt);
        if (breakAt == t.size())
            return shown;
        start = breakAt + 1;
    }
}

// A position where one wrapped line ends and the next starts counts as the next one's; a position
// past the text gives the last line.
int TMemo::lineOf(int position) const
{
    const std::vector<Line> shown = lines();
    int line = 0;
    while (line + 1 < int(shown.size()) && shown[size_t(line + 1)].start <= position)
        ++line;
    return line;
}

int TMemo::xOf(const Line& line, int position) const
{
    int length = std::clamp(position - line.start, 0, line.length);
    return FontEngine::instance()
        .measure(font(), std::string_view(text()).substr(size_t(line.start), size_t(length)))
        .width;
}

int TMemo::positionInLine(const std::vector<Line>& shown, int line, int x) const
{
    const Line& l = shown[size_t(std::clamp(line, 0, int(shown.size()) - 1))];
    // A wrapped line's last blank belongs to it, but the caret stops before it, so that
    // the end of the line and the start of the next are told apart.
    int last = l.length;
    // In "hello world" wrapped as { 0, 6 } and { 6, 5 }, the first line offers 0 to 5, since
    // lineOf puts 6 on the second.
    const size_t end = size_t(l.start + l.length);
    if (last > 0 && end < text().size() && text()[end] != '\n' && text()[end - 1] == ' ')
        --last;
    int best = l.start, bestDistance = 1 << 30;
    for (int i = 0; i <= last; ++i) {
        int d = std::abs(xOf(l, l.start + i) - x);
        if (d < bestDistance) {
            bestDistance = d;
            best = l.start + i;
        }
    }
    return best;
}

// Returns true for a key dealt with here. The lines are measured before the key acts, so after an
// edit they are out of date and scrollToCaret measures again.
bool TMemo::ownKey(uint16_t key, TShiftState shift)
{
    const bool extend = (shift & ssShift) != 0;
    const bool ctrl = (shift & ssCtrl) != 0;
    if (shift & ssAlt)
        return false;
    const std::vector<Line> shown = lines();
    const int line = lineOf(caret());
    const Line& here = shown[size_t(line)];
    const int wantedX = m_wantedX >= 0 ? m_wantedX : xOf(here, caret());
    m_wantedX = -1;
    switch (key) {
    case vk::Return:
        if (ctrl || readOnly())
            return false;
        replaceSelection("\n");
        break;
    case vk::Up:
    case vk::Down: {
        const int target = line + (key == vk::Up ? -1 : 1);
        if (target < 0)
            moveCaret(0, extend);
        else if (target >= int(shown.size()))
            moveCaret(int(text().size()), extend);
        else
            moveCaret(positionInLine(shown, target, wantedX), extend);
        m_wantedX = wantedX;
        break;
    }
    case vk::Home:
        moveCaret(ctrl ? 0 : here.start, extend);
        break;
    case vk::End:
        // An x right of the whole line picks its last caret position. It has to stay below the 1
        // << 30 that positionInLine starts its search with.
        moveCaret(ctrl ? int(text().size()) : positionInLine(shown, line, 1 << 20), extend);
        break;
    default:
        return false;
    }
    scrollToCaret();
    return true;
}

void TMemo::scrollToCaret()
{
    const int line = lineOf(caret());
    if (line < m_topLine)
        m_topLine = line;
    else if (line >= m_topLine + visibleLines())
        m_topLine = line - visibleLines() + 1;
    m_topLine = std::clamp(m_topLine, 0, std::max(0, int(lines().size()) - 1));
}

void TMemo::doEnter()
{
    moveCaret(int(text().size()), false);
    scrollToCaret();
    TWinControl::doEnter();
}

void TMemo::keyPress(char& key)
{
    m_wantedX = -1;
    TEdit::keyPress(key);
    scrollToCaret();
}

void TMemo::mouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    m_wantedX = -1;
    TEdit::mouseDown(button, shift, x, y);
}

// The line under y (above the field the one before the top line, below it the one after the
// last shown, so that a drag out of the field scrolls), and the position in it nearest to x.
int TMemo::positionAt(int x, int y) const
{
    // The -1 that comes from a top line of 0 is clamped to the first line by positionInLine. A y
    // in the margin above the text counts as the top line.
    const int line = y < 0 ? m_topLine - 1 : m_topLine + std::max(0, y - textTop()) / lineHeight();
    return positionInLine(lines(), line, x - textLeft());
}

void TMemo::paint()
{
    TCanvas& c = canvas();
    TRect r = clientRect();
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(isEnabledInTree() ? color() : clBtnFace);
    c.fillRect(r);
    if (borderStyle() == TControlBorder::bsSingle) {
        if (ctl3D()) {
            frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
            frame3D(c, r, cl3DDkShadow, cl3DLight, 1);
        } else {
            frame3D(c, r, clBlack, clBlack, 1);
        }
    }
    // Done before the top line is used below, as the text, size or font may have changed the
    // wrapping since the last scroll.
    scrollToCaret();
    c.font() = font();
    if (!isEnabledInTree())
        c.font().setColor(clGrayText);
    const TRect inner = Rect(borderSize(), borderSize(), width() - borderSize(), height() - borderSize());
    const std::string_view t = text();
    const std::vector<Line> shown = lines();
    const int h = lineHeight();
    const int selEnd = selStart() + selLength();
    // One line more than fits whole, so that the part of a line at the bottom is painted too.
    const int last = std::min(int(shown.size()), m_topLine + visibleLines() + 1);
    for (int i = m_topLine; i < last; ++i) {
        const Line& l = shown[size_t(i)];
        const int y = textTop() + (i - m_topLine) * h;
        c.brush().setStyle(TBrushStyle::bsClear);
        c.textRect(inner, textLeft(), y, t.substr(size_t(l.start), size_t(l.length)));
        if (!focused())
            continue;
        // The selected part of each line is painted over its plain text. A selection from 3 to 8
        // across { 0, 6 } and { 6, 5 } is painted as 3 to 6 and 6 to 8.
        const int from = std::max(selStart(), l.start);
        const int to = std::min(selEnd, l.start + l.length);
        if (selLength() > 0 && from < to) {
            TFont plain = c.font();
            c.brush().setStyle(TBrushStyle::bsSolid);
            c.brush().setColor(clHighlight);
            c.font().setColor(clHighlightText);
            c.textRect(inner, textLeft() + xOf(l, from), y, t.substr(size_t(from), size_t(to - from)));
            c.font() = plain;
        }
    }
    if (!focused() || selLength() > 0)
        return;
    const int line = lineOf(caret());
    if (line < m_topLine || line >= m_topLine + visibleLines())
        return;
    const int cx = textLeft() + xOf(shown[size_t(line)], caret());
    const int cy = textTop() + (line - m_topLine) * h;
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(c.font().color());
    c.fillRect(Rect(cx, cy, cx + 1, cy + h));
}
