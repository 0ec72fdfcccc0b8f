/*
 * Looks up the photos and sounds of the material in the data file and collects the names not found
 * there. findMissingResources walks levels, sets and elements, the lookup helpers answer a hit
 * with an empty name, and auditResources logs the list before returning it.
 */
#include "AuditResources.h"

#include "CVektorPoziomow.h"
#include "Log.h"
#include "Resdatfile.h"

namespace {

std::string underscored(std::string name)
{
    for (char& c : name) {
        if (c == ' ')
            c = '_';
    }
    return name;
}

// The name under which the element's photo is missing, or "" when it is there.
std::string missingPhoto(const RESDATFILE& dataFile, const CElement& e)
{
    std::string name = "fot\\" + e.picture + ".jpg";
    if (dataFile.FindEntry(name) >= 0)
        return std::string();
    // A photo may be stored under either spelling: for the picture "a b" the name with the blank
    // is tried first, then "a_b". The underscored one is reported when both fail.
    name = underscored(std::move(name));
    return dataFile.FindEntry(name) >= 0 ? std::string() : name;
}

std::string missingSound(const RESDATFILE& dataFile, const CElement& e)
{
    std::string name = "wav\\Tavik\\" + underscored(e.sound) + ".wav";
    return dataFile.FindEntry(name) >= 0 ? std::string() : name;
}

} // namespace

std::vector<MissingResource> findMissingResources(const RESDATFILE& dataFile, const CVektorPoziomow& material)
{
    std::vector<MissingResource> missing;
    for (size_t r = 0; r < material.levels.size(); ++r) {
        const std::vector<CZestaw>& sets = material.levels[r].sets;
        for (size_t i = 0; i < sets.size(); ++i) {
            // Drops the empty name of a hit. Level and set are stored counting from 1, so
            // levels[0].sets[2] appears as level 1, set 3.
            auto add = [&](std::string name) {
                if (!name.empty())
                    missing.push_back({static_cast<int32_t>(r + 1), static_cast<int32_t>(i + 1), std::move(name)});
            };
            for (const CElement& e : sets[i].elements) {
                // An element without a picture is skipped whole, so its sound is not looked up
                // either.
                if (e.picture.empty())
                    continue;
                add(missingPhoto(dataFile, e));
                if (!e.sound.empty())
                    add(missingSound(dataFile, e));
            }
        }
    }
    return missing;
}

std::string missingListText(const std::vector<MissingResource>& missing)
{
    std::string text;
    for (const MissingResource& m : missing)
        text += "\nPoziom: " + std::to_string(m.level) + "\t" + std::to_string(m.set) + ":\t" + m.name;
    return text;
}

std::vector<MissingResource> auditResources(const RESDATFILE& dataFile, const CVektorPoziomow& material)
{
    std::vector<MissingResource> missing = findMissingResources(dataFile, material);
    LogWrite("lxr_Tavik", "Lista brakuj\xB9" "cych zasob\xF3w:" + missingListText(missing));
    return missing;
}
