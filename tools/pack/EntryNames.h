#pragma once

#include "material/EntryNames.h"

#include <string>

// Beside the names of a material's photos and recordings: the folders of a material's tree
// and the fixed entries, for the checks of tavik-pack, its skeleton material and the demo.
namespace entrynames {

// The archive name as a path below a material's folder: UTF-8, "/" between folders.
std::string pathOf(const std::string& entryName);

// The entries every material holds beside its items: the spoken prompt, the sounds of a
// right and a wrong answer and of a time-out; and what is shown and played for a missing
// photo or recording.
struct Fixed {
    const char* utf8Name;
    bool required;       // false: only needed when something else is missing
    const char* purpose; // for messages, in Polish
};
extern const Fixed kFixed[6];

} // namespace entrynames
