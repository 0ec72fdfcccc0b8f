#pragma once

#include <string>

// One item of material: nine Windows-1250 strings, empty by default. Which of them a list
// line fills depends on its kind.
struct CElement {
    // The fields in their fixed order, for code that walks them (task records, tools).
    enum Field { Text, Verb, Before, After, Bracket, Picture, Sound, Answer, Tag, FieldCount };

    std::string text;
    std::string verb;
    std::string before;
    std::string after;
    std::string bracket;
    std::string picture; // photo "fot\" + picture + ".jpg"
    std::string sound;   // recording "wav\Tavik\" + sound (blanks as "_") + ".wav"
    std::string answer;
    std::string tag; // group number or sentence designator

    const std::string& field(Field f) const;
    std::string& field(Field f);
};
