/*
 * Breaks a caption into lines, fits the control to them and draws them. layoutLines serves both
 * adjustBounds, which measures the lines, and paint, which places them, so the size and the
 * picture follow the same breaks. Setters that change only placement or background just
 * invalidate; the others go through adjustBounds. While autoSize is on, setBounds ends there too,
 * so a size given from outside is fitted again.
 */
#include "widgets/Label.h"

#include "widgets/FontEngine.h"
#include "widgets/Text.h"

#include <algorithm>

TLabel::TLabel(TComponent* owner)
    : TGraphicControl(owner)
{
    setBoundsQuiet(0, 0, 65, 17);
    adjustBounds();
}

void TLabel::setAutoSize(bool on)
{
    if (on == m_autoSize)
        return;
    m_autoSize = on;
    adjustBounds();
}

void TLabel::setAlignment(TAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    invalidate();
}

void TLabel::setLayout(TTextLayout layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    invalidate();
}

void TLabel::setTransparent(bool on)
{
    if (on == m_transparent)
        return;
    m_transparent = on;
    invalidate();
}

void TLabel::setWordWrap(bool on)
{
    if (on == m_wordWrap)
        return;
    m_wordWrap = on;
    adjustBounds();
}

void TLabel::setShowAccelChar(bool on)
{
    if (on == m_showAccelChar)
        return;
    m_showAccelChar = on;
    adjustBounds();
}

std::string TLabel::shownText() const
{
    return m_showAccelChar ? text::stripAccelerator(caption()) : caption();
}

// Fills each line with words until the next one would pass wrapWidth. At 10 pixels a character and
// a width of 60, "aa bb cc" gives "aa bb" (50) and "cc", as all three would take 80. A single word
// wider than the limit stays whole on its own line, and an empty line stays one empty line.
std::vector<std::string> TLabel::layoutLines(const TFont& f, int wrapWidth) const
{
    std::vector<std::string> lines = text::splitLines(shownText());
    if (!m_wordWrap || wrapWidth <= 0)
        return lines;
    std::vector<std::string> wrapped;
    FontEngine& fe = FontEngine::instance();
    for (const std::string& line : lines) {
        std::string current;
        size_t start = 0;
        // Reaching size() is allowed: an empty line or a blank at the end leaves one last empty
        // word, and finding no blank after it ends the loop.
        while (start <= line.size()) {
            size_t blank = line.find(' ', start);
            std::string word = line.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
            std::string candidate = current.empty() ? word : current + " " + word;
            if (!current.empty() && fe.measure(f, candidate).width > wrapWidth) {
                wrapped.push_back(current);
                current = word;
            } else {
                current = candidate;
            }
            if (blank == std::string::npos)
                break;
            start = blank + 1;
        }
        wrapped.push_back(current);
    }
    return wrapped;
}

void TLabel::adjustBounds()
{
    if (!m_autoSize || m_adjusting)
        return;
    FontEngine& fe = FontEngine::instance();
    int w = 0, h = 0;
    for (const std::string& line : layoutLines(font(), m_wordWrap ? width() : 0)) {
        // An empty line still has the height of a line and the width of a blank.
        FontEngine::Extent e = fe.measure(font(), line.empty() ? " " : line);
        w = std::max(w, e.width);
        h += e.height;
    }
    // Wrapped lines were broken at the present width, so that width stays and only the height
    // follows the text.
    if (m_wordWrap)
        w = width();
    // Right-justified text grows to the left: with left 10, width 65 and a new width of 40, left
    // becomes 35 and the right edge stays at 75.
    int newLeft = m_alignment == TAlignment::taRightJustify && !m_wordWrap ? left() + width() - w : left();
    // While set, the flag makes an adjustBounds reached from within this resize return at once
    // instead of recursing.
    m_adjusting = true;
    TControl::setBounds(newLeft, top(), w, h);
    m_adjusting = false;
}

void TLabel::setBounds(int left, int top, int width, int height)
{
    TControl::setBounds(left, top, width, height);
    if (!m_adjusting && m_autoSize)
        adjustBounds();
}

void TLabel::paint()
{
    TCanvas& c = canvas();
    TRect r = clientRect();
    if (!m_transparent) {
        c.brush().setStyle(TBrushStyle::bsSolid);
        c.brush().setColor(color());
        c.fillRect(r);
    }
    c.brush().setStyle(TBrushStyle::bsClear);
    // The canvas font must be set before layoutLines and the text measurements below, which all
    // use it.
    c.font() = font();
    if (!isEnabledInTree())
        c.font().setColor(clGrayText);
    std::vector<std::string> lines = layoutLines(c.font(), m_wordWrap ? r.width() : 0);
    int lineHeight = c.textHeight("0");
    int total = lineHeight * int(lines.size());
    // In a label 40 high, two lines of 15 start at 0, 5 or 10 for top, center and bottom. Text
    // taller than the label gives a negative start for the last two.
    int y = m_layout == TTextLayout::tlTop  ? 0
        : m_layout == TTextLayout::tlCenter ? (r.height() - total) / 2
                                            : r.height() - total;
    for (const std::string& line : lines) {
        int w = c.textWidth(line);
        int x = m_alignment == TAlignment::taLeftJustify ? 0
            : m_alignment == TAlignment::taRightJustify  ? r.width() - w
                                                         : (r.width() - w) / 2;
        c.textRect(r, x, y, line);
        y += lineHeight;
    }
}
