/*
 * Tracks which control's hint applies as the pointer moves and draws its text over a picture.
 * pointerAt() picks the holder and sets a due time, update() turns the pending hint into a shown
 * one once that time is reached, and paint() draws nothing before then. Callers pass the time in,
 * so both calls need the same millisecond clock.
 */
#include "Tooltip.h"

#include "Canvas.h"
#include "Form.h"
#include "Input.h"

#include <algorithm>
#include <vector>

namespace {

const TControl* hintHolder(const TControl* control)
{
    for (const TControl* c = control; c; c = c->parent())
        if (!c->hint().empty())
            return c;
    return nullptr;
}

bool hintsOn(const TControl* control)
{
    for (const TControl* c = control; c; c = c->parent())
        if (c->showHint())
            return true;
    return false;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

} // namespace

void Tooltip::pointerAt(TForm& form, int x, int y, int64_t nowMs)
{
    const TControl* holder = hintHolder(Input::controlAt(form, x, y));
    if (holder && !hintsOn(holder))
        holder = nullptr;
    // Moving within one holder neither restarts the delay nor moves the box. Since dismiss() keeps
    // m_holder, a dismissed hint stays away until the holder or form changes.
    if (&form == m_form && holder == m_holder)
        return;
    dismiss();
    m_form = &form;
    m_holder = holder;
    if (!holder)
        return;
    const std::string& hint = holder->hint();
    // Without a '|', find() gives npos and the whole hint is kept; "|Details" leaves an empty
    // text, which never comes due.
    m_text = hint.substr(0, hint.find('|'));
    m_at = { x, y };
    m_dueAt = m_text.empty() ? -1 : nowMs + kDelayMs;
}

bool Tooltip::dismiss()
{
    bool was = m_showing;
    m_showing = false;
    m_dueAt = -1;
    return was;
}

bool Tooltip::forget(const TForm& form)
{
    if (&form != m_form)
        return false;
    m_form = nullptr;
    m_holder = nullptr;
    return dismiss();
}

bool Tooltip::update(int64_t nowMs)
{
    if (m_showing || m_dueAt < 0 || nowMs < m_dueAt)
        return false;
    m_showing = true;
    return true;
}

void Tooltip::paint(PixelBuffer& frame) const
{
    if (!m_showing)
        return;
    TCanvas c;
    std::vector<std::string> lines = linesOf(m_text);
    int lineHeight = c.textHeight("Ag"), width = 0;
    for (const std::string& line : lines)
        width = std::max(width, c.textWidth(line));
    TRect box = Bounds(m_at.x, m_at.y + 20, width + 8, int(lines.size()) * lineHeight + 4);
    // Flips the box above the pointer: at y 90 in a frame 100 high, a box spanning 110 to 130
    // moves by -42 and ends at 88.
    if (box.bottom > frame.height())
        box = box.translated(0, m_at.y - 2 - box.bottom);
    box = box.translated(std::min(0, frame.width() - box.right), 0);
    // Left and top are corrected last, so an oversized box keeps the start of its text visible.
    box = box.translated(std::max(0, -box.left), std::max(0, -box.top));
    c.beginPaint(frame, 0, 0, frame.rect());
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(clInfoText);
    c.fillRect(box);
    c.brush().setColor(clInfoBk);
    c.fillRect(box.inflated(-1));
    c.brush().setStyle(TBrushStyle::bsClear);
    c.font().setColor(clInfoText);
    for (size_t i = 0; i < lines.size(); ++i)
        c.textOut(box.left + 4, box.top + 2 + int(i) * lineHeight, lines[i]);
    c.endPaint();
}
