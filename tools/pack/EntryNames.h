#pragma once

#include <string>

// The names under which the module looks up the resources of a material, in Windows-1250:
// written once here for the checks of tavik-pack, its skeleton material and the demo.
namespace entrynames {

// "fot\" + picture + ".jpg", and the same with every blank as "_", which the module also takes.
std::string photo(const std::string& picture);
std::string photoUnderscored(const std::string& picture);
// "wav\Tavik\" + sound with every blank as "_" + ".wav": the only name a recording is found by.
std::string recording(const std::string& sound);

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
