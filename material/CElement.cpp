/*
 * Maps a field number to the matching string, so that code can walk an element's fields in a loop.
 */
#include "material/CElement.h"

const std::string& CElement::field(Field f) const
{
    switch (f) {
    case Text:
        return text;
    case Verb:
        return verb;
    case Before:
        return before;
    case After:
        return after;
    case Bracket:
        return bracket;
    case Picture:
        return picture;
    case Sound:
        return sound;
    case Answer:
        return answer;
    case Tag:
    case FieldCount:
        break;
    }
    return tag;
}

std::string& CElement::field(Field f)
{
    // Casting const away is allowed because this overload runs only on a non-const element.
    return const_cast<std::string&>(static_cast<const CElement&>(*this).field(f));
}
