#pragma once

#include "tools/pack/Findings.h"
#include "tools/pack/Progress.h"
#include "tools/pack/TreePacker.h"

#include <set>
#include <string>
#include <vector>

// The checks of a scanned material folder before it is packed: that the module will find
// and read its three lists, that every level holds what a screen needs, and that every photo
// and recording the lists name is there and can be shown or played.
//
// Errors: a missing list, a list with no level (a level header spelled otherwise), an item
// without a picture, a missing photo or recording (also the prompt and the feedback sounds),
// a photo that does not decode, a recording the module cannot play. Warnings: an item before
// the first level, an item without a number or with a number repeated or left out, a level
// header whose number is not its place, a level with fewer items than a screen of six photos
// needs (verbs and expressions: a group of six consecutive items short; sentences: fewer than
// six distinct designators), a sentence whose verb is not marked, a missing default photo or sound, a file that
// nothing refers to.
class MaterialCheck {
public:
    static constexpr size_t kItemsForSixPhotos = 6;

    MaterialCheck(const TreePacker& tree, Findings& findings, std::FILE* diagnostics = stderr,
        Progress::Mode progress = Progress::Mode::Terminal);

    void run();

    // The entry names of the photos and recordings the lists name but the folder lacks, in
    // the order the lists name them (a name once only).
    const std::vector<std::string>& missingPhotos() const { return m_missingPhotos; }
    const std::vector<std::string>& missingRecordings() const { return m_missingRecordings; }

private:
    struct Level;

    void checkList(int kind, const char* name);
    void checkItem(int kind, std::string_view line, size_t number, Level& level, std::string& setName);
    void checkPicture(const std::string& shown, size_t line, const std::string& picture);
    void checkSound(const std::string& shown, size_t line, const std::string& sound);
    void finishLevel(int kind, const std::string& shown, const Level& level);
    void checkFixed();
    void checkMedia();
    void checkReferenced();
    bool present(const std::string& cp1250Name);

    const TreePacker& m_tree;
    Findings& m_findings;
    std::FILE* m_diagnostics;
    Progress::Mode m_progress;
    std::set<std::string> m_referenced; // lower-case entry names
    std::vector<std::string> m_missingPhotos;
    std::vector<std::string> m_missingRecordings;
};
