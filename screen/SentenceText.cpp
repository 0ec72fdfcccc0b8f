/*
 * Fills the gap marked by dots in a sentence with a word and works out which words of the result
 * are bold. replaceDots does the filling for withWord and sentenceWithVerb, which tidy the text
 * and take the bold run from its count; maskFirst goes the other way and cuts a gap.
 */
#include "screen/SentenceText.h"

#include <vector>

namespace {

// Split at each blank: two blanks in a row give an empty token; an empty text gives none.
std::vector<std::string> tokens(const std::string& text)
{
    std::vector<std::string> out;
    if (text.empty())
        return out;
    size_t start = 0;
    for (;;) {
        size_t blank = text.find(' ', start);
        out.push_back(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos)
            return out;
        start = blank + 1;
    }
}

bool has(const std::string& text, const char* what)
{
    return text.find(what) != std::string::npos;
}

struct Replaced {
    std::string joined; // every token followed by one blank
    int32_t before = 0; // tokens before the first "..." token
    bool found = false;
};

Replaced replaceDots(const std::string& m, const std::string& w)
{
    Replaced r;
    for (std::string& token : tokens(m)) {
        // The whole token is replaced, with whatever follows its dots. For m "Ala ... kota" and w
        // "ma", joined becomes "Ala ma kota " and before is 1.
        if (token.rfind("...", 0) == 0) {
            token = w;
            r.found = true;
        } else if (!r.found) {
            ++r.before;
        }
        r.joined += token + " ";
    }
    return r;
}

int32_t wordCount(const std::string& w)
{
    return static_cast<int32_t>(tokens(w).size());
}

} // namespace

std::string trimBlanks(const std::string& text)
{
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string SentenceText::maskFirst(const std::string& s, const std::string& what)
{
    // An empty what would be found at 0 and put dots before the text.
    size_t at = what.empty() ? std::string::npos : s.find(what);
    if (at == std::string::npos)
        return s;
    return s.substr(0, at) + "..." + s.substr(at + what.size());
}

SentenceText SentenceText::withWord(const std::string& m, const std::string& w)
{
    Replaced r = replaceDots(m, w);
    SentenceText t;
    t.caption = r.found ? trimBlanks(r.joined) : r.joined + trimBlanks(w);
    t.first = r.before;
    t.count = wordCount(w);
    return t;
}

SentenceText SentenceText::sentenceWithVerb(const std::string& m, const std::string& w)
{
    Replaced r = replaceDots(m, w);
    SentenceText t;
    if (r.found) {
        t.caption = trimBlanks(r.joined);
    } else {
        bool closed = (has(w, "?") && !has(w, "??")) || has(w, "!");
        t.caption = r.joined + trimBlanks(w) + (closed ? "" : ".");
    }
    // Blanks ahead of a leading "..." count as empty tokens, yet trimming takes them from the
    // caption: for "  ... je" before is 2, while the bold run starts at word 0.
    if (m.find_first_not_of(' ') != std::string::npos && m.compare(m.find_first_not_of(' '), 3, "...") == 0)
        r.before = 0;
    if (!has(t.caption, "?") && !has(t.caption, "!") && !has(t.caption, "."))
        t.caption += ".";
    t.first = r.before;
    t.count = wordCount(w);
    return t;
}
