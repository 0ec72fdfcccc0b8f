#pragma once

#include "material/CElement.h"

#include <string>
#include <string_view>

// How one line of a material list becomes an element. Every derivation works on the line
// alone, never fails and never reads outside it: a missing delimiter only leaves the fields
// that depend on it empty.
namespace listline {

// The text without the characters up to code 32 at either end.
std::string trim(std::string_view text);
std::string_view trimmedView(std::string_view text);

// True when the first word (after leading blanks and control characters, up to a blank, tab,
// carriage return or line feed) is exactly "POZIOM".
bool isLevelMarker(std::string_view line);

// Everything after the first "." of the line, trimmed; the whole line trimmed without one.
std::string_view body(std::string_view line);

// An expression line of the given level of its file (counted from 1): levels 1 to 4 split
// off the first word, 5 to 13 the verb (with "się"), beyond that only text and tag.
CElement expressionElement(std::string_view body, int levelInFile, std::string tag);

// A sentence line. setName is the set name: replaced when the line has a square-bracket pair,
// kept from the previous sentence line otherwise.
CElement sentenceElement(std::string_view body, std::string& setName);

// A verb line: verb, an optional parenthesised complement, an optional "/" and picture.
CElement verbElement(std::string_view body, std::string tag);

// The same derivations written into e, a new and empty element, where it is to stay: the
// loader fills the element of each set in place instead of moving nine strings into it.
void fillExpression(CElement& e, std::string_view body, int levelInFile, std::string tag);
void fillSentence(CElement& e, std::string_view body, std::string& setName);
void fillVerb(CElement& e, std::string_view body, std::string tag);

// text with every occurrence of from replaced by to, in one pass from the left.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace listline
