/*
 * Draws a centred caption in which a run of words stands out in bold. The label keeps two texts, a
 * full one and a masked one with "..." in place of the run, and finds the bold part by comparing
 * them at paint time. HighlightWords builds both from the current caption, while LinkControl fills
 * the gap with another control's caption. If either text is empty, the label just mirrors the
 * linked control.
 */
#include "screen/cleverlabel/UntCleverLabel.h"

#include <algorithm>
#include <vector>

namespace {

const std::string kEllipsis = "...";

// Two blanks in a row give an empty token, which counts as a word. Joining the tokens with single
// blanks therefore restores the text exactly, and HighlightWords can find its run again.
std::vector<std::string> splitAtBlanks(const std::string& text)
{
    std::vector<std::string> tokens;
    size_t start = 0;
    for (;;) {
        size_t blank = text.find(' ', start);
        if (blank == std::string::npos) {
            tokens.push_back(text.substr(start));
            return tokens;
        }
        tokens.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
}

std::string trimBlanks(const std::string& text)
{
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string replaceAll(std::string text, const std::string& what, const std::string& with)
{
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // searched text cannot loop forever.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// The parts of a highlighted line: the normal text before and after the "..." of the masked
// text, and the bold run taken from the full text, from one character before the "..." for as
// many characters as the "..." stands for plus one, without the blanks around it.
struct HighlightParts {
    std::string prefix;
    std::string bold;
    std::string suffix;
    std::string plain; // the masked text without any "..."
};

bool splitHighlight(const std::string& full, const std::string& masked, HighlightParts& parts)
{
    size_t at = masked.find(kEllipsis);
    if (at == std::string::npos)
        return false;
    parts.prefix = masked.substr(0, at);
    parts.suffix = masked.substr(at + kEllipsis.size());
    parts.plain = replaceAll(masked, kEllipsis, "");
    long long start = std::max<long long>(static_cast<long long>(at) - 1, 0);
    // The 4 is the three dots plus one more character. For "the red car" and "the ... car" the
    // start is 3 and the length 11 - 11 + 4 = 4, giving " red", trimmed to "red".
    long long length = static_cast<long long>(full.size()) - static_cast<long long>(masked.size()) + 4;
    if (start < static_cast<long long>(full.size()) && length > 0)
        parts.bold = trimBlanks(full.substr(size_t(start), size_t(length)));
    return true;
}

} // namespace

TCleverLabel::TCleverLabel(TComponent* owner)
    : TLabel(owner)
{
    setColor(RGB(254, 253, 241));
    setAlignment(TAlignment::taCenter);
    setLayout(TTextLayout::tlCenter);
    setAutoSize(false);
}

TCleverLabel::~TCleverLabel()
{
    // Withdraws the request for notice, so the linked control does not call a label that is gone.
    setLinked(nullptr);
}

void TCleverLabel::HighlightWords(int first, int count)
{
    setTransparent(true);
    std::vector<std::string> tokens = splitAtBlanks(caption());
    std::string run;
    // Added as long long so a large count cannot overflow; with five words, first 3 and count 4
    // end at 5.
    int last = std::min<long long>(static_cast<long long>(first) + count, int(tokens.size()));
    for (int i = std::max(first, 0); i < last; ++i)
        run += (i > std::max(first, 0) ? " " : "") + tokens[size_t(i)];
    std::string full = trimBlanks(caption());
    std::string masked = full;
    size_t at = run.empty() ? std::string::npos : masked.find(run);
    if (at != std::string::npos)
        masked.replace(at, run.size(), kEllipsis);
    setCaption(run);
    SetMaskedText(masked);
    // Linked to itself, the label uses its caption, at this moment the bare run, to fill the gap.
    // The caption becomes the whole text again, which is then stored as the full one.
    LinkControl(this);
    SetFullText(caption());
    ShowStoredText(2);
}

void TCleverLabel::ShowStoredText(int which)
{
    if (which == 1)
        setCaption(m_maskedText);
    else if (which == 2)
        setCaption(m_fullText);
    repaint();
}

void TCleverLabel::LinkControl(TControl* control)
{
    std::string filler = control ? control->caption() : std::string();
    setCaption(replaceAll(m_maskedText, kEllipsis, filler));
    setLinked(control);
}

void TCleverLabel::setLinked(TControl* control)
{
    if (control == m_linkedControl)
        return;
    // A link to itself needs no notice, as pointer and label end together.
    if (m_linkedControl && m_linkedControl != this)
        m_linkedControl->removeFreeNotification(this);
    m_linkedControl = control;
    if (m_linkedControl && m_linkedControl != this)
        m_linkedControl->freeNotification(this);
}

void TCleverLabel::notification(TComponent* destroyed)
{
    TLabel::notification(destroyed);
    if (destroyed == m_linkedControl)
        m_linkedControl = nullptr;
}

void TCleverLabel::paint()
{
    TLabel::paint();
    if (m_maskedText.empty() || m_fullText.empty()) {
        // Setting a caption can cause another paint, so it is set only when it differs.
        if (m_linkedControl && m_linkedControl->caption() != caption())
            setCaption(m_linkedControl->caption());
        return;
    }
    if (caption() == m_maskedText)
        return;
    if (caption() == m_fullText)
        drawHighlighted(m_fullText, m_maskedText);
    else if (m_linkedControl)
        drawHighlighted(caption(), m_maskedText);
}

void TCleverLabel::drawHighlighted(const std::string& full, const std::string& masked)
{
    HighlightParts parts;
    if (!splitHighlight(full, masked, parts))
        return; // nothing marks where a run would go: the plain caption stays
    TCanvas& c = canvas();
    TFont normalFont = font();
    TFont boldFont = font();
    boldFont.setBold(true);
    // Each width is measured in the font it will be drawn with, since bold text runs wider.
    c.font() = normalFont;
    int plainWidth = c.textWidth(parts.plain);
    c.font() = boldFont;
    int boldWidth = c.textWidth(parts.bold);

    TRect inner = clientRect();
    c.brush().setStyle(TBrushStyle::bsSolid);
    c.brush().setColor(color());
    // Covers the plain caption that TLabel::paint has just drawn, leaving a border of 2 pixels.
    c.fillRect({ inner.left + 2, inner.top + 2, inner.right - 2, inner.bottom - 2 });
    c.brush().setStyle(TBrushStyle::bsClear);

    // With a width of 200, plain text of 90 and bold of 40, drawing starts at 35.
    int x = (width() - (plainWidth + boldWidth)) / 2;
    auto drawPart = [&](const TFont& f, const std::string& part) {
        c.font() = f;
        c.textOut(x, (height() - c.textHeight(part)) / 2, part);
        x += c.textWidth(part);
    };
    drawPart(normalFont, parts.prefix);
    m_boldLeft = x;
    drawPart(boldFont, parts.bold);
    m_boldRight = x;
    drawPart(normalFont, parts.suffix);
}
