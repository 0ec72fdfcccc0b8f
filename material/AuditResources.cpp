#include "material/AuditResources.h"

#include "material/CVektorPoziomow.h"
#include "material/EntryNames.h"
#include "resources/Resdatfile.h"
#include "support/Log.h"

namespace {

const char* const kModule = "lxr_Tavik";

// The entry of a photo, found as written or else with its blanks as "_"; -1 when neither is
// there. name is left holding the last name looked up. A picture without a blank has only the
// one name, so it is looked up once.
int32_t findPhoto(const RESDATFILE& dataFile, const std::string& picture, std::string& name)
{
    entrynames::assignPhoto(name, picture);
    int32_t index = dataFile.FindEntry(name);
    if (index >= 0 || picture.find(' ') == std::string::npos)
        return index;
    entrynames::blanksToUnderscores(name);
    return dataFile.FindEntry(name);
}

// Calls report(level, set, name) for every missing photo and recording of the material, in
// order, building each name in one reused buffer.
template <typename Report>
void forEachMissing(const RESDATFILE& dataFile, const CVektorPoziomow& material, Report report)
{
    std::string name;
    for (size_t r = 0; r < material.levels.size(); ++r) {
        const std::vector<CZestaw>& sets = material.levels[r].sets;
        for (size_t i = 0; i < sets.size(); ++i) {
            auto level = static_cast<int32_t>(r + 1);
            auto set = static_cast<int32_t>(i + 1);
            for (const CElement& e : sets[i].elements) {
                if (e.picture.empty())
                    continue;
                if (findPhoto(dataFile, e.picture, name) < 0)
                    report(level, set, name);
                if (e.sound.empty())
                    continue;
                entrynames::assignRecording(name, e.sound);
                if (dataFile.FindEntry(name) < 0)
                    report(level, set, name);
            }
        }
    }
}

void appendLine(std::string& text, int32_t level, int32_t set, const std::string& name)
{
    text.append("\nPoziom: ")
        .append(std::to_string(level))
        .append("\t")
        .append(std::to_string(set))
        .append(":\t")
        .append(name);
}

} // namespace

std::vector<MissingResource> findMissingResources(const RESDATFILE& dataFile, const CVektorPoziomow& material)
{
    std::vector<MissingResource> missing;
    forEachMissing(dataFile, material, [&](int32_t level, int32_t set, const std::string& name) {
        missing.push_back({ level, set, name });
    });
    return missing;
}

std::string missingListText(const std::vector<MissingResource>& missing)
{
    std::string text;
    for (const MissingResource& m : missing)
        appendLine(text, m.level, m.set, m.name);
    return text;
}

void auditResources(const RESDATFILE& dataFile, const CVektorPoziomow& material)
{
    // Every resource is looked up either way; the list is only built for a log that keeps it.
    bool logged = LogIsWritten(kModule);
    std::string entry = "Lista brakuj\xB9"
                        "cych zasob\xF3w:";
    forEachMissing(dataFile, material, [&](int32_t level, int32_t set, const std::string& name) {
        if (logged)
            appendLine(entry, level, set, name);
    });
    if (logged)
        LogWrite(kModule, std::move(entry));
}

std::vector<PresentPhoto> findPresentPhotos(const RESDATFILE& dataFile, const CVektorPoziomow& material)
{
    std::vector<PresentPhoto> photos;
    std::vector<bool> seen(dataFile.header.size(), false);
    std::string name;
    for (size_t r = 0; r < material.levels.size(); ++r) {
        const std::vector<CZestaw>& sets = material.levels[r].sets;
        for (size_t i = 0; i < sets.size(); ++i) {
            for (const CElement& e : sets[i].elements) {
                if (e.picture.empty())
                    continue;
                int32_t index = findPhoto(dataFile, e.picture, name);
                if (index < 0 || seen[size_t(index)])
                    continue;
                seen[size_t(index)] = true;
                photos.push_back({ int32_t(r + 1), int32_t(i + 1), index, name });
            }
        }
    }
    return photos;
}
