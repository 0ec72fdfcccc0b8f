#include "material/EntryNames.h"

#include <algorithm>

namespace entrynames {

void blanksToUnderscores(std::string& name)
{
    // Every character is written back, so the loop has no branch to mispredict on the blanks
    // of a name.
    std::transform(name.begin(), name.end(), name.begin(), [](char c) { return c == ' ' ? '_' : c; });
}

void assignPhoto(std::string& name, const std::string& picture)
{
    name.assign("fot\\").append(picture).append(".jpg");
}

void assignRecording(std::string& name, const std::string& sound)
{
    name.assign("wav\\Tavik\\").append(sound).append(".wav");
    blanksToUnderscores(name);
}

std::string photo(const std::string& picture)
{
    std::string name;
    assignPhoto(name, picture);
    return name;
}

std::string photoUnderscored(const std::string& picture)
{
    std::string name = photo(picture);
    blanksToUnderscores(name);
    return name;
}

std::string recording(const std::string& sound)
{
    std::string name;
    assignRecording(name, sound);
    return name;
}

} // namespace entrynames
