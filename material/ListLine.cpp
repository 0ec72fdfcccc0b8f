#include "material/ListLine.h"

namespace listline {

namespace {

constexpr std::string_view kSie = "si\xEA"; // "się"
constexpr std::string_view kNoAnswer = "< brak >";

struct Split {
    std::string_view first;
    std::string_view rest;
};

// The text up to its first blank and the text after that blank. Without a blank the first
// part is empty and the rest is the whole text.
Split splitAtBlank(std::string_view text)
{
    size_t blank = text.find(' ');
    if (blank == std::string_view::npos)
        return { std::string_view(), text };
    return { text.substr(0, blank), text.substr(blank + 1) };
}

std::string joined(std::string_view a, std::string_view b)
{
    std::string out;
    out.reserve(a.size() + 1 + b.size());
    out.append(a).append(" ").append(b);
    return out;
}

// Trims text where it stands, so that a field built up in place needs no second copy.
void trimInPlace(std::string& text)
{
    std::string_view kept = trimmedView(text);
    size_t begin = static_cast<size_t>(kept.data() - text.data());
    text.erase(begin + kept.size());
    text.erase(0, begin);
}

// The first open and the first close delimiter of a text. They make a pair only when the text
// holds both and the close comes after the open; a line with them the other way round is
// treated as one without the pair, so no text is taken from outside them.
struct Pair {
    bool found = false;
    size_t open = 0;
    size_t close = 0;

    std::string_view inside(std::string_view text) const { return text.substr(open + 1, close - open - 1); }
};

Pair findPair(std::string_view text, char open, char close)
{
    Pair pair;
    pair.open = text.find(open);
    pair.close = text.find(close);
    pair.found = pair.open != std::string_view::npos && pair.close != std::string_view::npos && pair.close > pair.open;
    return pair;
}

// The text with the part from cut to resume (exclusive) replaced by middle.
std::string spliced(std::string_view text, size_t cut, std::string_view middle, size_t resume)
{
    std::string out;
    out.reserve(text.size() - (resume - cut) + middle.size());
    out.append(text.substr(0, cut)).append(middle).append(text.substr(resume));
    return out;
}

void fillFirstWordFirst(CElement& e, std::string_view body)
{
    Split s = splitAtBlank(body);
    e.before = s.first;
    e.verb = s.rest;
    e.picture = joined(e.verb, e.before);
    e.sound = joined(e.before, e.verb);
}

void fillVerbFirst(CElement& e, std::string_view body)
{
    Split s = splitAtBlank(body);
    Split next = splitAtBlank(s.rest);
    if (trimmedView(next.first) == kSie) {
        e.verb = joined(s.first, kSie);
        e.after = next.rest;
    } else {
        e.verb = s.first;
        e.after = s.rest;
    }
    e.picture = joined(e.verb, e.after);
    e.sound = e.picture;
}

// The square brackets of a sentence: the bracket text, the set name and the picture name, all
// taken from the body once its angle brackets are gone.
void fillSquareBrackets(CElement& e, std::string_view body, std::string& setName)
{
    Pair square = findPair(body, '[', ']');
    if (!square.found)
        return;
    e.bracket = square.inside(body);
    char mark = square.open >= 2 ? body[square.open - 2] : '\0';
    if (mark == '?' || mark == '!')
        setName.assign(trimmedView(body.substr(0, square.open - 2))).append(1, ' ').append(1, mark);
    else
        setName.assign(trimmedView(body.substr(0, square.open)));
    e.picture = trimmedView(body.substr(square.close + 1));
}

// The spoken sentence: before, verb and after without their full stops, then without question
// and exclamation marks and without a blank right before a comma (a comma that followed a full
// stop counts too), trimmed. One pass after the full stops, in the string it ends in.
void fillSpokenSentence(CElement& e)
{
    std::string& sound = e.sound;
    sound.clear(); // it may hold the body without angle brackets, its room is kept
    sound.reserve(e.before.size() + e.verb.size() + e.after.size() + 2);
    sound.append(e.before).append(" ").append(e.verb).append(" ").append(e.after);
    std::erase(sound, '.');
    char* text = sound.data();
    size_t size = sound.size();
    size_t kept = 0;
    for (size_t i = 0; i < size; ++i) {
        char c = text[i];
        bool dropped = c == '?' || c == '!' || (c == ' ' && i + 1 < size && text[i + 1] == ',');
        if (!dropped)
            text[kept++] = c;
    }
    sound.resize(kept);
    trimInPlace(sound);
}

} // namespace

std::string_view trimmedView(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    return text.substr(begin, end - begin);
}

std::string trim(std::string_view text)
{
    return std::string(trimmedView(text));
}

bool isLevelMarker(std::string_view line)
{
    constexpr std::string_view kMarker = "POZIOM";
    size_t begin = 0;
    while (begin < line.size() && static_cast<unsigned char>(line[begin]) <= 32)
        ++begin;
    std::string_view word = line.substr(begin);
    if (word.substr(0, kMarker.size()) != kMarker)
        return false;
    if (word.size() == kMarker.size())
        return true;
    char next = word[kMarker.size()];
    return next == ' ' || next == '\t' || next == '\r' || next == '\n';
}

std::string_view body(std::string_view line)
{
    size_t dot = line.find('.');
    return trimmedView(dot == std::string_view::npos ? line : line.substr(dot + 1));
}

void fillExpression(CElement& e, std::string_view body, int levelInFile, std::string tag)
{
    if (levelInFile >= 1 && levelInFile <= 4)
        fillFirstWordFirst(e, body);
    else if (levelInFile >= 5 && levelInFile <= 13)
        fillVerbFirst(e, body);
    e.text = body;
    e.tag = std::move(tag);
}

void fillSentence(CElement& e, std::string_view body, std::string& setName)
{
    if (size_t hash = body.find('#'); hash != std::string_view::npos)
        e.tag = trimmedView(body.substr(hash + 1));
    if (Pair braces = findPair(body, '{', '}'); braces.found) {
        e.answer = trimmedView(braces.inside(body));
        body = body.substr(0, braces.open);
    }
    if (e.answer.empty())
        e.answer = kNoAnswer;
    // The body once the angle brackets are taken out is built where the sound will be built
    // after it, which saves a sentence one allocation.
    std::string& withoutAngles = e.sound;
    if (Pair angle = findPair(body, '<', '>'); angle.found) {
        e.verb = angle.inside(body);
        e.before = trimmedView(body.substr(0, angle.open));
        size_t square = body.find('[');
        if (square != std::string_view::npos && square > angle.close)
            e.after = trimmedView(body.substr(angle.close + 1, square - angle.close - 1));
        withoutAngles.reserve(body.size());
        withoutAngles.append(body.substr(0, angle.open)).append(e.verb).append(body.substr(angle.close + 1));
        body = withoutAngles;
    }
    fillSquareBrackets(e, body, setName);
    e.text = e.verb;
    fillSpokenSentence(e);
}

void fillVerb(CElement& e, std::string_view body, std::string tag)
{
    if (size_t slash = body.find('/'); slash != std::string_view::npos) {
        e.picture = trimmedView(body.substr(slash + 1));
        body = body.substr(0, slash);
    }
    e.text = body;
    if (Pair parens = findPair(body, '(', ')'); parens.found) {
        e.after = parens.inside(body);
        e.verb = spliced(body, parens.open, "", parens.close + 1);
        trimInPlace(e.verb);
    } else {
        e.verb = trimmedView(body);
    }
    if (e.picture.empty()) {
        e.picture = joined(e.verb, e.after);
        trimInPlace(e.picture);
    }
    e.sound = e.verb;
    e.tag = std::move(tag);
}

CElement expressionElement(std::string_view body, int levelInFile, std::string tag)
{
    CElement e;
    fillExpression(e, body, levelInFile, std::move(tag));
    return e;
}

CElement sentenceElement(std::string_view body, std::string& setName)
{
    CElement e;
    fillSentence(e, body, setName);
    return e;
}

CElement verbElement(std::string_view body, std::string tag)
{
    CElement e;
    fillVerb(e, body, std::move(tag));
    return e;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    if (from.empty() || text.find(from) == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t hit; (hit = text.find(from, start)) != std::string_view::npos; start = hit + from.size())
        out.append(text.substr(start, hit - start)).append(to);
    out.append(text.substr(start));
    return out;
}

} // namespace listline
