/*
 * Parses text lines into CElement records by searching for blanks and delimiter pairs.
 * isLevelMarker recognises a level heading, body strips what stands before the first dot, and the
 * three element builders split what remains into verb, surroundings, picture and sound. No error
 * is reported: a missing delimiter leaves its field empty or with a default. The builders cut
 * parts off their own copy of the text as they go, so the order of their steps matters.
 */
#include "ListLine.h"

namespace listline {

namespace {

const std::string kSie = "si\xEA";           // "się"
const std::string kNoAnswer = "< brak >";

struct Split {
    std::string first;
    std::string rest;
};

// The text up to its first blank and the text after that blank. Without a blank the first
// part is empty and the rest is the whole text.
Split splitAtBlank(std::string_view text)
{
    size_t blank = text.find(' ');
    if (blank == std::string_view::npos)
        return {std::string(), std::string(text)};
    // Only one blank is consumed; a second one stays at the front of rest.
    return {std::string(text.substr(0, blank)), std::string(text.substr(blank + 1))};
}

// The first open and the first close delimiter of a text. They make a pair only when the text
// holds both and the close comes after the open; a line with them the other way round is
// treated as one without the pair, so no text is taken from outside them.
struct Pair {
    bool found = false;
    size_t open = 0;
    size_t close = 0;

    // Call it only when found is true: otherwise the positions may be npos or reversed and the
    // length would wrap.
    std::string inside(std::string_view text) const { return std::string(text.substr(open + 1, close - open - 1)); }
};

Pair findPair(std::string_view text, char open, char close)
{
    Pair pair;
    pair.open = text.find(open);
    pair.close = text.find(close);
    pair.found = pair.open != std::string_view::npos && pair.close != std::string_view::npos && pair.close > pair.open;
    return pair;
}

std::string removeAll(std::string_view text, char c)
{
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        if (ch != c)
            out += ch;
    }
    return out;
}

// From "psa karmi" come before "psa" and verb "karmi"; the picture is named "karmi psa", the sound
// "psa karmi".
void fillFirstWordFirst(CElement& e, const std::string& body)
{
    Split s = splitAtBlank(body);
    e.before = s.first;
    e.verb = s.rest;
    e.picture = e.verb + " " + e.before;
    e.sound = e.before + " " + e.verb;
}

void fillVerbFirst(CElement& e, const std::string& body)
{
    Split s = splitAtBlank(body);
    e.verb = s.first;
    Split next = splitAtBlank(s.rest);
    // The reflexive word belongs to the verb: "boi się psa" gives the verb "boi się" and after
    // "psa". When nothing follows it, as in "boi się", the second split finds no blank and the
    // word goes to after; picture and sound still read "boi się".
    if (trim(next.first) == kSie) {
        e.verb += " " + kSie;
        e.after = next.rest;
    } else {
        e.after = s.rest;
    }
    e.picture = e.verb + " " + e.after;
    e.sound = e.picture;
}

// Step 4 of a sentence: the bracket text, the set name and the picture name.
void fillSquareBrackets(CElement& e, const std::string& body, std::string& setName)
{
    Pair square = findPair(body, '[', ']');
    if (!square.found)
        return;
    e.bracket = square.inside(body);
    // The mark is expected two places before the bracket, with one character between them. "Co to?
    // [x] p" has the bracket at 7 and the mark at 5, so the set name becomes "Co to ?". The check
    // for 2 keeps the index from wrapping.
    char mark = square.open >= 2 ? body[square.open - 2] : '\0';
    if (mark == '?' || mark == '!')
        setName = trim(std::string_view(body).substr(0, square.open - 2)) + " " + mark;
    else
        setName = trim(std::string_view(body).substr(0, square.open));
    e.picture = trim(std::string_view(body).substr(square.close + 1));
}

std::string spokenSentence(const CElement& e)
{
    std::string sound = removeAll(e.before + " " + e.verb + " " + e.after, '.');
    // Joining the parts puts a blank before a comma that opens after: "jest" and ", a" give "jest
    // , a", which becomes "jest, a".
    sound = replaceAll(sound, " ,", ",");
    sound = removeAll(sound, '?');
    return trim(removeAll(sound, '!'));
}

} // namespace

std::string trim(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    // The cast matters where char is signed: Windows-1250 letters above 127 would be negative and
    // be trimmed as blanks.
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    return std::string(text.substr(begin, end - begin));
}

bool isLevelMarker(std::string_view line)
{
    size_t begin = 0;
    while (begin < line.size() && static_cast<unsigned char>(line[begin]) <= 32)
        ++begin;
    size_t end = line.find_first_of(" \t\r\n", begin);
    if (end == std::string_view::npos)
        end = line.size();
    // The whole first word is compared, so "POZIOM 3" is a marker and "POZIOMY" is not.
    return line.substr(begin, end - begin) == "POZIOM";
}

std::string body(std::string_view line)
{
    size_t dot = line.find('.');
    return trim(dot == std::string_view::npos ? line : line.substr(dot + 1));
}

CElement expressionElement(const std::string& body, int levelInFile, const std::string& tag)
{
    CElement e;
    e.text = body;
    e.tag = tag;
    // Outside levels 1 to 13 the element keeps only its text and tag.
    if (levelInFile >= 1 && levelInFile <= 4)
        fillFirstWordFirst(e, body);
    else if (levelInFile >= 5 && levelInFile <= 13)
        fillVerbFirst(e, body);
    return e;
}

CElement sentenceElement(std::string body, std::string& setName)
{
    CElement e;
    // The tag is read first, because cutting the body at the open brace below also removes a tag
    // that follows the braces.
    if (size_t hash = body.find('#'); hash != std::string::npos)
        e.tag = trim(std::string_view(body).substr(hash + 1));
    if (Pair braces = findPair(body, '{', '}'); braces.found) {
        e.answer = trim(braces.inside(body));
        body.resize(braces.open);
    }
    if (e.answer.empty())
        e.answer = kNoAnswer;
    if (Pair angle = findPair(body, '<', '>'); angle.found) {
        e.verb = angle.inside(body);
        e.before = trim(std::string_view(body).substr(0, angle.open));
        // The text after the verb is taken only up to a square bracket behind it; without one,
        // after stays empty.
        size_t square = body.find('[');
        if (square != std::string::npos && square > angle.close)
            e.after = trim(std::string_view(body).substr(angle.close + 1, square - angle.close - 1));
        // Removes the angle brackets but keeps the verb, so that the set name reads as a plain
        // sentence: "Ala <ma> kota [x] p" gives "Ala ma kota".
        body = body.substr(0, angle.open) + e.verb + body.substr(angle.close + 1);
    }
    fillSquareBrackets(e, body, setName);
    e.text = e.verb;
    e.sound = spokenSentence(e);
    return e;
}

CElement verbElement(std::string body, const std::string& tag)
{
    CElement e;
    // The picture name is cut off first, so text keeps the parentheses but not the slash part:
    // "czekam (na kogo)/p" gives picture "p", after "na kogo" and verb "czekam".
    if (size_t slash = body.find('/'); slash != std::string::npos) {
        e.picture = trim(std::string_view(body).substr(slash + 1));
        body.resize(slash);
    }
    e.text = body;
    if (Pair parens = findPair(body, '(', ')'); parens.found) {
        e.after = parens.inside(body);
        body = body.substr(0, parens.open) + body.substr(parens.close + 1);
    }
    e.verb = trim(body);
    if (e.picture.empty())
        e.picture = trim(e.verb + " " + e.after);
    e.sound = e.verb;
    e.tag = tag;
    return e;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty from would match at the same place again and again, and the loop would not end.
    if (from.empty())
        return std::string(text);
    std::string out;
    size_t start = 0;
    // The search goes on behind each hit in the source text, so inserted text is not replaced
    // again.
    for (size_t hit; (hit = text.find(from, start)) != std::string_view::npos; start = hit + from.size())
        out.append(text.substr(start, hit - start)).append(to);
    out.append(text.substr(start));
    return out;
}

} // namespace listline
